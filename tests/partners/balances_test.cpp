#include "partners/reckoning/balances.h"

#include "core/currency.h"
#include "schema/sy_table.h"

#include "partnertest.h"

namespace {

// The journal of 2023 and 2024 with the partner-analytics account 1200, an account without
// analytics (4000) and six partners.
class PartnerBalances : public PartnerDbTest {
 protected:
  void SetUp() override {
    PartnerDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table101(db()) && sy_table::Table102(db()));
    ASSERT_TRUE(sy_table::Table202(db()) && sy_table::Table204(db()));
    add("FISP", {{"FISP_SIF", "PS"}, {"FISP_TIP", 0}});
    add("FISP", {{"FISP_SIF", "UR"}, {"FISP_TIP", 1}});
    add("FKON", {{"FKON_SIF", "1200"}, {"FKON_ANA", 1}});
    add("FKON", {{"FKON_SIF", "4000"}, {"FKON_ANA", 0}});
    for (const char* code : {"A", "B", "C", "D", "E", "F"})
      add("PART", {{"PART_SIF", code}, {"PART_NAZ", QStringLiteral("Partner ") + code}});
    // F carries balances of an earlier run, and no line now.
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE PART SET PART_DUG = 5, PART_SDUG = 5 WHERE "
                               "PART_SIF = 'F'")));
  }
  void line(int year, const char* kind, const char* account, const char* partner, double dug,
            double pot) {
    add(QStringLiteral("FPGP%1").arg(year),
        {{"FPGP_ISP", kind},
         {"FPGP_RBR", 1},
         {"FPGP_DAT", QDate(year, 2, 1)},
         {"FPGP_KON", account},
         {"FPGP_ANS", partner},
         {"FPGP_DUG", QVariant::fromValue(Currency::fromDouble(dug))},
         {"FPGP_POT", QVariant::fromValue(Currency::fromDouble(pot))}});
  }
  // Each partner as "code: opening debit/credit, turnover debit/credit, balance debit/credit".
  QStringList balances() {
    QStringList out;
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT PART_SIF, PART_PSDUG, PART_PSPOT, PART_DUG, "
                                            "PART_POT, PART_SDUG, PART_SPOT FROM PART ORDER BY "
                                            "PART_SIF"),
                             {}, r));
    for (const auto& row : r.rows) {
      QStringList v;
      for (int i = 1; i <= 6; ++i) v << QString::number(row[i].toDouble(), 'f', 2);
      out << row[0].toString() + QStringLiteral(": ") + v.join(QLatin1Char('/'));
    }
    return out;
  }
  bool refresh(QList<int>* progress = nullptr) {
    QString error;
    const bool ok = partner_balances::Refresh(
        conn(), 2024, QString(),
        [progress](int p) {
          if (progress) *progress << p;
        },
        &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
};

}  // namespace

TEST_P(PartnerBalances, WithoutAnOpeningBalanceThePreviousYearOpens) {
  line(2023, "UR", "1200", "A", 100, 40);  // only in the previous year
  line(2023, "UR", "1200", "B", 70, 0);
  line(2024, "UR", "1200", "B", 0, 70);  // debit and credit equal
  line(2023, "UR", "1200", "C", 50, 0);
  line(2024, "UR", "1200", "C", 10, 80);  // the credit turnover outweighs the debit balance
  line(2024, "UR", "4000", "D", 999, 0);  // no partner analytics on the account
  line(2024, "UR", "1200", "X", 1, 0);    // no such partner
  QList<int> progress;
  ASSERT_TRUE(refresh(&progress));
  EXPECT_EQ(
      balances(),
      (QStringList{"A: 100.00/40.00/0.00/0.00/60.00/0.00", "B: 70.00/0.00/0.00/70.00/0.00/0.00",
                   "C: 50.00/0.00/10.00/80.00/0.00/20.00", "D: 0.00/0.00/0.00/0.00/0.00/0.00",
                   "E: 0.00/0.00/0.00/0.00/0.00/0.00", "F: 0.00/0.00/0.00/0.00/0.00/0.00"}));
  EXPECT_EQ(progress.value(progress.size() - 1), 100);
}

TEST_P(PartnerBalances, AnOpeningBalanceLineLeavesThePreviousYearOut) {
  line(2023, "UR", "1200", "A", 100, 0);
  line(2024, "PS", "1200", "A", 30, 0);  // opening balance, not turnover
  line(2024, "UR", "1200", "A", 0, 10);
  line(2024, "PS", "1200", "E", 0, 12.5);
  ASSERT_TRUE(refresh());
  EXPECT_EQ(
      balances(),
      (QStringList{"A: 30.00/0.00/0.00/10.00/20.00/0.00", "B: 0.00/0.00/0.00/0.00/0.00/0.00",
                   "C: 0.00/0.00/0.00/0.00/0.00/0.00", "D: 0.00/0.00/0.00/0.00/0.00/0.00",
                   "E: 0.00/12.50/0.00/0.00/0.00/12.50", "F: 0.00/0.00/0.00/0.00/0.00/0.00"}));
  // A second run gives the same columns, not twice the sums.
  ASSERT_TRUE(refresh());
  EXPECT_EQ(balances().value(0), QStringLiteral("A: 30.00/0.00/0.00/10.00/20.00/0.00"));
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerBalances, ::testing::ValuesIn(testProviders()),
                         providerName);
