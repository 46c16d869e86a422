#include "masterdata/users/users.h"

#include "codes/sy_password.h"
#include "core/sylibclsmsg.h"
#include "support/db/testcompanydb.h"

namespace {

// The user tables with the rights catalogue, and two business units.
class UsersTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(users::TablesReady(db()));
    ASSERT_TRUE(users::RefreshCatalogue(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('0001', 'Silos'), "
                               "('0002', 'Sušara')")));
  }
  users::User user(const char* login, int type, const char* password = "tajna") {
    users::User u;
    u.row = {{QStringLiteral("SUSR_LOG"), QLatin1String(login)},
             {QStringLiteral("SUSR_NAZ"), QStringLiteral("Ana Horvat")},
             {QStringLiteral("SUSR_TYP"), type},
             {QStringLiteral("SUSR_PRR"), 1},
             {QStringLiteral("SUSR_PRW"), 1},
             {QStringLiteral("SUSR_PRD"), 0},
             {QStringLiteral("SUSR_AKT"), 0}};
    u.password = u.repeated = QLatin1String(password);
    QString error;
    EXPECT_TRUE(users::Defaults(conn(), type, &u.rights, &error)) << error.toStdString();
    u.units = {QStringLiteral("0002")};
    return u;
  }
  // The stored rights of a user as "code:RWD" with a dash for a refused flag.
  QStringList storedRights(const QString& login) {
    return d->column(
        QStringLiteral("SELECT SUSRRWD_MOD || ':' || CASE WHEN SUSRRWD_R = 1 THEN 'R' ELSE '-' END "
                       "|| CASE WHEN SUSRRWD_W = 1 THEN 'W' ELSE '-' END || CASE WHEN SUSRRWD_D = "
                       "1 THEN 'D' ELSE '-' END FROM SUSRRWD WHERE SUSRRWD_USR = ? ORDER BY "
                       "SUSRRWD_MOD"),
        {login});
  }
  QString password(const QString& login) {
    return d->scalar(QStringLiteral("SELECT SUSR_PAS FROM SUSR WHERE SUSR_LOG = ?"), {login})
        .toString();
  }
};

}  // namespace

// The defaults of each type are the catalogue's flags of that type, module rows first.
TEST_P(UsersTest, DefaultsOfEachTypeComeFromTheCatalogue) {
  struct Case {
    int type;
    const char* some[3];  // "code:RWD" of rights of the type
  };
  const Case cases[] = {
      {0, {"100000:RWD", "200100:RWD", "920833:RWD"}},
      {2, {"100000:---", "200100:R--", "200303:RWD"}},
      {3, {"210000:RWD", "200124:R--", "920000:---"}},
      {4, {"920000:RWD", "920832:RWD", "920833:---"}},
  };
  for (const Case& c : cases) {
    users::Rights rights;
    QString error;
    ASSERT_TRUE(users::Defaults(conn(), c.type, &rights, &error)) << error.toStdString();
    ASSERT_EQ(rights.size(), 33) << c.type;
    QStringList flags;
    bool functions = false;
    for (const users::Right& r : rights) {
      flags << r.mod + QLatin1Char(':') + (r.r ? 'R' : '-') + (r.w ? 'W' : '-') + (r.d ? 'D' : '-');
      // Once the function rows begin no module row follows.
      EXPECT_FALSE(functions && r.pid == r.mod) << r.mod.toStdString();
      functions = functions || r.pid != r.mod;
    }
    for (const char* f : c.some) EXPECT_TRUE(flags.contains(QLatin1String(f))) << c.type << f;
  }
  users::Rights none;
  QString error;
  EXPECT_FALSE(users::Defaults(conn(), 5, &none, &error));
}

TEST_P(UsersTest, WhatRefusesAUser) {
  struct Case {
    users::User user;
    bool adding;
    const char* text;
    const char* field;
  };
  users::User noPassword = user("ana", 1, "");
  users::User mismatch = user("ana", 1);
  mismatch.repeated = QStringLiteral("tajna2");
  users::User noType = user("ana", 1);
  noType.row.remove(QStringLiteral("SUSR_TYP"));
  users::User longName = user("ana", 1);
  longName.row.insert(QStringLiteral("SUSR_NAZ"), QString(41, QLatin1Char('a')));
  const char* badLogin =
      "Korisničko ime smije sadržavati samo slova A-Z, znamenke i znak _, a mora početi slovom!";
  const Case cases[] = {
      {user("", 1), true, "Korisničko ime mora biti popunjeno!", "SUSR_LOG"},
      {user("1ana", 1), true, badLogin, "SUSR_LOG"},
      {user("ana.b", 1), true, badLogin, "SUSR_LOG"},
      {user("Đuro", 1), true, badLogin, "SUSR_LOG"},
      {user("ana horvat", 1), true, badLogin, "SUSR_LOG"},
      {user("a23456789012345678901", 1), true,
       "Upisani tekst je predug: dozvoljeno je najviše 20 znakova!", "SUSR_LOG"},
      {longName, true, "Upisani tekst je predug: dozvoljeno je najviše 40 znakova!", "SUSR_NAZ"},
      {noType, true, "Tip korisnika mora biti izabran!", "SUSR_TYP"},
      {noPassword, true, "Lozinka mora biti popunjena!", "SUSR_PAS"},
      {mismatch, false, "Lozinka i ponovljena lozinka nisu jednake!", "SUSR_PAS"},
  };
  for (const Case& c : cases) {
    const codelist::Result r = users::Save(conn(), c.user, c.adding);
    EXPECT_EQ(r.status, codelist::Result::Refused) << c.text;
    EXPECT_EQ(r.refusal.text, QString::fromUtf8(c.text));
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field)) << c.text;
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSR")), 0);
  // A password is not needed to change a user, and the login may hold "_" and digits.
  EXPECT_FALSE(users::Check(user("ana_2", 1, ""), false).has_value());
}

