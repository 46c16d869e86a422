#include "app/session/sy_log.h"
#include <gtest/gtest.h>
#include <QFile>
#include "codes/sy_password.h"
#include "company/recordset.h"
#include "schema/schematestdb.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kVersionWarning = QStringLiteral(
    "Napomena!\nVerzija programa: 1.0.0\nVerzija baze podataka: %1\nVerzija programa je veća "
    "od verzije baze podataka.\nZa ažuriranje i usklađivanje verzije baze podataka sa verzijom "
    "programa potrebno je napraviti slijedeće:\nMeni->Firma->Baza podataka->Struktura baze "
    "podataka->Provjera tabela.\n");

// A new company of business year 2024 on a fresh database of each engine.
class LoginTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    d->company.CompanyNaz = QStringLiteral("Poljoprivredna zadruga Žitna polja Slavonije d.o.o.");
    d->company.CompanyOrac = QStringLiteral("2");
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
  }
  DbConnection& conn() { return d->conn(); }
  Session& session() { return ctx().session; }
  void exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(conn().exec(sql, params))
        << sql.toStdString() << ": " << conn().lastError().toStdString();
  }
  QVariant value(const QString& sql) {
    DbResult r;
    EXPECT_TRUE(conn().query(sql, {}, r)) << conn().lastError().toStdString();
    return r.rows.isEmpty() ? QVariant() : r.rows.front().front();
  }
  // The first load of a new company: tables, settings row, built-in administrator.
  void firstLogin() {
    ASSERT_TRUE(sy_log::sy_login_susr(false, [](Recordset&) {
      ADD_FAILURE() << "no dialog without users";
      return false;
    }));
    d->t.messages.clear();
    exec("UPDATE DCFG SET DCFG_VER = '1.0.0'");
  }
  void setScfg(const QString& key, const QVariant& v) {
    exec("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)", {key, v});
  }
  void addUser(const QString& login, const QString& pas, int typ, const QVariant& akt) {
    exec(
        "INSERT INTO SUSR (SUSR_LOG, SUSR_PAS, SUSR_NAZ, SUSR_OIB, SUSR_TYP, SUSR_PRR, SUSR_PRW, "
        "SUSR_PRD, SUSR_PRT, SUSR_NNC, SUSR_AKT) VALUES (?, ?, ?, '12345678903', ?, 1, 1, 0, 1, 1, "
        "?)",
        {login, pas, login + QStringLiteral(" Ime"), typ, akt});
  }
};

