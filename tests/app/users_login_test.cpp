#include <QComboBox>
#include <QPushButton>

#include "app/session/sy_log.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "masterdata/registerforms.h"
#include "masterdata/users/mp_e_user0.h"
#include "masterdata/users/mp_e_user1.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

// A company after its first login (tables, settings, the built-in administrator), with the
// forms of master data registered.
class UserLogin : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    d->company.CompanyNaz = QStringLiteral("Žitar d.o.o.");
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    ASSERT_TRUE(sy_log::sy_login_susr(false, [](Recordset&) { return false; }));
    d->t.messages.clear();
    masterdata::RegisterForms(FormRegistry::Current());
  }

  // Adds a user of the type through the users list, as an administrator does.
  void addUser(const QString& login, int type) {
    uitest::onModal([&](QWidget* list) {
      uitest::onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<mp_e_user1*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->tdbt_susr_log->setText(login);
        dlg->cbox_susr_typ->setCurrentIndex(type);
        dlg->tdbt_susr_pas->setText(QStringLiteral("tajna"));
        dlg->tdbt_susr_pas2->setText(QStringLiteral("tajna"));
        dlg->cmdb_uredu->click();
        EXPECT_FALSE(dlg->isVisible());
      });
      QTest::keyClick(qobject_cast<mp_e_user0*>(list)->tdbg_susr, Qt::Key_F9);
      QTest::keyClick(qobject_cast<mp_e_user0*>(list)->tdbg_susr, Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_user0")).toBool());
  }

  // The login sequence with the login dialog answered by what is typed.
  sy_log::LoginResult logIn(const QString& login, const QString& password) {
    sy_log::LoginResult result = sy_log::LoginResult::EmptyLogin;
    sy_log::sy_login_susr(false, [&](Recordset& users) {
      result = sy_log::CheckLogin(users, login, password);
      return result == sy_log::LoginResult::Ok;
    });
    return result;
  }
};

}  // namespace

// Users made with a type get exactly that type's rights and log in with them: the weigher
// reaches the weighing notes but not the master data; the cashier has no right to this
// module at all.
TEST_P(UserLogin, AUserMadeWithATypeLogsInWithItsRights) {
  addUser(QStringLiteral("vaga1"), 4);
  addUser(QStringLiteral("blag"), 2);
  ASSERT_EQ(d->rowCount(QStringLiteral("SUSR")), 2);
  EXPECT_TRUE(d->t.messages.empty());

  EXPECT_EQ(logIn(QStringLiteral("vaga1"), QStringLiteral("kriva")),
            sy_log::LoginResult::WrongPassword);
  ASSERT_EQ(logIn(QStringLiteral("vaga1"), QStringLiteral("tajna")), sy_log::LoginResult::Ok);
  const SessionUser& u = ctx().session.user;
  EXPECT_EQ(u.SUSR_LOG, QStringLiteral("vaga1"));
  EXPECT_EQ(u.SUSR_TYP, 4);
  EXPECT_EQ(u.SUSR_PRR, 1);
  EXPECT_TRUE(sy_util::CheckPravoPristup(QStringLiteral("920832")));
  EXPECT_TRUE(sy_util::CheckPravoUpis(QStringLiteral("920832"), QString()));
  EXPECT_FALSE(sy_util::PravoModulCitanje(QStringLiteral("920833")));
  EXPECT_FALSE(sy_util::CheckPravoPristup(QStringLiteral("200100")));
  // Now that users exist, the weigher does not get the users list.
  d->t.messages.clear();
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_user0")).toBool());
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral(
                "KONTROLA PRAVA KORISNIKA\nKorisnik vaga1 nema administratorska prava!")});

  EXPECT_EQ(logIn(QStringLiteral("blag"), QStringLiteral("tajna")),
            sy_log::LoginResult::NoModuleRight);
}

INSTANTIATE_TEST_SUITE_P(Engines, UserLogin, ::testing::ValuesIn(testProviders()), providerName);
