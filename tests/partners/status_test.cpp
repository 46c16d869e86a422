#include "partners/reckoning/partnerstatus.h"

#include "company/recordset.h"
#include "core/currency.h"
#include "dbtools/exchange/tableimport.h"
#include "ledger/documents/openitems.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

using namespace partner_status;
using sy_ufin::PostojiFinKnjigovodstvo;

class PartnerStatus : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table101(db()) && sy_table::Table102(db()));
    ASSERT_TRUE(sy_table::Table202(db()) && sy_table::Table204(db()));
    add("FISP", {{"FISP_SIF", "PS"}, {"FISP_TIP", 0}});
    add("FISP", {{"FISP_SIF", "UR"}, {"FISP_TIP", 1}});
    add("FKON", {{"FKON_SIF", "1200"}, {"FKON_NAZ", "Kupci u zemlji"}});
    add("FKON", {{"FKON_SIF", "2200"}, {"FKON_NAZ", "Dobavljači u zemlji"}});
  }
  void add(const QString& table, const QVariantMap& values) {
    QString error;
    ASSERT_TRUE(exchange::InsertWithDefaults(conn(), table, values, &error))
        << table.toStdString() << ": " << error.toStdString();
  }
  void journal(int year, const char* kind, const char* account, const char* partner,
               const char* rac, double dug, double pot, QDate val = QDate()) {
    add(QStringLiteral("FPGP%1").arg(year),
        {{"FPGP_ISP", kind},
         {"FPGP_RBR", 1},
         {"FPGP_DAT", QDate(year, 1, 5)},
         {"FPGP_KON", account},
         {"FPGP_ANS", partner},
         {"FPGP_RAC", rac},
         {"FPGP_DVO", QDate(year, 1, 5)},
         {"FPGP_VAL", val.isValid() ? QVariant(val) : QVariant()},
         {"FPGP_DUG", QVariant::fromValue(Currency::fromDouble(dug))},
         {"FPGP_POT", QVariant::fromValue(Currency::fromDouble(pot))}});
  }
  // Each row as "field=value" texts of the fields given, money with two decimals.
  static QStringList rows(Recordset& rs, const QStringList& fields) {
    QStringList out;
    for (int r = 0; r < rs.VisibleRowCount(); ++r) {
      QStringList row;
      for (const QString& f : fields) {
        const QVariant v = rs.ValueAt(r, rs.FieldIndex(f));
        row << (v.userType() == qMetaTypeId<Currency>()
                    ? QString::number(v.value<Currency>().toDouble(), 'f', 2)
                : v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
                    ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                    : v.toString());
      }
      out << row.join(QLatin1Char('|'));
    }
    return out;
  }
};

const QStringList kBalance = {"T901_KON", "T901_NKON", "T901_PSDUG", "T901_PSPOT",
                              "T901_DUG", "T901_POT",  "T901_SDUG",  "T901_SPOT"};

}  // namespace

TEST_P(PartnerStatus, BalancesTakeThePreviousYearWithoutAnOpeningBalance) {
  journal(2023, "UR", "1200", "100", "R1", 100, 0);
  journal(2023, "UR", "1200", "100", "R1", 0, 40);
  journal(2023, "UR", "2200", "100", "U1", 0, 50);
  journal(2023, "UR", "1200", "200", "X1", 999, 0);  // another partner
  journal(2024, "UR", "1200", "100", "R2", 30, 0, QDate(2024, 2, 1));
  journal(2024, "UR", "1210", "100", "", 20, 20);
  ASSERT_FALSE(PostojiFinKnjigovodstvo(conn(), 2024));

  auto t901 = crTMPT901();
  QString error;
  ASSERT_TRUE(Balances(conn(), "100", 2024, QString(), false, *t901, &error))
      << error.toStdString();
  EXPECT_EQ(rows(*t901, kBalance),
            (QStringList{"1200|Kupci u zemlji|100.00|40.00|30.00|0.00|90.00|0.00",
                         "2200|Dobavljači u zemlji|0.00|50.00|0.00|0.00|0.00|50.00",
                         "1210||0.00|0.00|20.00|20.00|0.00|0.00"}));

  auto t902 = crTMPT902();
  ASSERT_TRUE(OpenItems(conn(), "100", 2024, false, QDate(2024, 3, 1), *t901, *t902, &error))
      << error.toStdString();
  EXPECT_EQ(
      rows(*t902,
           {"T902_KON", "T902_RAC", "T902_DVO", "T902_VAL", "T902_DUG", "T902_POT", "T902_PRE"}),
      // R2 is a line of kind 0, not an invoice: the open-items builder counts no days past due.
      (QStringList{"1200|R1|05.01.2023||60.00|0.00|0", "1200|R2|05.01.2024|01.02.2024|30.00|0.00|0",
                   "1200|UKUPNO:|||90.00|0.00|0", "2200|U1|05.01.2023||0.00|50.00|0",
                   "2200|UKUPNO:|||0.00|50.00|0"}));
}

