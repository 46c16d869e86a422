#include <gtest/gtest.h>

#include "app/forms/sy_godina_logic.h"
#include "app/forms/sy_razdoblje_logic.h"
#include "core/sy_util_ini.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

using namespace sy_godina_logic;

QString one(SchemaTestDb& d, const QString& sql) {
  DbResult r;
  if (!d.conn().query(sql, {}, r) || r.rows.isEmpty()) return QStringLiteral("<none>");
  QStringList parts;
  for (const QVariant& v : r.rows.front()) parts << v.toString().trimmed();
  return parts.join(QLatin1Char('|'));
}

TEST(GodinaLogic, YearsAndPeriods) {
  struct Case {
    const char* box;
    bool valid;
  } years[] = {{"2025", true},  {"1901", true},  {"2998", true},   {"1900", false},
               {"2999", false}, {"20", false},   {"20255", false}, {"20a5", false},
               {"", false},     {" 2024 ", true}};
  for (const auto& c : years) EXPECT_EQ(YearValid(QString::fromUtf8(c.box)), c.valid) << c.box;

  struct Period {
    QDate from, to;
    bool whole;
  } periods[] = {
      {QDate(2024, 1, 1), QDate(2024, 12, 30), true},   // 365 days in a leap year
      {QDate(2024, 7, 1), QDate(2025, 6, 30), true},    // 365 days across two years
      {QDate(2024, 1, 1), QDate(2024, 12, 31), true},   // 366
      {QDate(2024, 1, 1), QDate(2025, 12, 31), false},  // two years
      {QDate(2024, 1, 1), QDate(), false},              // no end
  };
  for (const auto& p : periods)
    EXPECT_EQ(WholeYear(p.from, p.to), p.whole) << p.from.toString().toStdString();

  EXPECT_EQ(CurrencyOfYear(1, QStringLiteral("2022"), QStringLiteral("EUR")), QStringLiteral("KN"));
  EXPECT_EQ(CurrencyOfYear(1, QStringLiteral("2023"), QStringLiteral("KN")), QStringLiteral("EUR"));
  EXPECT_EQ(CurrencyOfYear(4, QStringLiteral("2022"), QStringLiteral("DKK")),
            QStringLiteral("DKK"));
  EXPECT_EQ(DateOf(QStringLiteral("05.03.2024")), QDate(2024, 3, 5));
  EXPECT_FALSE(DateOf(QStringLiteral("5.3.2024")).isValid());
}

class GodinaDb : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    SyLibClsCompany& co = d->company;
    co.CompanyPath = d->t.dataDir();
    co.CompanyGodROd = QStringLiteral("01.01.2024");
    co.CompanyGodRDo = QStringLiteral("31.12.2024");
    co.CompanyOrac = QStringLiteral("1");
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table132(db()));
    ASSERT_TRUE(sy_table::Table001(db()));
    ctx().CheckTableExist = 0;
    ASSERT_TRUE(d->conn().exec(
        QStringLiteral("INSERT INTO DCFG (DCFG_SIF, DCFG_FIRMA_GOD) VALUES ('1', '2024')")));
  }
};

TEST_P(GodinaDb, ShowingAYearMakesItsPeriodTable) {
  SyLibClsCompany& co = d->company;
  const Period p = ShowYear(db(), co, QStringLiteral("2025"));
  EXPECT_EQ(p.from, QDate(2025, 1, 1));
  EXPECT_EQ(p.to, QDate(2025, 12, 31));
  EXPECT_EQ(one(*d, QStringLiteral("SELECT FGOD_GODROD, FGOD_GODRDO FROM FGOD2025")),
            QStringLiteral("01.01.2025|31.12.2025"));
  // A year whose stored period differs shows the stored one.
  ASSERT_TRUE(d->conn().exec(QStringLiteral(
      "UPDATE FGOD2025 SET FGOD_GODROD = '01.07.2025', FGOD_GODRDO = '30.06.2026'")));
  const Period q = ShowYear(db(), co, QStringLiteral("2025"));
  EXPECT_EQ(q.from, QDate(2025, 7, 1));
  EXPECT_EQ(q.to, QDate(2026, 6, 30));
  EXPECT_EQ(RememberedYear(db()), QStringLiteral("2024"));
}

