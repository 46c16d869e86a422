#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "company/recordset.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/registers/vaga_e_dart0.h"
#include "weighbridge/forms/registers/vaga_e_dist0.h"
#include "weighbridge/forms/registers/vaga_e_vage0.h"
#include "weighbridgetest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

using RegisterForms = WeighbridgeTest;

void choose(QWidget* dlg, const char* list, const char* text) {
  auto* c = child<QComboBox>(dlg, QLatin1String(list));
  c->setCurrentIndex(c->findText(QLatin1String(text)));
}

}  // namespace

TEST_P(RegisterForms, ScaleAddedSavedAndReopened) {
  ASSERT_TRUE(sy_table::Table832(db()));
  openList<vaga_e_vage0>(QStringLiteral("vaga_e_vage0"), [&](vaga_e_vage0* list) {
    // F9: every setting; a port that is neither "COMn" nor a device path is refused.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
      auto* port = child<QComboBox>(dlg, "cbox_vagadvag_comport");
      EXPECT_EQ(port->itemText(0), QStringLiteral("COM1"));
      EXPECT_GE(port->findText(QStringLiteral("COM16")), 0);
      typeInto(dlg, "tdbt_vagadvag_jed", QStringLiteral("01"));
      typeInto(dlg, "tdbt_vagadvag_sif", QStringLiteral("1"));
      typeInto(dlg, "tdbt_vagadvag_naz", QStringLiteral("Vaga ulaz"));
      child<QCheckBox>(dlg, "chkb_vagadvag_on")->setChecked(true);
      choose(dlg, "cbox_vagadvag_tip", "ZM510");
      port->lineEdit()->setText(QStringLiteral("ttyS9"));
      choose(dlg, "cbox_vagadvag_baudrate", "9600");
      choose(dlg, "cbox_vagadvag_databits", "7");
      choose(dlg, "cbox_vagadvag_parity", "Even");
      choose(dlg, "cbox_vagadvag_stopbits", "2");
      typeInto(dlg, "tdbn_vagadvag_lentxt", QStringLiteral("12"));
      typeInto(dlg, "tdbt_vagadvag_prefix", QStringLiteral("2"));
      typeInto(dlg, "tdbt_vagadvag_sufix", QStringLiteral("13,10"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_EQ(uitest::focused(), port);
      port->lineEdit()->setText(QStringLiteral("/dev/ttyUSB7"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);

    // A stored setting the lists do not offer is kept; unit and code are fixed.
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE VAGADVAG SET VAGADVAG_BAUDRATE = '1200'")));
    list->TDBGrid1->recordset()->Requery();
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Ispravak..."));
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_vagadvag_jed")->isEnabled());
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_vagadvag_sif")->isEnabled());
      EXPECT_EQ(child<QComboBox>(dlg, "cbox_vagadvag_comport")->currentText(),
                QStringLiteral("/dev/ttyUSB7"));
      EXPECT_EQ(child<QComboBox>(dlg, "cbox_vagadvag_parity")->currentText(),
                QStringLiteral("Even"));
      EXPECT_EQ(child<QComboBox>(dlg, "cbox_vagadvag_baudrate")->currentText(),
                QStringLiteral("1200"));
      EXPECT_EQ(child<TdbNumber>(dlg, "tdbn_vagadvag_lentxt")->toDouble(), 12);
      EXPECT_TRUE(child<QCheckBox>(dlg, "chkb_vagadvag_on")->isChecked());
      typeInto(dlg, "tdbt_vagadvag_naz", QStringLiteral("Vaga sjever"));
      key(Qt::Key_F2, Qt::ShiftModifier);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);

    // Shift+F9: a copy of the marked scale needs a unit and code of its own; typing the
    // taken ones shows that scale's name.
    onModal([&](QWidget* dlg) {
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_vagadvag_naz")->text(), QStringLiteral("Vaga sjever"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_vagadvag_jed")->text().isEmpty());
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_vagadvag_sif")->text().isEmpty());
      EXPECT_EQ(uitest::focused(), child<TdbText>(dlg, "tdbt_vagadvag_jed"));
      typeInto(dlg, "tdbt_vagadvag_jed", QStringLiteral("01"));
      typeInto(dlg, "tdbt_vagadvag_sif", QStringLiteral("1"));
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_vagadvag_naz")->text(), QStringLiteral("Vaga sjever"));
      typeInto(dlg, "tdbt_vagadvag_jed", QStringLiteral("02"));
      EXPECT_TRUE(child<TdbText>(dlg, "tdbt_vagadvag_naz")->text().isEmpty());
      typeInto(dlg, "tdbt_vagadvag_naz", QStringLiteral("Vaga jug"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9, Qt::ShiftModifier);

    // F8 on a scale that a weighing note names: told and kept.
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, "
                               "VAGADODV_RBR) VALUES ('01', '1', 1)")));
    d->t.answers = {SyLibClsMsg::Yes};
    Recordset* scales = list->TDBGrid1->recordset();
    ASSERT_TRUE(scales->MoveFirst());
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
  });
  EXPECT_EQ(
      d->column(QStringLiteral(
          "SELECT VAGADVAG_JED || '|' || VAGADVAG_NAZ || '|' || VAGADVAG_TIP || '|' || "
          "VAGADVAG_COMPORT || '|' || VAGADVAG_BAUDRATE || '|' || VAGADVAG_DATABITS || '|' || "
          "VAGADVAG_PARITY || '|' || VAGADVAG_STOPBITS || '|' || VAGADVAG_LENTXT || '|' || "
          "VAGADVAG_PREFIX || '|' || VAGADVAG_SUFIX || '|' || VAGADVAG_ON FROM VAGADVAG "
          "ORDER BY VAGADVAG_JED")),
      (QStringList{"01|Vaga sjever|ZM510|/dev/ttyUSB7|1200|7|Even|2|12|2|13,10|1",
                   "02|Vaga jug|ZM510|/dev/ttyUSB7|1200|7|Even|2|12|2|13,10|1"}));
  const QStringList prompts = d->t.prompts();
  ASSERT_EQ(prompts.size(), 4);
  EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("Serijski port \"ttyS9\" nije ispravan")));
  EXPECT_EQ(prompts[1], QStringLiteral("Šifra postoji u evidenciji!"));
  EXPECT_TRUE(prompts[3].startsWith(QStringLiteral("Šifra 1 se koristi u tabeli VAGADODV2024")))
      << prompts[3].toStdString();
}

