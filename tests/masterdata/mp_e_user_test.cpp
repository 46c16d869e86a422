#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "codelistformtest.h"
#include "codes/sy_password.h"
#include "company/recordsetmodel.h"
#include "masterdata/users/mp_e_user0.h"
#include "masterdata/users/mp_e_user1.h"
#include "masterdata/users/users.h"
#include "ui/sygrid.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class UserForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(users::TablesReady(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('0001', 'Silos'), "
                               "('0002', 'Sušara')")));
  }
  void openUsers(const std::function<void(mp_e_user0*)>& then) {
    openList<mp_e_user0>(QStringLiteral("mp_e_user0"), then);
  }
  // The rights of a login as "code:RWD", a dash for a refused flag.
  QStringList rights(const QString& table, const QString& where) {
    const bool catalogue = table == QLatin1String("SRWD");
    const QString r = catalogue ? QStringLiteral("SRWD_PR4_R") : QStringLiteral("SUSRRWD_R");
    const QString w = catalogue ? QStringLiteral("SRWD_PR4_W") : QStringLiteral("SUSRRWD_W");
    const QString x = catalogue ? QStringLiteral("SRWD_PR4_D") : QStringLiteral("SUSRRWD_D");
    return d->column(QStringLiteral("SELECT %1_MOD || ':' || CASE WHEN %2 = 1 THEN 'R' ELSE '-' "
                                    "END || CASE WHEN %3 = 1 THEN 'W' ELSE '-' END || CASE WHEN "
                                    "%4 = 1 THEN 'D' ELSE '-' END FROM %1 %5 ORDER BY %1_MOD")
                         .arg(table, r, w, x, where));
  }
};

// The row of the rights grid with that code.
int rightRow(SyGrid* grid, const QString& code) {
  RecordsetModel* m = grid->recordsetModel();
  for (int row = 0; row < m->rowCount(); ++row)
    if (m->data(m->index(row, 1)).toString() == code) return row;
  return -1;
}

}  // namespace

