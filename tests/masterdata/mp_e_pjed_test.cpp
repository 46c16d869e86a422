#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>
#include "codelistformtest.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "masterdata/forms/mp_e_pjed0.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class BusinessUnitForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(mp_e_pjed1::Tables(db()));
    ASSERT_TRUE(sy_table::Table012(db()));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DCFG (DCFG_SIF) VALUES ('1')")));
  }
  QVariantMap unit(const char* code) {
    return d->row(QStringLiteral("SELECT * FROM PJED WHERE PJED_SIF = ?"), {QLatin1String(code)});
  }
};

}  // namespace

TEST_P(BusinessUnitForms, AddEditMarkAndDeleteFromTheList) {
  const QString question = QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?");
  openList<mp_e_pjed0>(QStringLiteral("mp_e_pjed0"), [&](mp_e_pjed0* list) {
    // F9: no type chosen and a working hour that is no time are told on their pages.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje poslovne jedinice"));
      typeInto(dlg, "tdbt_pjed_sif", QStringLiteral("0001"));
      typeInto(dlg, "tdbt_pjed_naz", QStringLiteral("Silos Vukovar"));
      typeInto(dlg, "tdbt_pjed_fisrvrponod", QStringLiteral("25:00"));
      key(Qt::Key_PageDown);
      auto* type = child<QComboBox>(dlg, "cbox_pjed_tip");
      EXPECT_EQ(uitest::focused(), type);
      type->setCurrentIndex(type->findData(1));
      key(Qt::Key_PageDown);
      EXPECT_EQ(child<QTabWidget>(dlg, "tabs")->currentIndex(), 2);  // "Fiskalizacija"
      EXPECT_EQ(uitest::focused(), child<TdbText>(dlg, "tdbt_pjed_fisrvrponod"));
      typeInto(dlg, "tdbt_pjed_fisrvrponod", QStringLiteral("7:00"));
      child<TdbText>(dlg, "tdbt_pjed_ftp_ul_password")->setText(QStringLiteral("tajna"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list, Qt::Key_F9);
    EXPECT_EQ(unit("0001")["PJED_TIP"].toInt(), 1);
    EXPECT_EQ(unit("0001")["PJED_FISRVRPONOD"].toString(), QStringLiteral("07:00"));
    EXPECT_EQ(unit("0001")["PJED_DEFAULT"].toInt(), 1);

    // F4: the code is fixed and the stored password is not shown.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak poslovne jedinice"));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_pjed_sif")->isEnabled());
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_pjed_ftp_ul_password")->text().isEmpty());
      typeInto(dlg, "tdbt_pjed_mje", QStringLiteral("Vukovar"));
      key(Qt::Key_PageDown);
    });
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(unit("0001")["PJED_MJE"].toString(), QStringLiteral("Vukovar"));

    // A second unit from the lookup browser, then made the default unit from the toolbar.
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_pjed_sif", QStringLiteral("0002"));
      typeInto(dlg, "tdbt_pjed_naz", QStringLiteral("Trgovina"));
      child<QComboBox>(dlg, "cbox_pjed_tip")->setCurrentIndex(4);
      key(Qt::Key_PageDown);
    });
    EXPECT_TRUE(sy_brsif_commands::Run(sy_brsif_commands::Command::Add, QStringLiteral("PJED"),
                                       *list->tdbg_pjed->recordset(), LayoutSettings(),
                                       [] { return false; }));
    EXPECT_EQ(list->tdbg_pjed->model()->rowCount(), 2);
    Recordset* units = list->tdbg_pjed->recordset();
    ASSERT_TRUE(units->MoveLast());
    list->tbar_pjed->findChild<QAction*>(QStringLiteral("tbdefault"))->trigger();
    EXPECT_EQ(unit("0002")["PJED_DEFAULT"].toInt(), 1);
    EXPECT_EQ(unit("0001")["PJED_DEFAULT"].toInt(), 0);

    // The unit a user is limited to stays; the other goes.
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO SUSRJED (SUSRJED_USR, SUSRJED_JED) VALUES ('pero', '0002')")));
    d->t.answers = {SyLibClsMsg::Yes, 0, SyLibClsMsg::Yes};
    QTest::keyClick(list, Qt::Key_F8);
    ASSERT_TRUE(units->MoveFirst());
    QTest::keyClick(list, Qt::Key_F8);
  });
  EXPECT_EQ(
      d->t.prompts(),
      (QStringList{QStringLiteral("Tip poslovne jedinice mora biti izabran!"),
                   QStringLiteral("Vrijeme mora biti upisano kao sat i minute (hh:mm)!"), question,
                   QStringLiteral("Šifra 0002 se koristi u tabeli SUSRJED (Korisnička "
                                  "prava), zapis pero/0002.\r\nBrisanje nije moguće!"),
                   question}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PJED_SIF FROM PJED")), (QStringList{"0002"}));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM SCFG WHERE SCFG_SIFRA LIKE 'PJEDFTP%'"))
                .toInt(),
            0);
}

INSTANTIATE_TEST_SUITE_P(Engines, BusinessUnitForms, ::testing::ValuesIn(testProviders()),
                         providerName);
