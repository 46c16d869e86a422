#include <gtest/gtest.h>
#include "codes/sy_util_rights.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

enum class Check { Access, Write, Delete, Admin, Unlock };

// A company database with the rights tables, the audit table of 2024 and rows for user OPER:
// "200100" read 1 / write 0 / delete Null, "200124" all 1; no row for "200263".
class RightsTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    ASSERT_TRUE(sy_table::Table003(db()));
    ASSERT_TRUE(sy_table::Table012(db()));
    ASSERT_TRUE(sy_table::TableByNumber(db(), 9, QString()));
    addRight("OPER", "200100", 1, 0, QVariant());
    addRight("OPER", "200124", 1, 1, 1);
    addRight("DRUGI", "200124", 0, 0, 0);
  }
  void addRight(const char* usr, const char* mod, const QVariant& r, const QVariant& w,
                const QVariant& d) {
    ASSERT_TRUE(d_conn().exec(
        "INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_PID, SUSRRWD_MOD, SUSRRWD_TXT, SUSRRWD_R, "
        "SUSRRWD_W, SUSRRWD_D) VALUES (?, '', ?, '', ?, ?, ?)",
        {QString::fromLatin1(usr), QString::fromLatin1(mod), r, w, d}))
        << d_conn().lastError().toStdString();
  }
  DbConnection& d_conn() { return d->conn(); }
  void login(qint16 typ, qint16 prr, qint16 prw, qint16 prd, qint16 prt,
             const char* name = "Ivo Ivić") {
    SessionUser& u = ctx().session.user;
    u.SUSR_LOG = QStringLiteral("OPER");
    u.SUSR_NAZ = QString::fromUtf8(name);
    u.SUSR_TYP = typ;
    u.SUSR_PRR = prr;
    u.SUSR_PRW = prw;
    u.SUSR_PRD = prd;
    u.SUSR_PRT = prt;
  }
  bool run(Check c, const QString& code, const QString& stamp) {
    switch (c) {
      case Check::Access:
        return sy_util::CheckPravoPristup(code, QString());
      case Check::Write:
        return sy_util::CheckPravoUpis(code, stamp);
      case Check::Delete:
        return sy_util::CheckPravoBrisanje(code, stamp);
      case Check::Admin:
        return sy_util::CheckPravoAdmin();
      case Check::Unlock:
        return sy_util::CheckPravoOtkljucavanje();
    }
    return false;
  }
};

