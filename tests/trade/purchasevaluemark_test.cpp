#include "trade/purchasevaluemark.h"

#include "tradetestdb.h"

using namespace sy_utrg;

namespace {
QDate may(int day) {
  return QDate(2024, 5, day);
}
}  // namespace

class PurchaseValueMark : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"PJED"}));
    ASSERT_TRUE(
        d->exec("INSERT INTO PJED (PJED_SIF, PJED_ONV, PJED_ONV2) VALUES ('01', ?, ''), "
                "('02', NULL, NULL)",
                {QDateTime(may(31), QTime(0, 0))}));
  }
  QDate onv(const char* unit) {
    return d->scalar("SELECT PJED_ONV FROM PJED WHERE PJED_SIF = ?", {unit}).toDate();
  }
  QString onv2(const char* unit) {
    return d->scalar("SELECT PJED_ONV2 FROM PJED WHERE PJED_SIF = ?", {unit}).toString();
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, PurchaseValueMark, ::testing::ValuesIn(testProviders()),
                         providerName);

// A document on or before the mark takes it back to the day before its date, so the next
// run, which starts the day after the mark, values it; a later one leaves it.
TEST_P(PurchaseValueMark, SavesMoveTheMarkBackOnly) {
  EXPECT_TRUE(PjedDatumObracunaNV("01", QDate(2024, 6, 1), "01/KAL/8"));
  EXPECT_EQ(onv("01"), may(31));
  EXPECT_EQ(onv2("01"), "");
  EXPECT_TRUE(PjedDatumObracunaNV("01", may(31), "01/KAL/7"));
  EXPECT_EQ(onv("01"), may(30));
  EXPECT_EQ(onv2("01"), "01/KAL/7");
  EXPECT_TRUE(PjedDatumObracunaNV("01", may(12), "01/KAL/9"));
  EXPECT_EQ(onv("01"), may(11));
  EXPECT_EQ(onv2("01"), "01/KAL/9");
  // The run's own lowering goes to the date itself, and only from a later mark.
  EXPECT_TRUE(PjedDatumObracunaNV_Najvise("01", may(11), "01/KAL/1"));
  EXPECT_EQ(onv2("01"), "01/KAL/9");
  EXPECT_TRUE(PjedDatumObracunaNV_Najvise("01", may(5), "01/KAL/1"));
  EXPECT_EQ(onv("01"), may(5));
  // Never calculated: saves leave it empty.
  EXPECT_TRUE(PjedDatumObracunaNV("02", may(1), "02/KAL/1"));
  EXPECT_TRUE(d->scalar("SELECT PJED_ONV FROM PJED WHERE PJED_SIF = '02'").isNull());
  EXPECT_TRUE(PjedDatumObracunaNV("99", may(1), "x"));
}

TEST_P(PurchaseValueMark, ARunDeclaresItsEndOnlyWhenNoSaveMovedTheMark) {
  OznakaObracunaNV start = PjedOznakaObracunaNV("01");
  ASSERT_TRUE(start.postoji);
  EXPECT_EQ(start.onv, may(31));
  EXPECT_TRUE(PjedDatumObracunaNV_Obracun("01", QDate(2024, 6, 30), "", start));
  EXPECT_EQ(onv("01"), QDate(2024, 6, 30));

  // A save of 12 May while the next run works: the run's values may be stale.
  start = PjedOznakaObracunaNV("01");
  ASSERT_TRUE(PjedDatumObracunaNV("01", may(12), "01/KAL/9"));
  QString error;
  EXPECT_FALSE(PjedDatumObracunaNV_Obracun("01", QDate(2024, 7, 31), "", start, &error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(onv("01"), may(11));
  EXPECT_EQ(onv2("01"), "01/KAL/9");

  // A unit never calculated gets its first mark from a run.
  start = PjedOznakaObracunaNV("02");
  EXPECT_FALSE(start.onv.isValid());
  EXPECT_TRUE(PjedDatumObracunaNV_Obracun("02", may(31), "", start));
  EXPECT_EQ(onv("02"), may(31));
  EXPECT_FALSE(PjedOznakaObracunaNV("99").postoji);
}

TEST_P(PurchaseValueMark, CheckOffersTheCalculation) {
  struct Call {
    int mode = 0, scope = 0;
    QString unit, kind;
    qint32 number = -1;
    QDate end;
    bool ask = true;
  };
  std::vector<Call> calls;
  const ObracunNV run = [&](int mode, int scope, const QString& unit, const QString& kind,
                            qint32 number, const QDate& end, bool ask) {
    calls.push_back({mode, scope, unit, kind, number, end, ask});
  };
  EXPECT_TRUE(KontrolaObracunaNV("01", may(31), run));
  EXPECT_TRUE(KontrolaObracunaNV("01", may(30), run));
  EXPECT_EQ(shown(), QStringList());

  d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  EXPECT_FALSE(KontrolaObracunaNV("01", QDate(2024, 6, 1), run));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(KontrolaObracunaNV("02", QDate(2024, 6, 1), run));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].mode, 1);
  EXPECT_EQ(calls[0].scope, 1);
  EXPECT_EQ(calls[0].unit, "02");
  EXPECT_EQ(calls[0].kind, "");
  EXPECT_EQ(calls[0].number, 0);
  EXPECT_EQ(calls[0].end, QDate(2024, 6, 1));
  EXPECT_FALSE(calls[0].ask);
  const QString tail =
      "\r\nZa točnu nabavnu vrijednost/cijenu potrebno je izvesti obračun nabavne "
      "vrijednosti\r\nIzvedi obračun nabavne vrijednosti?";
  for (const ShownMessage& m : d->t.messages) EXPECT_EQ(m.buttons, 52);
  EXPECT_EQ(shown(), (QStringList{"Nabavna vrijednost obračunata do: 31.05.2024" + tail,
                                  "Nabavna vrijednost obračunata do: " + tail}));

  EXPECT_FALSE(KontrolaObracunaNV(" ", may(1), run));
  EXPECT_FALSE(KontrolaObracunaNV("99", may(1), run));
  EXPECT_EQ(shown(), (QStringList{"Obvezan je ispravan unos šifre poslovne jedinice.",
                                  "Šifra poslovne jedinice ne postoji u matičnim podacima!"}));
  EXPECT_EQ(calls.size(), 1u);
}
