#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "app/mdistatusbar.h"
#include "app/sy_cpass.h"
#include "app/sy_log_dialog.h"
#include "codes/sy_password.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "shellfixture.h"
#include "ui/dialogs/sy_anima.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

void addUser(const QString& login, const QString& name, const QString& password, int active = 0) {
  const QString hash = sy_password::Hash(password);
  ASSERT_FALSE(hash.isEmpty());
  ASSERT_TRUE(app().dbCompany->Connection().exec(
      QStringLiteral(
          "INSERT INTO SUSR (SUSR_LOG, SUSR_PAS, SUSR_NAZ, SUSR_TYP, SUSR_PRR, SUSR_PRW, SUSR_PRD, "
          "SUSR_AKT) VALUES (?, ?, ?, 1, 1, 1, 0, ?)"),
      {login, hash, name, active}))
      << app().dbCompany->Connection().lastError().toStdString();
}

QString storedPassword(const QString& login) {
  DbResult r;
  EXPECT_TRUE(app().dbCompany->Connection().query(
      QStringLiteral("SELECT SUSR_PAS FROM SUSR WHERE SUSR_LOG = ?"), {login}, r));
  return r.rows.isEmpty() ? QString() : r.rows.front().front().toString();
}

void set(QWidget* dlg, const char* box, const QString& text) {
  TdbText* t = uitest::child<TdbText>(dlg, box);
  if (t) t->setValue(text);
}

void press(QWidget* dlg, const char* button) {
  QPushButton* b = uitest::child<QPushButton>(dlg, button);
  if (b) QTest::mouseClick(b, Qt::LeftButton);
}

// Key presses and focus checks need the dialog to be the active window.
void ready(QWidget* dlg) {
  EXPECT_TRUE(QTest::qWaitForWindowActive(dlg));
}

// A dialog a step should have closed is closed here, so a failing test does not hang.
void expectClosed(QWidget* dlg, const TestContext& t) {
  if (!dlg->isVisible()) return;
  ADD_FAILURE() << "dialog still open; messages: " << t.prompts().join(" | ").toStdString();
  dlg->close();
}

void clickPanel(maintavir* w, const char* key) {
  QTest::mouseClick(w->StatusBar()->Panel(QString::fromLatin1(key)), Qt::LeftButton);
}

const QString kWrongPassword = QStringLiteral("Lozinka ne postoji ili nije točno upisana!");

}  // namespace

class DialogTest : public ShellFixture {
 protected:
  // A started program with an open company that has two users.
  maintavir* startWithUsers() {
    addCompany(QStringLiteral("Firma"), true);
    maintavir* w = start();
    if (!companyOpen()) return nullptr;
    addUser(QStringLiteral("ana"), QStringLiteral("Ana Anić"), QStringLiteral("tajna1"));
    addUser(QStringLiteral("ivo"), QStringLiteral("Ivo Ivić"), QStringLiteral("tajna2"));
    t.messages.clear();
    return w;
  }
};