// An inactive tax group is refused as soon as its field is left; the code is kept trimmed.
TEST_P(RegisterForms, GoodsAddedSavedAndReopened) {
  openList<vaga_e_dart0>(QStringLiteral("vaga_e_dart0"), [&](vaga_e_dart0* list) {
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 8);  // the goods a new table gets
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_vagadart_sif", QStringLiteral(" 9 "));
      typeInto(dlg, "tdbt_vagadart_naz", QStringLiteral("Zob"));
      typeInto(dlg, "tdbt_vagadart_jm", QStringLiteral("KG"));
      typeInto(dlg, "tdbt_vagadart_por", QStringLiteral("P05"));
      key(Qt::Key_Return);
      auto* tax = child<TdbText>(dlg, "tdbt_vagadart_por");
      EXPECT_TRUE(tax->text().isEmpty());
      EXPECT_EQ(uitest::focused(), tax);
      typeInto(dlg, "tdbt_vagadart_por", QStringLiteral("p13"));
      key(Qt::Key_Return);
      EXPECT_EQ(tax->text(), QStringLiteral("P13"));  // as the group is stored
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    onModal([&](QWidget* dlg) {
      EXPECT_FALSE(child<TdbText>(dlg, "tdbt_vagadart_sif")->isEnabled());
      EXPECT_EQ(child<TdbText>(dlg, "tdbt_vagadart_naz")->text(), QStringLiteral("Zob"));
      child<QCheckBox>(dlg, "chkb_vagadart_zito")->setChecked(true);
      key(Qt::Key_F2, Qt::ShiftModifier);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
  });
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Grupa poreza nije aktivna")});
  EXPECT_EQ(d->column(QStringLiteral("SELECT VAGADART_SIF || '|' || VAGADART_POR || '|' || "
                                     "VAGADART_JM || '|' || VAGADART_ZITO FROM VAGADART "
                                     "WHERE VAGADART_NAZ = 'Zob'")),
            QStringList{QStringLiteral("9|P13|KG|1")});
}

// A save that fails (the place was deleted meanwhile) is told and the dialog stays open.
TEST_P(RegisterForms, PlaceWhoseSaveFailsKeepsTheDialogOpen) {
  openList<vaga_e_dist0>(QStringLiteral("vaga_e_dist0"), [&](vaga_e_dist0* list) {
    onModal([&](QWidget* dlg) {
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      typeInto(dlg, "tdbt_vagadist_sif", QStringLiteral("C1"));
      typeInto(dlg, "tdbt_vagadist_naz", QStringLiteral("Ćelija 1"));
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    list->cmdb_sta_add->click();
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);

    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM VAGADIST")));
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_vagadist_naz", QStringLiteral("Ćelija jedan"));
      const size_t shown = d->t.messages.size();
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_EQ(d->t.messages.size(), shown + 1);
      key(Qt::Key_Escape);
    });
    list->cmdb_sta_edit->click();
  });
  EXPECT_EQ(d->t.prompts().first(), QStringLiteral("Šifra mjesta istovara mora biti popunjena!"));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("vaga_e_dist1")));
  EXPECT_EQ(d->rowCount(QStringLiteral("VAGADIST")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterForms, ::testing::ValuesIn(testProviders()),
                         providerName);