TEST_P(LoginTest, FirstLoadMakesTheTablesAndTheSettingsRow) {
  session().settings.POS_NEWDAY = 9;
  ctx().CheckTableExist = 0;
  ctx().options.Table_Exist = 1;
  ASSERT_TRUE(sy_log::sy_login_susr(false, [](Recordset&) { return false; }));

  for (const char* t :
       {"SUSR", "SRWD", "SUSRRWD", "SCFG", "SUSRJED", "DCFG", "CERT", "PDVN2024", "FGOD2024"})
    EXPECT_TRUE(db().DatabaseTable_Exist(QLatin1String(t))) << t;
  EXPECT_EQ(ctx().CheckTableExist, 1);  // the workstation option
  EXPECT_GT(d->rowCount("SRWD"), 0);
  EXPECT_EQ(d->rowCount("CERT"), 1);
  ASSERT_EQ(d->rowCount("DCFG"), 1);
  // Every field of the catalogue is a column of the table.
  QStringList columns;
  for (const DbColumn& c : conn().tableColumns("DCFG")) columns << c.name.toUpper();
  for (const auto& f : session_catalogue::DcfgFields())
    EXPECT_TRUE(columns.contains(QLatin1String(f.name))) << f.name;

  // The new row: new-row defaults, the company cut to width, the fields not written at
  // their type's default.
  const struct {
    const char* column;
    QVariant expected;
  } row[] = {
      {"DCFG_VER", "0.0.0"},
      {"DCFG_DRZ", 1},
      {"DCFG_VAL", "EUR"},
      {"DCFG_PDV_AKPII", 1},
      {"DCFG_POS_UKOL", 1},
      {"DCFG_POS_BT2CAP", "Brze tipke(2)"},
      {"DCFG_TRG_BACKCOLOR_CSP", 0xFFFFFF},
      {"DCFG_FIRMA_NAZ", "Poljoprivredna zadruga Žitna polja Slavo"},
      {"DCFG_FIRMA_GOD", "2024"},
      {"DCFG_FIRMA_ORAC", "2"},
      {"DCFG_FIRMA_ROD", ""},
  };
  for (const auto& c : row)
    EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM DCFG").arg(QLatin1String(c.column))).toString(),
              c.expected.toString())
        << c.column;

  EXPECT_EQ(value("SELECT DCFG_PDV_STOPA FROM DCFG").value<Currency>(), Currency::fromInt(25));
  const QVariant vns = value("SELECT DCFG_SER_VNS FROM DCFG");  // not written: the type's 0
  EXPECT_TRUE(vns.isValid() && vns.value<Currency>() == Currency());

  const SessionSettings& s = session().settings;
  EXPECT_EQ(s.POS_NEWDAY, 5);
  EXPECT_EQ(s.POS_NAPCEK, 1);
  EXPECT_EQ(s.DCFG_SER_VNS, 1);
  EXPECT_TRUE(s.SINKONTO_NOTSET);
  EXPECT_EQ(ctx().euro.DCFG_VAL, QStringLiteral("EUR"));
  EXPECT_EQ(ctx().euro.CompanyGod, QStringLiteral("2024"));
  EXPECT_EQ(session().user.SUSR_LOG, QStringLiteral("admin"));
  EXPECT_EQ(session().user.SUSR_TYP, 0);
  EXPECT_EQ(d->t.prompts(), QStringList{kVersionWarning.arg("0.0.0")});
  EXPECT_EQ(d->t.messages[0].buttons, 48);
  EXPECT_EQ(d->t.messages[0].title, QString());
}

