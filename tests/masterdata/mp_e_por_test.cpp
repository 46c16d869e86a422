#include <QComboBox>
#include "codelistformtest.h"
#include "company/recordset.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "masterdata/forms/mp_e_por0.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

class TaxGroupForms : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(sy_table::Table123(db()));
    ASSERT_TRUE(sy_table::Table124(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1) VALUES ('ST', 'Stara stopa', 23)")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_POR) VALUES ('A1', 'ST')")));
  }
  QString name(const char* code) {
    return d
        ->scalar(QStringLiteral("SELECT DPOR_NAZ FROM DPOR WHERE DPOR_SIF = ?"),
                 {QLatin1String(code)})
        .toString();
  }
};

}  // namespace

TEST_P(TaxGroupForms, AddEditAndDeleteFromTheList) {
  const QString question = QStringLiteral("Jeste li sigurni da želite obrisati ovu stavku?");
  openList<mp_e_por0>(QStringLiteral("mp_e_por0"), [&](mp_e_por0* list) {
    EXPECT_EQ(list->tdbg_dpor->model()->rowCount(), 1);
    // F9: a rate with a letter is told and gets the focus; corrected, the group is saved.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje porezne grupe..."));
      typeInto(dlg, "tdbt_dpor_sif", QStringLiteral("25"));
      typeInto(dlg, "tdbt_dpor_naz", QStringLiteral("PDV 25%"));
      typeInto(dlg, "tdbt_dpor_sp1", QStringLiteral("2a"));
      child<QComboBox>(dlg, "cbox_dpor_vosl")->setCurrentIndex(1);  // "II. Oporezive ..."
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_EQ(uitest::focused(), child<TdbText>(dlg, "tdbt_dpor_sp1"));
      typeInto(dlg, "tdbt_dpor_sp1", QStringLiteral("25"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list, Qt::Key_F9);
    EXPECT_EQ(list->tdbg_dpor->model()->rowCount(), 2);
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT DPOR_VOSL FROM DPOR WHERE DPOR_SIF = '25'")).toInt(),
              0);

    // F4: the code is fixed; Shift+F2 saves the new name.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak porezne grupe..."));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_dpor_sif")->isEnabled());
      EXPECT_EQ(child<QComboBox>(dlg, "cbox_dpor_vosl")->currentIndex(), 1);
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_dpor_sp1")->text(), QStringLiteral("25,00"));
      typeInto(dlg, "tdbt_dpor_naz", QStringLiteral("Opća stopa"));
      key(Qt::Key_F2, Qt::ShiftModifier);
    });
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_EQ(name("25"), QStringLiteral("Opća stopa"));

    // F8 on the group an article carries: told where it is used, kept.
    d->t.answers = {SyLibClsMsg::Yes, 0, SyLibClsMsg::Yes};
    Recordset* groups = list->tdbg_dpor->recordset();
    ASSERT_TRUE(groups->MoveFirst() && groups->Find(QStringLiteral("DPOR_SIF = 'ST'")));
    QTest::keyClick(list, Qt::Key_F8);
    EXPECT_EQ(name("ST"), QStringLiteral("Stara stopa"));
    ASSERT_TRUE(groups->MoveFirst() && groups->Find(QStringLiteral("DPOR_SIF = '25'")));
    QTest::keyClick(list, Qt::Key_F8);
    EXPECT_EQ(list->tdbg_dpor->model()->rowCount(), 1);
  });
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Stopa PDV-a mora biti upisana kao broj!"), question,
                         QStringLiteral("Šifra ST se koristi u tabeli DART (Artikli), zapis A1.\r\n"
                                        "Brisanje nije moguće!"),
                         question}));
  EXPECT_TRUE(name("25").isEmpty());
}

TEST_P(TaxGroupForms, TheLookupBrowserAddsThroughTheDialog) {
  using sy_brsif_commands::Command;
  EXPECT_TRUE(sy_brsif_commands::Available(Command::Add, QStringLiteral("DPOR")));
  Recordset groups;
  ASSERT_TRUE(groups.Open(QStringLiteral("SELECT * FROM DPOR ORDER BY DPOR_SIF"), db()));
  onModal([&](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("mp_e_por1"));
    typeInto(dlg, "tdbt_dpor_sif", QStringLiteral("5"));
    typeInto(dlg, "tdbt_dpor_naz", QStringLiteral("PDV 5%"));
    typeInto(dlg, "tdbt_dpor_sp1", QStringLiteral("5"));
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(sy_brsif_commands::Run(Command::Add, QStringLiteral("DPOR"), groups, LayoutSettings(),
                                     [] { return false; }));
  EXPECT_EQ(groups.RecordCount(), 2);
  EXPECT_EQ(name("5"), QStringLiteral("PDV 5%"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TaxGroupForms, ::testing::ValuesIn(testProviders()),
                         providerName);
