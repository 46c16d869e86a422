#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

#include "core/appcontext.h"
#include "ledger/forms/gk_e_is0.h"
#include "ledger/forms/gk_e_is93.h"
#include "ledger/forms/gk_k_isp_isp.h"
#include "ledger/forms/registerforms.h"
#include "ledgerformdb.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

const QString kLocked = QStringLiteral("Operacija nije dozvoljena! Slog je zaključan.");

void keyTo(QWidget* form, Qt::Key k) {
  uitest::showActive(form);
  form->activateWindow();
  QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, k);
}

class GkEIs0Test : public LedgerFormTest {
 protected:
  void SetUp() override {
    LedgerFormTest::SetUp();
    ledger::RegisterForms(FormRegistry::Current());
  }
  // Opens the list as a shell entry does; then() runs while it shows and must close it.
  void openList(const std::function<void(gk_e_is0*)>& then) {
    onModal([then](QWidget* w) {
      auto* f = qobject_cast<gk_e_is0*>(w);
      ASSERT_NE(f, nullptr) << w->objectName().toStdString();
      then(f);
      if (f->isVisible()) {
        ADD_FAILURE() << "the list stayed open";
        f->done(0);
      }
    });
    ASSERT_TRUE(FormRegistry::Current().Run(QStringLiteral("gk_e_is0")).toBool());
  }
  QStringList stored() {
    return d->column(
        "SELECT FZGP_ISP || '/' || CAST(FZGP_RBR AS VARCHAR(10)) || ':' || "
        "CAST(FZGP_STA AS VARCHAR(10)) FROM FZGP2024 ORDER BY FZGP_ISP, FZGP_RBR");
  }
};

// The list shows the year's entries; the kind combo lists the active kinds and counts them
// when it drops down; "<Sve>" with "zaklj." leaves the locked ones; a locked entry refuses
// edit and delete; delete asks and removes the entry; Export and Import do nothing.
TEST_P(GkEIs0Test, FiltersLockAndDelete) {
  openList([this](gk_e_is0* f) {
    EXPECT_EQ(f->List().RecordCount(), 2);
    QStringList items;
    for (int i = 0; i < f->cbox_filter_isp->count(); ++i) items << f->cbox_filter_isp->itemText(i);
    EXPECT_EQ(items, QStringList({"<Sve>", "PS  - Temeljnica PS", "TEM - Temeljnica TEM"}));
    f->cbox_filter_isp->showPopup();
    f->cbox_filter_isp->hidePopup();
    EXPECT_EQ(f->cbox_filter_isp->itemText(1), "PS  - Temeljnica PS");
    EXPECT_EQ(f->cbox_filter_isp->itemText(2), "TEM - Temeljnica TEM (2)");
    for (const char* key : {"tbexport", "tbimport"})
      EXPECT_FALSE(f->Toolbar1->findChild<QAction*>(QLatin1String(key))->isEnabled()) << key;

    // The list stands on its last entry, TEM/16: lock it.
    EXPECT_EQ(f->List().Fields("FZGP_RBR").Value().toInt(), 16);
    f->cmdb_isprava_lock->click();
    EXPECT_EQ(stored(), QStringList({"TEM/15:0", "TEM/16:1"}));
    f->obtn_filter_status_lock->click();
    EXPECT_EQ(f->List().Filter(), "FZGP_STA = 1");
    EXPECT_EQ(f->List().RecordCount(), 1);
    f->cbox_filter_isp->setCurrentIndex(2);
    f->Filtriraj();
    EXPECT_EQ(f->List().Filter(), "FZGP_ISP = 'TEM' AND FZGP_STA = 1");
    shown();
    for (Qt::Key k : {Qt::Key_F4, Qt::Key_F8}) {
      keyTo(f, k);
      EXPECT_EQ(shown(), QStringList{kLocked}) << k;
    }
    f->obtn_filter_status_all->click();
    f->cbox_filter_isp->setCurrentIndex(0);
    f->Filtriraj();
    EXPECT_EQ(f->List().Filter(), "");
    EXPECT_EQ(f->List().RecordCount(), 2);

    // Delete of the open entry TEM/15 after the question.
    f->List().MoveFirst();
    d->t.answers = {SyLibClsMsg::No};
    keyTo(f, Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{"Jeste li sigurni da želite obrisati ispravu?"});
    EXPECT_EQ(stored().size(), 2);
    f->List().MoveFirst();
    d->t.answers = {SyLibClsMsg::Yes};
    keyTo(f, Qt::Key_F8);
    EXPECT_EQ(stored(), QStringList{"TEM/16:1"});
    EXPECT_EQ(f->List().RecordCount(), 1);
    EXPECT_EQ(d->rowCount("FPGP2024"), 1);
    f->Toolbar1->findChild<QAction*>(QStringLiteral("tbclose"))->trigger();
  });
}