TEST_P(LoginTest, StoredSettingsWithTheirSubstitutes) {
  firstLogin();
  setScfg("POS_NEWDAY", "0");
  setScfg("ODDJESORT", "3");
  setScfg("TRGMAXLENSIFART", "20a");
  setScfg("FINFKON16", "2024a");
  setScfg("trgnegruc", "3");
  setScfg("NZPBARCODESIRINA", "40000");
  setScfg("PARTSHOWNEAKT", " 1");
  setScfg("TRGARTCURDIRPIC", "/srv/slike");
  setScfg("TRGBACKCOLORCSP2", "255");
  setScfg("CHECKTABLEEXIST", "0");
  setScfg("SINKONTOUSERNAME", "korisnik");
  setScfg("SINKONTOTOKEN", "");
  exec(
      "UPDATE DCFG SET DCFG_PDV_STOPA = NULL, DCFG_POS_UKOL = NULL, DCFG_PDV_APRAC = NULL, "
      "DCFG_TRG_MAT_MNUVIS = NULL, DCFG_POS_BTFONTNAME = '', DCFG_VAL = 'KM', DCFG_DRZ = 0, "
      "DCFG_FIN_FOST_SORT = 0, DCFG_SER_VNS = 7, DCFG_KOR = 51, DCFG_KPI_BRBI = 1, "
      "DCFG_FIRMA_GOD = '2022', DCFG_FIRMA_NAZ = '', DCFG_FIRMA_ORAC = NULL, "
      "DCFG_FIRMA_OPI = NULL, DCFG_FIRMA_ROD = '1.2.2022', DCFG_TRG_LENSIFART = 12");
  d->company.CompanyOpi = QStringLiteral("staro");
  ASSERT_TRUE(sy_log::sy_login_susr(true));

  const SessionSettings& s = session().settings;
  EXPECT_EQ(s.POS_NEWDAY, 5);
  EXPECT_EQ(s.ODDJESORT, 1);
  EXPECT_EQ(s.TRGMAXLENSIFART, 20);  // no number, then profile 51
  EXPECT_EQ(s.FINFKON16, 2024);
  EXPECT_EQ(s.TRGNEGRUC, 2);
  EXPECT_EQ(s.NZPBARCODESIRINA, 3288);
  EXPECT_EQ(s.PARTSHOWNEAKT, 1);
  EXPECT_EQ(s.TRGARTCURDIRPIC, QStringLiteral("/srv/slike"));
  EXPECT_EQ(s.TRGBACKCOLORCSP2, 255);
  EXPECT_EQ(ctx().CheckTableExist, 0);
  EXPECT_TRUE(s.SINKONTO_NOTSET);
  EXPECT_EQ(s.DCFG_PDV_STOPA, Currency::fromInt(23));
  EXPECT_EQ(s.DCFG_POS_UKOL, 0);
  EXPECT_EQ(s.DCFG_PDV_APRAC, 1);
  EXPECT_EQ(s.DCFG_TRG_MAT_MNUVIS, 1);
  EXPECT_EQ(s.DCFG_POS_BTFONTNAME, QStringLiteral("Tahoma"));
  EXPECT_EQ(s.DCFG_FIN_FOST_SORT, 1);
  EXPECT_EQ(s.DCFG_SER_VNS, 1);
  EXPECT_EQ(s.PDV_BRBI, 1);
  EXPECT_EQ(s.DCFG_TRG_LENSIFART, 12);
  EXPECT_EQ(ctx().euro.DCFG_DRZ, 1);
  EXPECT_EQ(ctx().euro.DCFG_VAL, QStringLiteral("KN"));  // Croatia before 2023
  const SyLibClsCompany& co = d->company;
  EXPECT_EQ(co.CompanyGod, QStringLiteral("2022"));
  EXPECT_EQ(co.CompanyGodROd, QStringLiteral("01.01.2022"));
  EXPECT_EQ(co.CompanyNaz, QStringLiteral("Poljoprivredna zadruga Žitna polja Slavonije d.o.o."));
  EXPECT_EQ(co.CompanyOrac, QStringLiteral("1"));
  EXPECT_EQ(co.CompanyOpi, QString());
  EXPECT_EQ(co.CompanyROd, QStringLiteral("01.02.2022"));
  EXPECT_TRUE(d->t.messages.empty());

  // Another country keeps its currency; the VAT system and period of the year table count.
  exec("UPDATE DCFG SET DCFG_DRZ = 2, DCFG_VAL = 'KM ', DCFG_FIRMA_GOD = '2024'");
  exec("UPDATE PDVN2024 SET PDVN_ORAC = '0'");
  exec("UPDATE FGOD2024 SET FGOD_GODROD = '01.02.2024'");
  exec("UPDATE SCFG SET SCFG_VALUE = 't' WHERE SCFG_SIFRA = 'SINKONTOTOKEN'");
  ASSERT_TRUE(sy_log::sy_login_susr(true));
  EXPECT_EQ(ctx().euro.DCFG_VAL, QStringLiteral("KM"));
  EXPECT_EQ(co.CompanyOrac, QStringLiteral("0"));
  EXPECT_EQ(co.CompanyGodROd, QStringLiteral("01.02.2024"));
  EXPECT_EQ(co.CompanyGodRDo, QStringLiteral("31.12.2024"));
  EXPECT_FALSE(session().settings.SINKONTO_NOTSET);
}

