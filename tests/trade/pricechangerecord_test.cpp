#include "trade/pricechangerecord.h"

#include <QDateTime>
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

QDate may(int d) {
  return QDate(2024, 5, d);
}

}  // namespace

class PriceChangeRecord : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"PJED", "RISP", "DART", "PDOK", "ZDOK"}));
    ASSERT_TRUE(
        d->exec("INSERT INTO PJED (PJED_SIF, PJED_TIP, PJED_APC) VALUES ('01', 5, 1), "
                "('02', 4, 1), ('03', 6, 0)"));
    ASSERT_TRUE(
        d->exec("INSERT INTO RISP (RISP_SIF, RISP_APC) VALUES ('KAL', 'ZPC'), "
                "('PRI', 'ZPC'), ('OTP', '')"));
    ASSERT_TRUE(
        d->exec("INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM) VALUES ('A', 'Pšenica', "
                "'KG')"));
  }
  // A line with its prices: purchase, without tax, with tax.
  bool line(const char* jed, const char* isp, int rbr, int day, int xx, const char* art, double kol,
            const char* nc, const char* cbp, const char* csp, const char* vp = "R") {
    return d->ledger(isp, rbr, may(day), xx, art, kol,
                     {{"PDOK_VP", vp},
                      {"PDOK_POR", "P25"},
                      {"PDOK_STP", 25.0},
                      {"PDOK_NC", m(nc)},
                      {"PDOK_CBP", m(cbp)},
                      {"PDOK_CSP", m(csp)}},
                     "PDOK2024", jed);
  }
  bool record(const char* jed, const char* isp, int rbr, int day) {
    QString e;
    const bool ok = ZapisnikPromjeneCijenaAuto(jed, isp, rbr, may(day), &e);
    EXPECT_TRUE(ok) << e.toStdString();
    return ok;
  }
  int count(const char* table, const char* where = "1 = 1") {
    return d->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, PriceChangeRecord, ::testing::ValuesIn(testProviders()),
                         providerName);

// 10 units held, last received at 12.00 with tax, now received at 13.50.
TEST_P(PriceChangeRecord, RevaluesTheStockHeldBeforeTheDocument) {
  ASSERT_TRUE(line("01", "KAL", 1, 1, 1, "A", 10, "8", "9.60", "12"));
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "A", 5, "9", "10.80", "13.50"));
  ASSERT_TRUE(record("01", "KAL", 2, 5));

  const QVariantMap kind = d->row("SELECT * FROM RISP WHERE RISP_SIF = 'ZPC'");
  EXPECT_EQ(kind["RISP_NAZ"], "AUTOMATSKI ZAPISNIK O PROMJENI CIJENA");
  EXPECT_EQ(kind["RISP_VRS"], 113);
  EXPECT_EQ(kind["RISP_TIP"], 1);
  EXPECT_EQ(kind["RISP_USR"], "marko");

  const QVariantMap head = d->row("SELECT * FROM ZZAP2024");
  EXPECT_EQ(head["ZZAP_JED"], "01");
  EXPECT_EQ(head["ZZAP_ISP"], "ZPC");
  EXPECT_EQ(head["ZZAP_RBR"], 2);
  EXPECT_EQ(head["ZZAP_TXT"], "KAL:01/KAL/2");
  EXPECT_EQ(head["ZZAP_STA"], 1);
  EXPECT_EQ(head["ZZAP_DAT"].toDate(), may(5));
  const QVariantMap p = d->row("SELECT * FROM PZAP2024");
  EXPECT_DOUBLE_EQ(p["PZAP_KOL"].toDouble(), 10);
  EXPECT_EQ(p["PZAP_NART"], "Pšenica");
  EXPECT_EQ(p["PZAP_JART"], "KG");
  EXPECT_EQ(p["PZAP_OLD_VSP"].value<Currency>(), c("120"));
  EXPECT_EQ(p["PZAP_NEW_VSP"].value<Currency>(), c("135"));
  EXPECT_EQ(p["PZAP_OLD_NV"].value<Currency>(), c("80"));
  EXPECT_EQ(p["PZAP_NEW_NC"].value<Currency>(), c("8"));
  EXPECT_EQ(p["PZAP_NEW_CBP"].value<Currency>(), c("10.8"));
  EXPECT_EQ(p["PZAP_POZ"], 1);

  const QVariantMap sd = d->row("SELECT * FROM ZDOK2024 WHERE ZDOK_ISP = 'ZPC'");
  EXPECT_EQ(sd["ZDOK_BPI"], "ZPC:01/ZPC/2");
  EXPECT_EQ(sd["ZDOK_VSP"].value<Currency>(), c("15"));
  EXPECT_EQ(sd["ZDOK_VBP"].value<Currency>(), c("12"));
  EXPECT_EQ(sd["ZDOK_STA"], 1);
  const QVariantMap sl = d->row("SELECT * FROM PDOK2024 WHERE PDOK_ISP = 'ZPC'");
  EXPECT_DOUBLE_EQ(sl["PDOK_KOL"].toDouble(), 0);
  EXPECT_EQ(sl["PDOK_XX"], 1);
  EXPECT_EQ(sl["PDOK_VSP"].value<Currency>(), c("15"));
  EXPECT_EQ(sl["PDOK_NC"].value<Currency>(), c("8"));
  EXPECT_EQ(sl["PDOK_CSP"].value<Currency>(), c("13.5"));
  EXPECT_EQ(sl["PDOK_USR"], "marko");

  // Saved again with the old price: the record and its stock document go.
  ASSERT_TRUE(d->exec("UPDATE PDOK2024 SET PDOK_CSP = ? WHERE PDOK_RBR = 2 AND PDOK_ISP = 'KAL'",
                      {m("12")}));
  ASSERT_TRUE(record("01", "KAL", 2, 5));
  EXPECT_EQ(count("ZZAP2024"), 0);
  EXPECT_EQ(count("PZAP2024"), 0);
  EXPECT_EQ(count("ZDOK2024"), 0);
  EXPECT_EQ(count("PDOK2024", "PDOK_ISP = 'ZPC'"), 0);
}