// Lock takes every selected row, without a selection the current one; so does unlock.
TEST_P(GkEIs0Test, LockTheSelectedRows) {
  openList([this](gk_e_is0* f) {
    for (int row : {0, 1})
      f->TDBGrid1->selectionModel()->select(
          f->TDBGrid1->model()->index(row, 0),
          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f->cmdb_isprava_lock->click();
    EXPECT_EQ(stored(), QStringList({"TEM/15:1", "TEM/16:1"}));
    f->TDBGrid1->clearSelection();
    f->cmdb_isprava_unlock->click();
    EXPECT_EQ(stored(), QStringList({"TEM/15:1", "TEM/16:0"}));
    EXPECT_EQ(shown(), QStringList());
    f->Toolbar1->findChild<QAction*>(QStringLiteral("tbclose"))->trigger();
  });
}

// An empty year: the commands on an entry do nothing and say nothing.
TEST_P(GkEIs0Test, EmptyYear) {
  ASSERT_TRUE(d->exec("DELETE FROM FZGP2024"));
  openList([this](gk_e_is0* f) {
    EXPECT_EQ(f->List().RecordCount(), 0);
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F8, Qt::Key_F5}) keyTo(f, k);
    f->cmdb_isprava_lock->click();
    f->cmdb_isprava_copy_add->click();
    EXPECT_EQ(shown(), QStringList());
    f->Toolbar1->findChild<QAction*>(QStringLiteral("tbclose"))->trigger();
  });
}

// The copy proposes the source, its kind and the next free number; a taken number is refused;
// the copy writes the new entry and reports it in its log.
TEST_P(GkEIs0Test, CopyDialog) {
  onModal([this](QWidget* w) {
    auto* f = qobject_cast<gk_k_isp_isp*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbn_krit_newisp_rbr->toDouble(), 17);
    f->tdbn_krit_newisp_rbr->setValue(16);
    f->cmdb_krit_ok->click();
    EXPECT_EQ(shown(), QStringList{"Redni broj isprave već postoji u evidenciji!"});
    f->tdbn_krit_newisp_rbr->setValue(20);
    f->tdbd_krit_newisp_dat->setValue(QDate(2023, 12, 31));
    f->cmdb_krit_ok->click();
    EXPECT_EQ(shown().size(), 1);  // the date check's own message
    f->tdbd_krit_newisp_dat->setValue(QDate(2024, 4, 2));
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_krit_ok->click();
    EXPECT_EQ(shown(), QStringList{"Nastavak izvođenja kreiranja isprave iz isprave?"});
    ASSERT_GE(f->lbox_proc->count(), 3);
    EXPECT_TRUE(f->lbox_proc->item(1)->text().endsWith("Isprava: TEM/15 ==> Issparav: TEM/20"));
    EXPECT_TRUE(
        f->lbox_proc->item(f->lbox_proc->count() - 1)->text().endsWith("Kreiranje završeno."));
    f->cmdb_proc_cancel->click();
  });
  gk_k_isp_isp::Form_Init("TEM", 15, QDate(2024, 3, 10));
  EXPECT_EQ(stored(), QStringList({"TEM/15:0", "TEM/16:0", "TEM/20:0"}));
  EXPECT_EQ(d->column("SELECT FPGP_KON FROM FPGP2024 WHERE FPGP_RBR = 20 ORDER BY FPGP_POZ"),
            QStringList({"1200", "7500"}));
}

// Renumbering refuses a number in use and gives the entry a free one.
TEST_P(GkEIs0Test, RenumberDialog) {
  Recordset& header = list("TEM", 15);
  onModal([this](QWidget* w) {
    auto* f = qobject_cast<gk_e_is93*>(w);
    ASSERT_NE(f, nullptr);
    f->tdbn_krit_new_rbr->setValue(16);
    f->cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList{"Isti redni broj isprave postoji!"});
    EXPECT_TRUE(f->isVisible());
    f->tdbn_krit_new_rbr->setValue(30);
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList({"Nastavak izvođenja promjene rednog broja isprave?",
                                    "Redni broj isprave 15 promjenjen je u 30"}));
  });
  gk_e_is93::Form_Init(header);
  EXPECT_EQ(stored(), QStringList({"TEM/16:0", "TEM/30:0"}));
  EXPECT_EQ(header.Fields("FZGP_RBR").Value().toInt(), 30);
}

INSTANTIATE_TEST_SUITE_P(Engines, GkEIs0Test, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