TEST_P(LoginTest, UsersLogInThroughTheDialog) {
  firstLogin();
  addUser("OPER", "tajna", 1, 0);
  addUser("NEAKT", "x", 1, 1);
  addUser("BEZAKT", "x", 1, QVariant());
  addUser("NOMOD", sy_password::Hash("m"), 2, 0);
  exec("INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_MOD, SUSRRWD_R) VALUES ('NOMOD', '920000', 0)");

  QStringList listed;
  std::vector<sy_log::LoginResult> results;
  const auto attempt = [&](const char* login, const char* password) {
    return [&, login, password](Recordset& users) {
      listed.clear();
      for (int i = 0; i < users.VisibleRowCount(); ++i)
        listed << users.ValueAt(i, users.FieldIndex("SUSR_LOG")).toString();
      for (auto [l, p] : {std::pair{"", "tajna"},
                          {"nepoznat", "tajna"},
                          {"NEAKT", "x"},
                          {"OPER", "kriva"},
                          {"NOMOD", "m"},
                          {login, password}})
        results.push_back(sy_log::CheckLogin(users, QString::fromUtf8(l), QString::fromUtf8(p)));
      return results.back() == sy_log::LoginResult::Ok;
    };
  };
  using R = sy_log::LoginResult;
  ASSERT_TRUE(sy_log::sy_login_susr(false, attempt(" oper ", " tajna ")));
  EXPECT_EQ(listed, QStringList({"NOMOD", "OPER"}));
  EXPECT_EQ(results, (std::vector<R>{R::EmptyLogin, R::UnknownUser, R::UnknownUser,
                                     R::WrongPassword, R::NoModuleRight, R::Ok}));
  EXPECT_EQ(d->t.prompts(),
            QStringList({"Korisničko ime ne postoji u bazi podataka!",
                         "Korisničko ime ne postoji u bazi podataka!",
                         "Lozinka ne postoji ili nije točno upisana!",
                         "KONTROLA PRAVA KORISNIKA\nKorisnik nema pravo pristupa modulu 920000!"}));
  for (const auto& m : d->t.messages) EXPECT_EQ(m.buttons, 64);
  const SessionUser& u = session().user;
  EXPECT_EQ(u.SUSR_LOG, QStringLiteral("OPER"));
  EXPECT_EQ(u.SUSR_PAS, QStringLiteral("tajna"));
  EXPECT_EQ(u.SUSR_NAZ, QStringLiteral("OPER Ime"));
  EXPECT_EQ(u.SUSR_OIB, QStringLiteral("12345678903"));
  EXPECT_EQ(u.SUSR_TYP, 1);
  EXPECT_EQ(u.SUSR_PRD, 0);
  EXPECT_EQ(u.SUSR_PRT, 1);
  EXPECT_EQ(u.SUSR_NNC, 1);
  // The plain password was replaced by its hash, which the next login verifies.
  const QString stored = value("SELECT SUSR_PAS FROM SUSR WHERE SUSR_LOG = 'OPER'").toString();
  EXPECT_TRUE(sy_password::IsHash(stored)) << stored.toStdString();
  results.clear();
  d->t.messages.clear();
  ASSERT_TRUE(sy_log::sy_login_susr(false, [&](Recordset& users) {
    return sy_log::CheckLogin(users, "OPER", "tajna") == R::Ok &&
           sy_log::CheckLogin(users, "admin", "tajna") == R::UnknownUser &&
           sy_log::CheckLogin(users, "admin", "kas418253") == R::Ok;
  }));
  EXPECT_EQ(u.SUSR_LOG, QStringLiteral("admin"));
  EXPECT_EQ(u.SUSR_PAS, QStringLiteral("kas418253"));
  EXPECT_EQ(u.SUSR_TYP, 0);

  // Cancel: the user stays as it was and the caller closes the company.
  EXPECT_FALSE(sy_log::sy_login_susr(false, [](Recordset&) { return false; }));
  EXPECT_EQ(u.SUSR_LOG, QStringLiteral("admin"));
}