// A user added with the type "Vagar" gets that type's rights (one changed in the grid), a unit
// and a hashed password; changed without a password it keeps the stored one; then deleted.
TEST_P(UserForms, AddChangeAndDeleteAUser) {
  openUsers([&](mp_e_user0* list) {
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_user1*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
      // A new user starts as a standard operator with that type's rights.
      EXPECT_EQ(dlg->cbox_susr_typ->currentText(), QStringLiteral("1 - Standardni operater"));
      EXPECT_EQ(dlg->tdbg_susrrwd->model()->rowCount(), 33);
      typeInto(dlg, "tdbt_susr_log", QStringLiteral("vaga1"));
      typeInto(dlg, "tdbt_susr_naz", QStringLiteral("Ivo Vagar"));
      dlg->cbox_susr_typ->setCurrentIndex(4);
      const int row = rightRow(dlg->tdbg_susrrwd, QStringLiteral("920833"));
      ASSERT_GE(row, 0);
      RecordsetModel* m = dlg->tdbg_susrrwd->recordsetModel();
      EXPECT_EQ(m->data(m->index(row, 3)).toInt(), 0);  // the weigher's default
      EXPECT_TRUE(m->setData(m->index(row, 3), QStringLiteral("1")));
      EXPECT_FALSE(m->flags(m->index(row, 1)) & Qt::ItemIsEditable);

      onModal([](QWidget* unit) {
        typeInto(unit, "tdbt_susrjed_jed", QStringLiteral("0009"));
        child<QPushButton>(unit, "cmdb_uredu")->click();
        EXPECT_TRUE(unit->isVisible());
        typeInto(unit, "tdbt_susrjed_jed", QStringLiteral("0002"));
        child<QPushButton>(unit, "cmdb_uredu")->click();
        EXPECT_FALSE(unit->isVisible());
      });
      dlg->tabs->setCurrentWidget(dlg->tdbg_susrjed->parentWidget());
      dlg->tdbg_susrjed->setFocus();
      QTest::keyClick(dlg->tdbg_susrjed, Qt::Key_F9);
      EXPECT_EQ(dlg->Units(), QStringList{QStringLiteral("0002")});

      // No password: refused, the focus on the password.
      ASSERT_TRUE(uitest::showActive(dlg));
      dlg->tdbt_susr_naz->setFocus();
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_EQ(uitest::focused(), dlg->tdbt_susr_pas);
      uitest::type(QStringLiteral("tajna"));
      typeInto(dlg, "tdbt_susr_pas2", QStringLiteral("tajna"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->tdbg_susr, Qt::Key_F9);
    EXPECT_EQ(list->tdbg_susr->model()->rowCount(), 1);

    // The same login again, in other letters: refused and emptied.
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_susr_log", QStringLiteral("VAGA1"));
      typeInto(dlg, "tdbt_susr_pas", QStringLiteral("x"));
      typeInto(dlg, "tdbt_susr_pas2", QStringLiteral("x"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_susr_log")->text().isEmpty());
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->tdbg_susr, Qt::Key_F9);

    // F4: the stored rights and units are shown, never the password; saved without one.
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_user1*>(w);
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak..."));
      EXPECT_FALSE(dlg->tdbt_susr_log->isEnabled());
      EXPECT_TRUE(dlg->tdbt_susr_pas->text().isEmpty());
      EXPECT_EQ(dlg->cbox_susr_typ->currentIndex(), 4);
      EXPECT_EQ(dlg->Rights().size(), 33);
      EXPECT_EQ(dlg->Units(), QStringList{QStringLiteral("0002")});
      typeInto(dlg, "tdbt_susr_naz", QStringLiteral("Ivo Ivić"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->tdbg_susr, Qt::Key_F4);
  });
  EXPECT_EQ(
      d->t.prompts(),
      (QStringList{QStringLiteral("Šifra poslovne jedinice ne postoji u matičnim podacima ili "
                                  "korisniku nije dodjeljana!"),
                   QStringLiteral("Lozinka mora biti popunjena!"),
                   QStringLiteral("Korisničko ime postoji u evidenciji!")}));
  const QVariantMap user = d->row(QStringLiteral("SELECT * FROM SUSR"));
  EXPECT_EQ(user.value("SUSR_LOG").toString(), QStringLiteral("vaga1"));
  EXPECT_EQ(user.value("SUSR_NAZ").toString(), QStringLiteral("Ivo Ivić"));
  EXPECT_EQ(user.value("SUSR_TYP").toInt(), 4);
  EXPECT_EQ(user.value("SUSR_PRR").toInt(), 1);
  EXPECT_EQ(user.value("SUSR_AKT").toInt(), 0);
  EXPECT_TRUE(sy_password::Matches(QStringLiteral("tajna"), user.value("SUSR_PAS").toString()));
  QStringList expected = rights(QStringLiteral("SRWD"), QString());
  expected.replaceInStrings(QStringLiteral("920833:---"), QStringLiteral("920833:R--"));
  EXPECT_EQ(rights(QStringLiteral("SUSRRWD"), QStringLiteral("WHERE SUSRRWD_USR = 'vaga1'")),
            expected);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SUSRJED_JED FROM SUSRJED")),
            QStringList{QStringLiteral("0002")});

  d->t.answers = {SyLibClsMsg::Yes};
  openUsers([](mp_e_user0* list) { QTest::keyClick(list->tdbg_susr, Qt::Key_F8); });
  for (const char* t : {"SUSR", "SUSRRWD", "SUSRJED"}) EXPECT_EQ(d->rowCount(QLatin1String(t)), 0);
}

// "&Default" takes the rights of the type chosen now; on the units page it leaves no unit.
TEST_P(UserForms, DefaultButtonsOfAUser) {
  users::User u;
  u.row = {{QStringLiteral("SUSR_LOG"), QStringLiteral("ana")}, {QStringLiteral("SUSR_TYP"), 1}};
  u.password = u.repeated = QStringLiteral("x");
  u.units = {QStringLiteral("0001")};
  ASSERT_TRUE(users::RefreshCatalogue(db()));
  ASSERT_EQ(users::Save(conn(), u, true).status, codelist::Result::Saved);
  openUsers([&](mp_e_user0* list) {
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_user1*>(w);
      EXPECT_TRUE(dlg->Rights().isEmpty());
      // Changing the type of a stored user changes no right by itself.
      dlg->cbox_susr_typ->setCurrentIndex(2);
      EXPECT_TRUE(dlg->Rights().isEmpty());
      dlg->cmdb_default->click();
      users::Rights cashier;
      QString error;
      ASSERT_TRUE(users::Defaults(conn(), 2, &cashier, &error));
      EXPECT_EQ(dlg->Rights(), cashier);
      EXPECT_EQ(dlg->Units(), QStringList{QStringLiteral("0001")});
      dlg->cmdb_jed_default->click();
      EXPECT_TRUE(dlg->Units().isEmpty());
      dlg->cmdb_uredu->click();
    });
    QTest::keyClick(list->tdbg_susr, Qt::Key_F4);
  });
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRRWD")), 33);
  EXPECT_EQ(d->rowCount(QStringLiteral("SUSRJED")), 0);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT SUSR_TYP FROM SUSR")).toInt(), 2);
}

// The list refreshes the rights catalogue; once users exist it is an administrator's only.
TEST_P(UserForms, TheListIsForAdministratorsOnceUsersExist) {
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM SRWD")));
  openUsers([](mp_e_user0* list) { EXPECT_EQ(list->tdbg_susr->model()->rowCount(), 0); });
  EXPECT_EQ(d->rowCount(QStringLiteral("SRWD")), 33);

  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO SUSR (SUSR_LOG, SUSR_TYP) VALUES ('ana', 0)")));
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  ctx().session.user.SUSR_TYP = 1;
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_user0")).toBool());
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral(
                                "KONTROLA PRAVA KORISNIKA\nKorisnik pero nema administratorska "
                                "prava!")});
}

INSTANTIATE_TEST_SUITE_P(Engines, UserForms, ::testing::ValuesIn(testProviders()), providerName);