TEST_F(DialogTest, LoginAfterThreeWrongPasswords) {
  maintavir* w = startWithUsers();
  ASSERT_NE(w, nullptr);
  bool shown = false;
  uitest::onModal([&](QWidget* dlg) {
    ready(dlg);
    shown = true;
    EXPECT_EQ(dlg->objectName(), QStringLiteral("sy_log"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Prijava korisnika (operatera)"));
    EXPECT_EQ(uitest::child<QLabel>(dlg, "label_version")->text(),
              QStringLiteral("Korvena Verzija:") + QStringLiteral(KORVENA_VERSION));
    auto* list = uitest::child<QComboBox>(dlg, "cbox_loginname");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("ana/Ana Anić"));
    // Choosing an entry puts its login into the box.
    Q_EMIT list->activated(1);
    EXPECT_EQ(uitest::child<TdbText>(dlg, "tdbt_loginname")->text(), QStringLiteral("ivo"));
    EXPECT_EQ(QApplication::focusWidget(), uitest::child<QWidget>(dlg, "tdbt_password"));
    for (const char* wrong : {"tajna1", "", "TAJNA2"}) {
      set(dlg, "tdbt_password", QString::fromLatin1(wrong));
      press(dlg, "cmdURedu");
      EXPECT_TRUE(dlg->isVisible());
    }
    set(dlg, "tdbt_loginname", QStringLiteral("nitko"));
    press(dlg, "cmdURedu");
    set(dlg, "tdbt_loginname", QStringLiteral("ivo"));
    set(dlg, "tdbt_password", QStringLiteral("tajna2"));
    press(dlg, "cmdURedu");
    expectClosed(dlg, t);
  });
  clickPanel(w, "us");
  EXPECT_TRUE(shown);
  EXPECT_EQ(t.prompts().filter(kWrongPassword).size(), 3);
  EXPECT_TRUE(t.prompts().contains(QStringLiteral("Korisničko ime ne postoji u bazi podataka!")));
  EXPECT_TRUE(companyOpen());
  EXPECT_EQ(app().session.user.SUSR_LOG, QStringLiteral("ivo"));
  EXPECT_EQ(app().session.user.SUSR_NAZ, QStringLiteral("Ivo Ivić"));
  EXPECT_EQ(w->StatusBar()->PanelText("us"), QStringLiteral("ivo - Ivo Ivić"));
}

TEST_F(DialogTest, CancelledLoginClosesTheCompany) {
  maintavir* w = startWithUsers();
  ASSERT_NE(w, nullptr);
  uitest::onModal([this](QWidget* dlg) {
    ready(dlg);
    dlg->setFocus();
    uitest::key(Qt::Key_F10, Qt::ShiftModifier);
    expectClosed(dlg, t);
  });
  clickPanel(w, "us");
  EXPECT_FALSE(companyOpen());
  EXPECT_FALSE(app().dbCompany->Connection().isOpen());
  EXPECT_EQ(w->StatusBar()->PanelText("nf"), QStringLiteral("[????????????????????]"));
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->SideMenu() == nullptr; }, 2000));
}

TEST(LoginDialogList, NumericLoginsInNumericOrder) {
  TestContext t;
  struct Case {
    QStringList logins;
    QStringList order;
  };
  const Case cases[] = {
      {{"1", "10", "2"}, {"1/", "2/", "10/"}},
      {{"1", "10", "2", "A1"}, {"1/", "10/", "2/", "A1/"}},
      {{"ab/c"}, {"ab/c/"}},
  };
  for (const Case& c : cases) {
    Recordset rs;
    rs.Fields().Append(QStringLiteral("SUSR_LOG"), AdoType::VarWChar, 20);
    rs.Fields().Append(QStringLiteral("SUSR_NAZ"), AdoType::VarWChar, 40);
    ASSERT_TRUE(rs.Open());
    for (const QString& l : c.logins) {
      rs.AddNew();
      rs.Fields(QStringLiteral("SUSR_LOG")).SetValue(l);
      rs.Update();
    }
    EXPECT_EQ(sy_log_dialog::UserEntries(rs), c.order);
  }
}