TEST_P(PriceChangeRecord, WhichLinesQualify) {
  ASSERT_TRUE(d->exec("INSERT INTO DART (DART_SIF) VALUES ('B'), ('C'), ('D'), ('E')"));
  ASSERT_TRUE(line("01", "KAL", 1, 1, 1, "A", 10, "8", "9.60", "12"));
  ASSERT_TRUE(line("01", "KAL", 1, 1, 1, "B", 10, "8", "9.60", "12"));
  ASSERT_TRUE(line("01", "KAL", 1, 1, 1, "D", 4, "8", "9", "10"));
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "A", 5, "9", "9.99", "12"));     // same price with tax
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "C", 5, "9", "10", "13"));       // nothing held before
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "B", 5, "9", "10", "13", "P"));  // a component line
  // The same day: an issue before the document in direction and AUTOID order counts, a
  // receipt after it does not; the one before it gives the old prices.
  ASSERT_TRUE(line("01", "OTP", 9, 5, 1, "D", 1, "8", "9", "11"));
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "D", 5, "9", "10", "14"));
  ASSERT_TRUE(line("01", "OTP", 9, 5, 2, "D", 2, "8", "9", "11"));
  ASSERT_TRUE(line("01", "OTP", 9, 5, 1, "D", 100, "8", "9", "99"));
  ASSERT_TRUE(record("01", "KAL", 2, 5));
  const QVariantMap p = d->row("SELECT * FROM PZAP2024");
  EXPECT_EQ(count("PZAP2024"), 1);
  EXPECT_EQ(p["PZAP_ART"], "D");
  EXPECT_DOUBLE_EQ(p["PZAP_KOL"].toDouble(), 5);  // 4 + 1, the issue of 2 comes after
  EXPECT_EQ(p["PZAP_OLD_CSP"].value<Currency>(), c("11"));
  EXPECT_EQ(p["PZAP_NART"], "");
}

TEST_P(PriceChangeRecord, OnlyRetailUnitsWithTheSwitchAndANamedKind) {
  for (const char* unit : {"02", "03"}) {
    ASSERT_TRUE(line(unit, "KAL", 1, 1, 1, "A", 10, "8", "9.60", "12"));
    ASSERT_TRUE(line(unit, "KAL", 2, 5, 1, "A", 5, "9", "10.80", "13.50"));
    ASSERT_TRUE(record(unit, "KAL", 2, 5));
  }
  ASSERT_TRUE(line("01", "OTP", 1, 1, 1, "A", 10, "8", "9.60", "12"));
  ASSERT_TRUE(line("01", "OTP", 2, 5, 1, "A", 5, "9", "10.80", "13.50"));
  ASSERT_TRUE(record("01", "OTP", 2, 5));
  ASSERT_TRUE(record("09", "KAL", 2, 5));
  EXPECT_EQ(count("ZZAP2024"), 0);
  EXPECT_EQ(count("RISP", "RISP_SIF = 'ZPC'"), 0);
}

// Two source kinds share the record kind: a document of the other kind with the same number
// gets a record of its own, and saving each again rewrites only its own.
TEST_P(PriceChangeRecord, EachSourceKindKeepsItsOwnRecord) {
  ASSERT_TRUE(line("01", "KAL", 1, 1, 1, "A", 10, "8", "9.60", "12"));
  ASSERT_TRUE(line("01", "KAL", 2, 5, 1, "A", 5, "9", "10.80", "13.50"));
  ASSERT_TRUE(line("01", "PRI", 2, 6, 1, "A", 5, "9", "10.80", "14"));
  ASSERT_TRUE(record("01", "KAL", 2, 5));
  ASSERT_TRUE(record("01", "PRI", 2, 6));
  EXPECT_EQ(d->column("SELECT ZZAP_TXT FROM ZZAP2024 ORDER BY ZZAP_RBR"),
            (QStringList{"KAL:01/KAL/2", "KAL:01/PRI/2"}));
  EXPECT_EQ(d->column("SELECT ZZAP_RBR FROM ZZAP2024 ORDER BY ZZAP_RBR"), (QStringList{"2", "3"}));
  EXPECT_EQ(d->scalar("SELECT PZAP_KOL FROM PZAP2024 WHERE PZAP_RBR = 3").toDouble(), 15);

  ASSERT_TRUE(record("01", "KAL", 2, 5));
  ASSERT_TRUE(record("01", "PRI", 2, 6));
  EXPECT_EQ(count("ZZAP2024"), 2);
  EXPECT_EQ(count("PZAP2024"), 2);
  EXPECT_EQ(count("ZDOK2024"), 2);
  EXPECT_EQ(d->scalar("SELECT ZDOK_BPI FROM ZDOK2024 WHERE ZDOK_RBR = 3"), "ZPC:01/ZPC/3");
}