TEST_P(RightsTest, EachRuleWithItsMessage) {
  struct Case {
    const char* what;
    qint16 typ, prr, prw, prd, prt;
    Check check;
    const char* code;
    const char* stamp;
    const char* ending;  // nullptr: granted without a message
  };
  const char* kOther = " nema pravo upisivanja - transakciju kreirao drugi korisnik!";
  const Case cases[] = {
      {"administrator, no flags, refusing row", 0, 0, 0, 0, 0, Check::Access, "200100", "",
       nullptr},
      {"administrator writes another's", 0, 0, 0, 0, 0, Check::Write, "200100", "DRUGI", nullptr},
      {"administrator deletes", 0, 0, 0, 0, 0, Check::Delete, "200124", "", nullptr},
      {"administrator tools", 0, 0, 0, 0, 0, Check::Admin, "", "", nullptr},
      {"access flag off, empty code", 1, 0, 1, 1, 1, Check::Access, "", "",
       " nema pravo pristupa!"},
      {"access flag 2 is not 1", 1, 2, 1, 1, 1, Check::Access, "200124", "",
       " nema pravo pristupa!"},
      {"read granted by row", 1, 1, 0, 0, 0, Check::Access, "200100", "", nullptr},
      {"no row grants", 1, 1, 0, 0, 0, Check::Access, "200263", "", nullptr},
      {"write refused by row", 1, 1, 1, 1, 0, Check::Write, "200100", "",
       " nema pravo upisivanja!"},
      {"write flag off", 1, 1, 0, 1, 1, Check::Write, "200124", "", " nema pravo upisivanja!"},
      {"another's, module grants", 1, 1, 1, 1, 0, Check::Write, "200124", "DRUGI", kOther},
      {"another's before module", 1, 1, 1, 1, 0, Check::Write, "200100", "DRUGI", kOther},
      {"stamp differs in case", 1, 1, 1, 1, 0, Check::Write, "200124", "oper", kOther},
      {"own stamp", 1, 1, 1, 1, 0, Check::Write, "200124", "OPER", nullptr},
      {"edit-others flag", 1, 1, 1, 1, 1, Check::Write, "200124", "DRUGI", nullptr},
      {"empty code, flag only", 1, 1, 1, 1, 0, Check::Write, "", "", nullptr},
      {"delete Null grants", 1, 1, 1, 1, 0, Check::Delete, "200100", "", nullptr},
      {"delete flag off", 1, 1, 1, 0, 1, Check::Delete, "200124", "", " nema pravo brisanja!"},
      {"delete another's", 1, 1, 1, 1, 0, Check::Delete, "200124", "DRUGI",
       " nema pravo brisanja - transakciju kreirao drugi korisnik!"},
      {"operator is no administrator", 1, 1, 1, 1, 1, Check::Admin, "", "",
       " nema administratorska prava!"},
      {"operator with edit-others unlocks", 1, 0, 0, 0, 1, Check::Unlock, "", "", nullptr},
      {"operator without", 1, 1, 1, 1, 0, Check::Unlock, "", "",
       " nema dodjeljena prava za otključavanja transakcija!"},
      {"cashier never", 2, 1, 1, 1, 1, Check::Unlock, "", "",
       " nema dodjeljena prava za otključavanja transakcija!"},
      {"weigher never", 4, 1, 1, 1, 1, Check::Unlock, "", "",
       " nema dodjeljena prava za otključavanja transakcija!"},
      {"administrator unlocks", 0, 0, 0, 0, 0, Check::Unlock, "", "", nullptr},
  };
  for (const Case& c : cases) {
    d->t.messages.clear();
    login(c.typ, c.prr, c.prw, c.prd, c.prt);
    EXPECT_EQ(run(c.check, QLatin1String(c.code), QLatin1String(c.stamp)), c.ending == nullptr)
        << c.what;
    if (!c.ending) {
      EXPECT_TRUE(d->t.messages.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(d->t.messages.size(), 1u) << c.what;
    EXPECT_EQ(d->t.messages[0].prompt,
              QString::fromUtf8("KONTROLA PRAVA KORISNIKA\nKorisnik OPER-Ivo Ivić") +
                  QString::fromUtf8(c.ending))
        << c.what;
    EXPECT_EQ(d->t.messages[0].buttons, 48);
    EXPECT_EQ(d->t.messages[0].title, ctx().appTitle);
  }
}

TEST_P(RightsTest, UserWithoutNameHasNoDash) {
  login(1, 0, 0, 0, 0, "");
  EXPECT_FALSE(sy_util::CheckPravoPristup(QString()));
  ASSERT_EQ(d->t.prompts(),
            QStringList{"KONTROLA PRAVA KORISNIKA\nKorisnik OPER nema pravo pristupa!"});
}

TEST_P(RightsTest, ModuleRightsAndTheAuditOfAMissingRow) {
  login(1, 1, 1, 1, 0);
  EXPECT_TRUE(sy_util::PravoModulCitanje("200100"));
  EXPECT_FALSE(sy_util::PravoModulUpis("200100"));
  EXPECT_TRUE(sy_util::PravoModulBrisanje("200100"));
  EXPECT_EQ(d->rowCount("SYSL2024"), 0);
  EXPECT_TRUE(sy_util::PravoModulUpis("920835"));
  DbResult r;
  ASSERT_TRUE(
      d_conn().query("SELECT SYSL_MODUL, SYSL_SUSR, SYSL_ID, SYSL_NAPOMENA FROM SYSL2024", {}, r));
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("SUSRRWD"));
  EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("OPER"));
  EXPECT_EQ(r.rows[0][2].toString(), QStringLiteral("920835"));
  EXPECT_EQ(r.rows[0][3].toString(),
            QStringLiteral("Pravo upisivanja odobreno bez retka u SUSRRWD"));
  EXPECT_TRUE(d->t.messages.empty());

  // A rights table that cannot be read refuses, and the check shows its refusal.
  ASSERT_TRUE(d_conn().exec("DROP TABLE SUSRRWD"));
  EXPECT_FALSE(sy_util::PravoModulCitanje("200263"));
  EXPECT_FALSE(sy_util::CheckPravoPristup("200263"));
  EXPECT_EQ(d->t.messages.size(), 1u);
  ctx().dbCompany = nullptr;
  EXPECT_FALSE(sy_util::PravoModulCitanje("200263"));
}

TEST_P(RightsTest, AllUnits) {
  login(0, 1, 1, 1, 1);
  EXPECT_TRUE(sy_util::SveJediniceKorisnika());
  ASSERT_TRUE(
      d_conn().exec("INSERT INTO SUSRJED (SUSRJED_USR, SUSRJED_JED) VALUES ('OPER', '01')"));
  EXPECT_FALSE(sy_util::SveJediniceKorisnika());  // an administrator with unit rows too
  ctx().session.user.SUSR_LOG = QStringLiteral("DRUGI");
  EXPECT_TRUE(sy_util::SveJediniceKorisnika());
  ASSERT_TRUE(d_conn().exec("DROP TABLE SUSRJED"));
  EXPECT_FALSE(sy_util::SveJediniceKorisnika());
  EXPECT_TRUE(d->t.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RightsTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

}  // namespace