TEST_P(PartnerStatus, AnOpeningBalanceLeavesThePreviousYearOut) {
  journal(2023, "UR", "1200", "100", "R1", 100, 0);
  journal(2024, "PS", "1200", "100", "R1", 60, 0);
  journal(2024, "UR", "1200", "100", "R2", 0, 10);
  ASSERT_TRUE(PostojiFinKnjigovodstvo(conn(), 2024));
  auto t901 = crTMPT901();
  QString error;
  ASSERT_TRUE(Balances(conn(), "100", 2024, QString(), true, *t901, &error));
  EXPECT_EQ(rows(*t901, kBalance),
            QStringList{"1200|Kupci u zemlji|60.00|0.00|0.00|10.00|50.00|0.00"});
  // A partner without lines: nothing at all.
  auto empty = crTMPT901();
  ASSERT_TRUE(Balances(conn(), "999", 2024, QString(), true, *empty, &error));
  EXPECT_EQ(empty->RecordCount(), 0);
}

TEST_P(PartnerStatus, TradeHistoryOverTheTickedYears) {
  ASSERT_TRUE(sy_table::Table232(db(), "PNAB2024") && sy_table::Table232(db(), "PNAB2023"));
  ASSERT_TRUE(sy_table::Table234(db(), "PPRO2024"));
  ASSERT_TRUE(sy_table::Table239(db(), "ZOTP2024") && sy_table::Table240(db(), "POTP2024"));
  auto pnab = [&](int year, const char* isp, int rbr, QDate dat, const char* art,
                  const char* nart) {
    add(QStringLiteral("PNAB%1").arg(year), {{"PNAB_JED", "01"},
                                             {"PNAB_ISP", isp},
                                             {"PNAB_RBR", rbr},
                                             {"PNAB_DAT", dat},
                                             {"PNAB_PAR", "100"},
                                             {"PNAB_ART", art},
                                             {"PNAB_NART", nart},
                                             {"PNAB_KOL", 1000.0}});
  };
  pnab(2024, "PR", 7, QDate(2024, 7, 20), "PSE", "Pšenica II. klase");
  pnab(2023, "PR", 12, QDate(2023, 7, 15), "PSE", "Pšenica (stari naziv)");
  pnab(2024, "KAL", 3, QDate(2024, 8, 1), "KUK", "Kukuruz");
  auto t903 = crTMPT903();
  QString error;
  // 2022 has no table: passed over without a word.
  ASSERT_TRUE(Procurement(conn(), "100", {2022, 2023, 2024}, 1, *t903, &error))
      << error.toStdString();
  EXPECT_EQ(
      rows(*t903, {"T903_ISP", "T903_DAT", "T903_ART", "T903_NART"}),
      (QStringList{"KAL/3|01.08.2024|KUK|Kukuruz", "PR/12|15.07.2023|PSE|Pšenica (stari naziv)",
                   "PR/7|20.07.2024|PSE|Pšenica II. klase"}));
  auto onlyPr = crTMPT903();
  ASSERT_TRUE(Procurement(conn(), "100", {2024}, 2, *onlyPr, &error));
  EXPECT_EQ(rows(*onlyPr, {"T903_ISP"}), QStringList{"PR/7"});

  // Sales: the invoiced delivery note shows through its invoice only.
  add("ZOTP2024", {{"ZOTP_JED", "01"}, {"ZOTP_ISP", "OTP"}, {"ZOTP_RBR", 1}, {"ZOTP_RAC", "R-5"}});
  add("ZOTP2024", {{"ZOTP_JED", "01"}, {"ZOTP_ISP", "OTP"}, {"ZOTP_RBR", 2}});
  for (int rbr : {1, 2})
    add("POTP2024", {{"POTP_JED", "01"},
                     {"POTP_ISP", "OTP"},
                     {"POTP_RBR", rbr},
                     {"POTP_DAT", QDate(2024, 9, rbr)},
                     {"POTP_PAR", "100"},
                     {"POTP_ART", "SOJ"},
                     {"POTP_NART", "Soja"}});
  auto ppro = [&](int rbr, const char* vp, double vsp, double mpvsp, int day) {
    add("PPRO2024", {{"PPRO_JED", "01"},
                     {"PPRO_ISP", "RAC"},
                     {"PPRO_RBR", rbr},
                     {"PPRO_DAT", QDate(2024, 10, day)},
                     {"PPRO_PAR", "100"},
                     {"PPRO_VP", vp},
                     {"PPRO_ART", "SOJ"},
                     {"PPRO_NART", "Predujam za soju"},
                     {"PPRO_VSP", QVariant::fromValue(Currency::fromDouble(vsp))},
                     {"PPRO_MPVSP", QVariant::fromValue(Currency::fromDouble(mpvsp))}});
  };
  ppro(5, "Z", 100, 0, 3);
  ppro(6, "Z", 50, 50, 1);
  ppro(7, "Z", 0, 30, 2);
  auto t904 = crTMPT904();
  ASSERT_TRUE(Sales(conn(), "100", {2024}, *t904, &error)) << error.toStdString();
  EXPECT_EQ(rows(*t904, {"T904_ISP", "T904_DAT"}),
            (QStringList{"OTP/2|02.09.2024", "RAC/6|01.10.2024", "RAC/7|02.10.2024",
                         "RAC/5|03.10.2024"}));

  // Advances: the running balance in the order read (by date), 0 for an equal pair.
  auto t906 = crTMPT906();
  ASSERT_TRUE(Advances(conn(), "100", {2024}, *t906, &error)) << error.toStdString();
  EXPECT_EQ(
      rows(*t906, {"T906_ISP", "T906_ZAD", "T906_RAZ", "T906_SAL"}),
      (QStringList{"RAC/6|0.00|0.00|0.00", "RAC/7|0.00|-30.00|-30.00", "RAC/5|100.00|0.00|70.00"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerStatus, ::testing::ValuesIn(testProviders()),
                         providerName);