TEST_P(GodinaDb, ApplyRemembersOnlyWhenAsked) {
  SyLibClsCompany& co = d->company;
  EuroSession& euro = ctx().euro;
  euro.DCFG_DRZ = 1;
  euro.DCFG_VAL = QStringLiteral("EUR");
  ShowYear(db(), co, QStringLiteral("2022"));
  ASSERT_TRUE(Apply(db(), co, euro,
                    {QStringLiteral("2022"), QDate(2022, 1, 1), QDate(2022, 12, 31), false}));
  EXPECT_EQ(co.CompanyGod, QStringLiteral("2022"));
  EXPECT_EQ(euro.CompanyGod, QStringLiteral("2022"));
  EXPECT_EQ(euro.DCFG_VAL, QStringLiteral("KN"));
  EXPECT_EQ(co.CompanyOrac, QStringLiteral("1"));  // no PDVN2022: the method stays
  EXPECT_EQ(RememberedYear(db()), QStringLiteral("2024"));
  EXPECT_FALSE(QFileInfo::exists(d->t.path(QStringLiteral("Details.stf"))));

  ASSERT_TRUE(sy_table::Table214(db(), QStringLiteral("PDVN2023"), true));
  ASSERT_TRUE(d->conn().exec(QStringLiteral("UPDATE PDVN2023 SET PDVN_ORAC = '2'")));
  ShowYear(db(), co, QStringLiteral("2023"));
  ASSERT_TRUE(Apply(db(), co, euro,
                    {QStringLiteral("2023"), QDate(2023, 1, 1), QDate(2023, 12, 30), true}));
  EXPECT_EQ(co.CompanyOrac, QStringLiteral("2"));
  EXPECT_EQ(euro.DCFG_VAL, QStringLiteral("EUR"));
  EXPECT_EQ(RememberedYear(db()), QStringLiteral("2023"));
  EXPECT_EQ(one(*d, QStringLiteral("SELECT FGOD_GODROD, FGOD_GODRDO FROM FGOD2023")),
            QStringLiteral("01.01.2023|30.12.2023"));
  const QString stf = d->t.path(QStringLiteral("Details.stf"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("GODINA"), QStringLiteral("Godina"), stf),
            QStringLiteral("2023"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("GODINA"), QStringLiteral("GodinaRazdobljeDo"), stf),
            QStringLiteral("30.12.2023"));
  EXPECT_EQ(StatusText(co), QStringLiteral("2023][01.01.2023-30.12.2023"));
}

TEST_P(GodinaDb, OpeningAYearWalksTheCatalogueOnce) {
  SyLibClsCompany& co = d->company;
  ASSERT_GT(OpenYear(db()), 300);  // the company's own year first
  co.CompanyGod = QStringLiteral("2025");
  EXPECT_TRUE(NeedsOpening(db(), QStringLiteral("2025"), 0));
  EXPECT_FALSE(NeedsOpening(db(), QStringLiteral("2025"), 1));
  std::vector<int> percents;
  const int walked = OpenYear(db(), [&](int p) { percents.push_back(p); });
  EXPECT_GT(walked, 300);
  ASSERT_EQ(int(percents.size()), walked);
  EXPECT_EQ(percents.back(), 100);
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_EQ(ctx().CheckTableExist, 0);
  // Year tables of the new year and fixed code tables with their initial rows.
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("PDVN2025")));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("FGOD2025")));
  EXPECT_GT(d->rowCount(QStringLiteral("DVAL")), 0);
  // Every year table of the new year beside the one of the year before.
  const QStringList tables = d->conn().tables();
  int yearTables = 0;
  for (const sy_table::TableDef& def : sy_table::Definitions()) {
    if (def.rule != sy_table::NameRule::Year) continue;
    ++yearTables;
    for (const char* year : {"2024", "2025"}) {
      const QString name = QLatin1String(def.code) + QLatin1String(year);
      EXPECT_TRUE(tables.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    }
  }
  EXPECT_GE(yearTables, 57);
  EXPECT_TRUE(d->t.messages.empty()) << d->t.prompts().join(QLatin1Char('\n')).toStdString();
}