// A new user is stored with the hash of its password, its rights and its units; a login the
// table has, in any letter case, is refused without a write.
TEST_P(UsersTest, SaveWritesTheUserItsRightsAndUnits) {
  ctx().session.user.SUSR_LOG = QStringLiteral("admin");
  users::User vagar = user("vaga1", 4);
  ASSERT_EQ(users::Save(conn(), vagar, true).status, codelist::Result::Saved);
  const QString hash = password(QStringLiteral("vaga1"));
  EXPECT_TRUE(sy_password::IsHash(hash));
  EXPECT_TRUE(sy_password::Matches(QStringLiteral("tajna"), hash));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT SUSR_USR FROM SUSR")).toString(), "admin");
  const QStringList expected = d->column(
      QStringLiteral("SELECT SRWD_MOD || ':' || CASE WHEN SRWD_PR4_R = 1 THEN 'R' ELSE '-' END "
                     "|| CASE WHEN SRWD_PR4_W = 1 THEN 'W' ELSE '-' END || CASE WHEN SRWD_PR4_D "
                     "= 1 THEN 'D' ELSE '-' END FROM SRWD ORDER BY SRWD_MOD"));
  EXPECT_EQ(storedRights(QStringLiteral("vaga1")), expected);
  EXPECT_EQ(
      d->column(QStringLiteral("SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = 'vaga1'")),
      QStringList{QStringLiteral("0002")});

  users::User again = user("VAGA1", 1);
  const codelist::Result duplicate = users::Save(conn(), again, true);
  EXPECT_EQ(duplicate.status, codelist::Result::Refused);
  EXPECT_EQ(duplicate.refusal.text, QStringLiteral("Korisničko ime postoji u evidenciji!"));
  EXPECT_TRUE(duplicate.refusal.clearField);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSR")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRRWD")), 33);

  // A change without a password keeps the stored one and writes the rights and units anew.
  users::User changed = user("vaga1", 4, "");
  changed.rights.resize(2);
  changed.units.clear();
  changed.row.insert(QStringLiteral("SUSR_NAZ"), QStringLiteral("Ivo Ivić"));
  ASSERT_EQ(users::Save(conn(), changed, false).status, codelist::Result::Saved);
  EXPECT_EQ(password(QStringLiteral("vaga1")), hash);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRRWD")), 2);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRJED")), 0);
  changed.password = changed.repeated = QStringLiteral("nova");
  ASSERT_EQ(users::Save(conn(), changed, false).status, codelist::Result::Saved);
  EXPECT_TRUE(sy_password::Matches(QStringLiteral("nova"), password(QStringLiteral("vaga1"))));

  ASSERT_TRUE(users::Remove(conn(), QStringLiteral("vaga1"), nullptr));
  for (const char* t : {"SUSR", "SUSRRWD", "SUSRJED"}) EXPECT_EQ(d->rowCount(QLatin1String(t)), 0);
}

// A save that fails half way stores nothing: the user row goes with the failed rights.
TEST_P(UsersTest, AFailedSaveStoresNothing) {
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE SUSRJED")));
  const codelist::Result r = users::Save(conn(), user("ana", 1), true);
  EXPECT_EQ(r.status, codelist::Result::Failed);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(conn().transactionDepth(), 0);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSR")), 0);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRRWD")), 0);
}

// Once users exist only an administrator manages them; before, whoever works may.
TEST_P(UsersTest, OnlyAnAdministratorManagesExistingUsers) {
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  ctx().session.user.SUSR_TYP = 1;
  EXPECT_TRUE(users::MayManage(conn()));
  ASSERT_EQ(users::Save(conn(), user("ana", 1), true).status, codelist::Result::Saved);
  EXPECT_FALSE(users::MayManage(conn()));
  const codelist::Result r = users::Save(conn(), user("ivo", 0), true);
  EXPECT_EQ(r.status, codelist::Result::Refused);
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik pero nema "
                                       "administratorska prava!")});
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSR")), 1);
}

TEST_P(UsersTest, AUnitIsOneThatExistsAndIsNotTakenYet) {
  EXPECT_FALSE(users::CheckUnit(QStringLiteral("0001"), {QStringLiteral("0002")}).has_value());
  const auto empty = users::CheckUnit(QStringLiteral(" "), {});
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->text, QStringLiteral("Poslovna jedinica mora biti popunjena!"));
  const auto taken = users::CheckUnit(QStringLiteral("0002"), {QStringLiteral("0002")});
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->text, QStringLiteral("Poslovna jedinica je već upisana!"));
  // The unit check tells its own refusal.
  const auto unknown = users::CheckUnit(QStringLiteral("0009"), {});
  ASSERT_TRUE(unknown.has_value());
  EXPECT_TRUE(unknown->text.isEmpty());
  ASSERT_EQ(d->t.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, UsersTest, ::testing::ValuesIn(testProviders()), providerName);
