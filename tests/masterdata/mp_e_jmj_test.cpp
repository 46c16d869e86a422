#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include "codes/sy_admin.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "masterdata/forms/mp_e_jmj0.h"
#include "masterdata/forms/mp_e_jmj1.h"
#include "masterdata/registerforms.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// The units list opened as the shell opens it: by its registered name.
class UnitForms : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table140(db()));
    fixed = d->rowCount(QStringLiteral("DJMJ"));
    masterdata::RegisterForms(FormRegistry::Current());
  }
  void openList(const std::function<void(mp_e_jmj0*)>& then) {
    onModal([then](QWidget* w) {
      auto* list = qobject_cast<mp_e_jmj0*>(w);
      ASSERT_NE(list, nullptr);
      then(list);
      if (list->isVisible()) QTest::keyClick(list->tdbg_djmj, Qt::Key_Escape);
    });
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_jmj0")).toBool());
  }
  QString name(const QString& code) {
    return d->scalar(QStringLiteral("SELECT DJMJ_NAZ FROM DJMJ WHERE DJMJ_SIF = ?"), {code})
        .toString();
  }
  int fixed = 0;
};

void listKey(mp_e_jmj0* list, Qt::Key k) {
  QTest::keyClick(list->tdbg_djmj, k);
}

void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = child<TdbText>(dlg, QString::fromLatin1(control));
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

}  // namespace

TEST_P(UnitForms, AddEditAndDeleteFromTheList) {
  openList([&](mp_e_jmj0* list) {
    EXPECT_EQ(list->tdbg_djmj->model()->rowCount(), fixed);
    // F9: a code the table has is refused and emptied; then the new unit is saved with PgDn.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
      typeInto(dlg, "tdbt_djmj_sif", QStringLiteral("kg"));
      typeInto(dlg, "tdbt_djmj_naz", QStringLiteral("Drugi kilogram"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_djmj_sif")->text().isEmpty());
      EXPECT_EQ(uitest::focused(), child<TdbText>(dlg, "tdbt_djmj_sif"));
      uitest::type(QStringLiteral("VR"));
      typeInto(dlg, "tdbt_djmj_naz", QStringLiteral("Vreća"));
      child<QCheckBox>(dlg, "chkb_djmj_int")->setChecked(true);
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    listKey(list, Qt::Key_F9);
    EXPECT_EQ(list->tdbg_djmj->model()->rowCount(), fixed + 1);
    EXPECT_EQ(list->tdbg_djmj->recordset()->Fields("DJMJ_SIF").Value().toString(), "VR");

    // F4 on the new unit: its code is fixed; Esc leaves it as it was, Shift+F2 saves.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak..."));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_djmj_sif")->isEnabled());
      EXPECT_TRUE(child<QCheckBox>(dlg, "chkb_djmj_int")->isChecked());
      typeInto(dlg, "tdbt_djmj_naz", QStringLiteral("Nešto drugo"));
      key(Qt::Key_Escape);
    });
    listKey(list, Qt::Key_F4);
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_djmj_naz", QStringLiteral("Vreća 50 kg"));
      key(Qt::Key_F2, Qt::ShiftModifier);
    });
    listKey(list, Qt::Key_F4);
    EXPECT_EQ(name(QStringLiteral("VR")), QStringLiteral("Vreća 50 kg"));

    // F8 asks first; No keeps the unit, Yes deletes it.
    d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
    listKey(list, Qt::Key_F8);
    EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed + 1);
    listKey(list, Qt::Key_F8);
    EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed);
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Šifra postoji u evidenciji!"),
                         QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?"),
                         QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?")}));
  EXPECT_TRUE(name(QStringLiteral("VR")).isEmpty());
}

// "Init" writes the fixed units again once the administrator password is given.
TEST_P(UnitForms, InitRefillsTheFixedUnitsAfterThePassword) {
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DJMJ WHERE DJMJ_SIF <> 'KG'")));
  const auto init = [](mp_e_jmj0* list) {
    list->tbar_djmj->findChild<QAction*>(QStringLiteral("tbinit"))->trigger();
  };
  openList([&](mp_e_jmj0* list) {
    onModal([](QWidget* dlg) { child<QPushButton>(dlg, "cmdb_odustani")->click(); });
    init(list);
    EXPECT_EQ(list->tdbg_djmj->model()->rowCount(), 1);
    onModal([](QWidget* dlg) {
      child<TdbText>(dlg, "tdbt_superadmin")->setText(sy_admin::DefaultAdministratorPassword);
      child<QPushButton>(dlg, "cmdb_uredu")->click();
    });
    init(list);
    EXPECT_EQ(list->tdbg_djmj->model()->rowCount(), fixed);
  });
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed);
}

// A user without the read right does not get the list; one without the write right cannot save.
TEST_P(UnitForms, RightsAreChecked) {
  ASSERT_TRUE(sy_table::Table003(db()));
  ctx().session.user.SUSR_TYP = 1;
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  ctx().session.user.SUSR_PRR = 0;
  EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("mp_e_jmj0")).toBool());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages[0].prompt.contains(QStringLiteral("nema pravo pristupa!")));

  ctx().session.user.SUSR_PRR = 1;
  ctx().session.user.SUSR_PRW = 0;
  Recordset units;
  ASSERT_TRUE(units.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), db()));
  mp_e_jmj1 dlg;
  onModal([&](QWidget*) {
    typeInto(&dlg, "tdbt_djmj_sif", QStringLiteral("VR"));
    typeInto(&dlg, "tdbt_djmj_naz", QStringLiteral("Vreća"));
    key(Qt::Key_PageDown);
    EXPECT_TRUE(dlg.isVisible());
    key(Qt::Key_Escape);
  });
  EXPECT_FALSE(dlg.Stavka_Add(units));
  EXPECT_TRUE(d->t.messages.back().prompt.contains(QStringLiteral("nema pravo upisivanja!")));
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed);
}

// The lookup browser's add on the units list opens this dialog through the registration.
TEST_P(UnitForms, TheLookupBrowserOpensTheDialog) {
  using sy_brsif_commands::Command;
  EXPECT_TRUE(sy_brsif_commands::Available(Command::Add, QStringLiteral("DJMJ")));
  EXPECT_TRUE(sy_brsif_commands::Available(Command::Edit, QStringLiteral("DJMJ")));
  Recordset units;
  ASSERT_TRUE(units.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), db()));
  LayoutSettings settings;
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("mp_e_jmj1"));
    typeInto(dlg, "tdbt_djmj_sif", QStringLiteral("VR"));
    typeInto(dlg, "tdbt_djmj_naz", QStringLiteral("Vreća"));
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Add, QStringLiteral("DJMJ"), units, settings,
                                     [] { return false; }));
  EXPECT_EQ(units.RecordCount(), fixed + 1);  // the browser's list read again
  EXPECT_EQ(name(QStringLiteral("VR")), QStringLiteral("Vreća"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitForms, ::testing::ValuesIn(testProviders()), providerName);