TEST_P(GodinaDb, BookingPeriod) {
  SyLibClsCompany& co = d->company;
  co.CompanyROd = QStringLiteral("01.01.2024");
  co.CompanyRDo = QStringLiteral("31.12.2024");
  ASSERT_TRUE(d->conn().exec(
      QStringLiteral("UPDATE DCFG SET DCFG_FIRMA_ROD = '', DCFG_FIRMA_RDO = '30.06.2024'")));
  auto shown = sy_razdoblje_logic::Shown(db(), co);
  EXPECT_EQ(shown.from, QDate(2024, 1, 1));  // empty in DCFG: the session's
  EXPECT_EQ(shown.to, QDate(2024, 6, 30));

  EXPECT_TRUE(sy_razdoblje_logic::Valid(QDate(2024, 3, 1), QDate(2024, 3, 1)));
  EXPECT_FALSE(sy_razdoblje_logic::Valid(QDate(2024, 3, 2), QDate(2024, 3, 1)));
  EXPECT_FALSE(sy_razdoblje_logic::Valid(QDate(), QDate(2024, 3, 1)));

  ASSERT_TRUE(sy_razdoblje_logic::Apply(db(), co, QDate(2024, 2, 1), QDate(2025, 1, 31), false));
  EXPECT_EQ(sy_razdoblje_logic::StatusText(co), QStringLiteral("01.02.2024-31.01.2025"));
  EXPECT_EQ(one(*d, QStringLiteral("SELECT DCFG_FIRMA_ROD FROM DCFG")), QString());
  ASSERT_TRUE(sy_razdoblje_logic::Apply(db(), co, QDate(2024, 2, 1), QDate(2025, 1, 31), true));
  EXPECT_EQ(one(*d, QStringLiteral("SELECT DCFG_FIRMA_ROD, DCFG_FIRMA_RDO FROM DCFG")),
            QStringLiteral("01.02.2024|31.01.2025"));
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("RAZDOBLJEKNJIZENJA"), QStringLiteral("RazdobljeOd"),
                             d->t.path(QStringLiteral("Details.stf"))),
            QStringLiteral("01.02.2024"));
}

TEST_P(GodinaDb, BookingPeriodRight) {
  ASSERT_TRUE(d->conn().exec(QStringLiteral(
      "INSERT INTO SUSR (SUSR_LOG, SUSR_NAZ, SUSR_TYP, SUSR_NRK) VALUES ('ana', 'Ana A.', 1, 0)")));
  ASSERT_TRUE(d->conn().exec(
      QStringLiteral("INSERT INTO SUSR (SUSR_LOG, SUSR_TYP, SUSR_NRK) VALUES ('ivo', 1, 1)")));
  SessionUser& u = ctx().session.user;
  EXPECT_TRUE(sy_razdoblje_logic::NrkKorisnika(db()));  // administrator
  u.SUSR_TYP = 1;
  u.SUSR_LOG = QStringLiteral("ana");
  u.SUSR_NAZ = QStringLiteral("Ana A.");
  EXPECT_FALSE(sy_razdoblje_logic::NrkKorisnika(db()));
  EXPECT_EQ(sy_razdoblje_logic::NrkMessage(),
            QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik ana-Ana A. nema pravo promjene "
                           "razdoblja knjiženja!"));
  u.SUSR_LOG = QStringLiteral("ivo");
  EXPECT_TRUE(sy_razdoblje_logic::NrkKorisnika(db()));
  u.SUSR_LOG = QStringLiteral("nobody");
  EXPECT_FALSE(sy_razdoblje_logic::NrkKorisnika(db()));
}

INSTANTIATE_TEST_SUITE_P(Db, GodinaDb, ::testing::ValuesIn(schemaProviders()), schemaProviderName);

}  // namespace