// Once the company has had users, deactivating them all does not let anyone in as
// administrator without the administrator password.
TEST_P(LoginTest, NoActiveUserAfterUsersExistedStillAsks) {
  firstLogin();
  addUser("OPER", "tajna", 1, 1);
  session().user.SUSR_LOG = QStringLiteral("OPER");
  session().user.SUSR_TYP = 1;
  int shown = -1;
  EXPECT_FALSE(sy_log::sy_login_susr(false, [&](Recordset& users) {
    shown = users.RecordCount();
    return false;
  }));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(session().user.SUSR_TYP, 1);
  EXPECT_TRUE(sy_log::sy_login_susr(false, [](Recordset& users) {
    return sy_log::CheckLogin(users, "admin", "kas418253") == sy_log::LoginResult::Ok;
  }));
  EXPECT_EQ(session().user.SUSR_TYP, 0);
}

// Deleting every user after users existed is no first set-up either.
TEST_P(LoginTest, DeletedUsersDoNotReopenTheFirstSetUp) {
  firstLogin();
  addUser("OPER", "tajna", 1, 0);
  int shown = -1;
  EXPECT_FALSE(sy_log::sy_login_susr(false, [&](Recordset& users) {
    shown = users.RecordCount();
    return false;
  }));
  EXPECT_EQ(shown, 1);
  exec("DELETE FROM SUSR");
  shown = -1;
  session().user.SUSR_TYP = 1;
  EXPECT_FALSE(sy_log::sy_login_susr(false, [&](Recordset& users) {
    shown = users.RecordCount();
    return false;
  }));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(session().user.SUSR_TYP, 1);
}

TEST_P(LoginTest, FailedLoadChangesNothing) {
  firstLogin();
  ASSERT_TRUE(conn().exec("DROP TABLE CERT"));
  ctx().CheckTableExist = 0;
  session().settings.POS_NEWDAY = 3;
  ctx().euro.DCFG_VAL = QStringLiteral("XXX");
  d->company.CompanyGodROd = QStringLiteral("02.01.2024");
  exec("UPDATE DCFG SET DCFG_FIRMA_OPI = 'iz baze'");

  EXPECT_FALSE(sy_log::sy_login_susr(false, [](Recordset&) { return true; }));
  EXPECT_EQ(session().settings.POS_NEWDAY, 3);
  EXPECT_EQ(ctx().euro.DCFG_VAL, QStringLiteral("XXX"));
  EXPECT_EQ(d->company.CompanyGodROd, QStringLiteral("02.01.2024"));
  EXPECT_EQ(d->company.CompanyOpi, QString());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages[0].prompt.contains("sy_login_susr in sy_log"));
  QFile log(ctx().err.LogFile);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("sy_login_susr"));

  // With the existence check on, the next load makes the table again.
  ctx().CheckTableExist = 1;
  d->t.messages.clear();
  EXPECT_TRUE(sy_log::sy_login_susr(true));
  EXPECT_TRUE(db().DatabaseTable_Exist("CERT"));
  EXPECT_EQ(d->company.CompanyOpi, QStringLiteral("iz baze"));
}

TEST_P(LoginTest, DatabaseVersionCheck) {
  const struct {
    const char* stored;
    const char* shown;  // nullptr: no warning
  } cases[] = {{"1.0.0", nullptr}, {"2.0.0", nullptr}, {"1.0.10", nullptr},
               {"0.9.9", "0.9.9"}, {"6.1", "0.0.0"},   {"0.x.5", "0.0.5"}};
  for (const auto& c : cases) {
    d->t.messages.clear();
    session().settings.DCFG_VER = QLatin1String(c.stored);
    sy_log::CheckDatabaseVersion();
    if (!c.shown)
      EXPECT_TRUE(d->t.messages.empty()) << c.stored;
    else
      EXPECT_EQ(d->t.prompts(), QStringList{kVersionWarning.arg(c.shown)}) << c.stored;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, LoginTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

}  // namespace