TEST_F(DialogTest, PasswordChange) {
  maintavir* w = startWithUsers();
  ASSERT_NE(w, nullptr);
  app().session.user.SUSR_LOG = QStringLiteral("ana");
  app().session.user.SUSR_PAS = QStringLiteral("tajna1");
  Recordset users;
  ASSERT_TRUE(users.Open(QStringLiteral("SELECT * FROM SUSR"), *app().dbCompany));
  using C = sy_cpass::Change;
  struct Case {
    const char *login, *old, *fresh, *repeated;
    C result;
  };
  const Case refused[] = {
      {"ana", "tajna1", "nova", "novaa", C::Mismatch},
      {"ana", "tajna1", "", "", C::EmptyNew},
      {"ana", "kriva", "nova", "nova", C::WrongOld},
      {"admin", "", "nova", "nova", C::NoUser},
  };
  for (const Case& c : refused)
    EXPECT_EQ(sy_cpass::ChangePassword(users, c.login, c.old, c.fresh, c.repeated), c.result)
        << c.old << c.fresh;
  EXPECT_TRUE(
      sy_password::Matches(QStringLiteral("tajna1"), storedPassword(QStringLiteral("ana"))));

  // Through the menu: the dialog asks for the old password, then stores the new one hashed.
  uitest::onModal([&](QWidget* dlg) {
    ready(dlg);
    EXPECT_EQ(uitest::child<TdbText>(dlg, "tdbt_loginname")->text(), QStringLiteral("ana"));
    set(dlg, "tdbt_old_password", QStringLiteral("tajna1"));
    set(dlg, "tdbt_new_password", QStringLiteral("Nova-Lozinka"));
    set(dlg, "tdbt_ver_password", QStringLiteral("Nova-Lozinka"));
    uitest::child<QWidget>(dlg, "tdbt_ver_password")->setFocus();
    uitest::key(Qt::Key_F2, Qt::ShiftModifier);
    expectClosed(dlg, t);
  });
  action(QStringLiteral("mnuAlati_ChangePassword"))->trigger();
  const QString stored = storedPassword(QStringLiteral("ana"));
  EXPECT_TRUE(sy_password::IsHash(stored)) << stored.toStdString();
  EXPECT_TRUE(sy_password::Matches(QStringLiteral("Nova-Lozinka"), stored));
  EXPECT_EQ(app().session.user.SUSR_PAS, QStringLiteral("Nova-Lozinka"));
  EXPECT_TRUE(t.messages.empty()) << t.prompts().join(" | ").toStdString();
}

TEST_F(DialogTest, AdministratorPrompt) {
  addCompany(QStringLiteral("Firma"), true);
  start();
  app().session.user.SUSR_PAS = QStringLiteral("kas418253");
  EXPECT_TRUE(sy_admin::sy_superadmin_login()) << "no prompt for a user who logged in with it";

  app().session.user.SUSR_PAS.clear();
  t.messages.clear();
  uitest::onModal([this](QWidget* dlg) {
    ready(dlg);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Kontrola pristupa"));
    set(dlg, "tdbt_superadmin", QStringLiteral("pogrešna"));
    press(dlg, "cmdb_uredu");
    EXPECT_TRUE(dlg->isVisible());
    set(dlg, "tdbt_superadmin", QStringLiteral("kas418253"));
    press(dlg, "cmdb_uredu");
    expectClosed(dlg, t);
  });
  EXPECT_TRUE(sy_admin::sy_superadmin_login());
  EXPECT_EQ(t.prompts(), QStringList{QStringLiteral("Pogrešna administratorska lozinka!")});

  uitest::onModal([this](QWidget* dlg) {
    ready(dlg);
    uitest::child<QWidget>(dlg, "tdbt_superadmin")->setFocus();
    uitest::key(Qt::Key_Escape);
    expectClosed(dlg, t);
  });
  EXPECT_FALSE(sy_admin::sy_superadmin_login());
}

TEST_F(DialogTest, ClosingTheProgramAsksFirst) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(w->close());
  EXPECT_EQ(t.messages.back().prompt,
            QStringLiteral("Jeste li sigurni da želite prekinuti rad programa?"));
  EXPECT_EQ(t.messages.back().buttons, 68);
  t.answers = {SyLibClsMsg::Yes};
  EXPECT_TRUE(w->close());
  EXPECT_FALSE(app().dbTemp->Connection().isOpen());
}

TEST(WaitWindow, ShowsTheTextWithoutBlockingAndGoesWhenClosed) {
  TestContext t;
  QPointer<sy_anima> w = sy_anima::Form_Init(QStringLiteral("Pričekajte..."));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Korvena"));
  EXPECT_EQ(uitest::child<QLabel>(w, "label_text")->text(), QStringLiteral("Pričekajte..."));
  w->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 2000));
}
