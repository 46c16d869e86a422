#include "stock/forms/rk_o_onv_logic.h"
#include <QDateTime>
#include "schema/sy_table.h"
#include "stocktestdb.h"

using namespace rk_o_onv_logic;

TEST(CostFormPeriod, ProposedFromTheCalculatedDate) {
  const QDate yearFrom(2024, 1, 1), yearTo(2024, 12, 31);
  struct Case {
    QDate calculated, to, from, expectedTo;
  };
  const Case cases[] = {
      {QDate(), yearTo, yearFrom, yearTo},                                 // never calculated
      {QDate(2024, 3, 31), yearTo, QDate(2024, 4, 1), yearTo},             // the day after
      {QDate(2024, 12, 31), yearTo, QDate(2024, 12, 31), yearTo},          // not into 2025
      {QDate(2023, 6, 30), yearTo, yearFrom, yearTo},                      // an earlier year
      {QDate(2024, 3, 31), QDate(2025, 1, 5), QDate(2024, 4, 1), yearTo},  // end outside
      {QDate(2024, 8, 31), QDate(2024, 5, 1), QDate(2024, 9, 1), QDate(2024, 9, 1)},
  };
  for (const Case& c : cases) {
    const Period p = ProposePeriod(c.calculated, c.to, yearFrom, yearTo, 2024);
    EXPECT_EQ(p.from, c.from) << c.calculated.toString().toStdString();
    EXPECT_EQ(p.to, c.expectedTo) << c.calculated.toString().toStdString();
  }
}

namespace {
class CostFormTest : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    ASSERT_TRUE(sy_table::TableByNumber(d->db, 12, QString()));
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    d->company.CompanyROd = QStringLiteral("01.01.2024");
    d->company.CompanyRDo = QStringLiteral("31.12.2024");
    d->t.answers.clear();
  }
};
}  // namespace

TEST_P(CostFormTest, UnitsOfTheUserAndWhatAUnitShows) {
  d->insert(QStringLiteral("PJED"), {{"PJED_SIF", QStringLiteral("P2")},
                                     {"PJED_NAZ", QStringLiteral("Skladište")},
                                     {"PJED_MNV", 2},
                                     {"PJED_ONV", QDateTime(QDate(2024, 3, 31), QTime(0, 0))},
                                     {"PJED_ONVTRID", 1}});
  d->insert(QStringLiteral("PJED"), {{"PJED_SIF", QStringLiteral("P1")},
                                     {"PJED_NAZ", QStringLiteral("Silos")},
                                     {"PJED_MNV", 7},
                                     {"PJED_ONV", QDateTime(QDate(1899, 12, 30), QTime(0, 0))}});
  d->insert(QStringLiteral("PJED"), {{"PJED_SIF", QStringLiteral("P3")}, {"PJED_MNV", 3}});
  QStringList items;
  ASSERT_TRUE(UnitItems(conn(), QStringLiteral("admin"), items));
  EXPECT_EQ(items, QStringList({QStringLiteral("P1   - Silos"), QStringLiteral("P2   - Skladište"),
                                QStringLiteral("P3   - ")}));
  d->insert(QStringLiteral("SUSRJED"),
            {{"SUSRJED_USR", QStringLiteral("ana")}, {"SUSRJED_JED", QStringLiteral("P2")}}, false);
  ASSERT_TRUE(UnitItems(conn(), QStringLiteral("ana"), items));
  EXPECT_EQ(items, QStringList{QStringLiteral("P2   - Skladište")});
  EXPECT_EQ(UnitOf(items.front()), QStringLiteral("P2"));

  UnitState s = ReadUnit(conn(), QStringLiteral("P2"));
  EXPECT_EQ(s.method, QStringLiteral("FIFO"));
  EXPECT_EQ(s.calculatedTo, QDate(2024, 3, 31));
  EXPECT_TRUE(s.skipAutoRecharge);
  s = ReadUnit(conn(), QStringLiteral("P1"));
  EXPECT_EQ(s.method, QStringLiteral("PROS"));
  EXPECT_FALSE(s.calculatedTo.isValid());
  EXPECT_EQ(ReadUnit(conn(), QStringLiteral("P3")).method, QStringLiteral("PLAN"));
  EXPECT_EQ(ReadUnit(conn(), QStringLiteral("P9")).method, QStringLiteral("PROS"));
}

TEST_P(CostFormTest, StartChecksRefuseWithTheirMessages) {
  d->unit(QStringLiteral("P1"));
  const QDate from(2024, 2, 1), to(2024, 6, 30);
  EXPECT_EQ(StartChecks(true, QStringLiteral("P1"), from, to), Refusal::None);
  EXPECT_TRUE(d->t.messages.empty());

  struct Case {
    QString unit;
    QDate from, to;
    Refusal refusal;
    const char* message;
  };
  const Case cases[] = {
      {QStringLiteral("P9"), from, to, Refusal::Unit,
       "Šifra poslovne jedinice ne postoji u matičnim podacima ili korisniku nije dodjeljana!"},
      {QStringLiteral("P1"), QDate(), to, Refusal::From, "Datum mora biti popunjen!"},
      {QStringLiteral("P1"), to, from, Refusal::To, "Datum mora biti popunjen!"},
      {QStringLiteral("P1"), from, QDate(2025, 1, 3), Refusal::To,
       "DATUM ISPRAVE NIJE U OKVIRU RAZDOBLJA POSLOVNE GODINE!"},
  };
  for (const Case& c : cases) {
    d->t.messages.clear();
    EXPECT_EQ(StartChecks(true, c.unit, c.from, c.to), c.refusal) << c.message;
    ASSERT_EQ(d->t.messages.size(), 1u) << c.message;
    EXPECT_TRUE(d->t.messages[0].prompt.startsWith(QString::fromUtf8(c.message)))
        << d->t.messages[0].prompt.toStdString();
  }
  // With all units the unit is not checked; without the write right nothing starts.
  d->t.messages.clear();
  EXPECT_EQ(StartChecks(false, QString(), from, to), Refusal::None);
  d->t.ctx.session.user.SUSR_TYP = 1;
  d->t.ctx.session.user.SUSR_PRW = 0;
  EXPECT_EQ(StartChecks(true, QStringLiteral("P1"), from, to), Refusal::Right);
  EXPECT_EQ(d->t.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, CostFormTest, ::testing::ValuesIn(testProviders()), providerName);
