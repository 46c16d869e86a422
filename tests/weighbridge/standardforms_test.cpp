#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "core/currency.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/standards/standardtableform.h"
#include "weighbridge/forms/standards/vaga_e_dcij0.h"
#include "weighbridge/forms/standards/vaga_e_dcij1.h"
#include "weighbridge/forms/standards/vaga_e_dcij81.h"
#include "weighbridge/reckoning/vaga_dcij.h"
#include "weighbridgetest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// Unit 01 has a scale, so the register offers it.
class StandardForms : public WeighbridgeTest {
 protected:
  void SetUp() override {
    WeighbridgeTest::SetUp();
    ASSERT_TRUE(vaga_dcij::Tables(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) "
                               "VALUES ('01', '1', 'Ulaz')")));
  }
  QVariantMap stored() {
    return d->row(QStringLiteral("SELECT * FROM VAGADCIJ WHERE VAGADCIJ_ART = '1'"));
  }
};

// A table editor's rows, cell by cell as shown.
QStringList cells(StandardTableForm* form) {
  QStringList out;
  QAbstractItemModel* m = form->TDBGrid1->model();
  for (int r = 0; r < m->rowCount(); ++r)
    for (int c = 0; c < m->columnCount(); ++c) out << m->index(r, c).data().toString();
  return out;
}

// A new row of the editor with its cells typed in.
void addRow(StandardTableForm* form, const QStringList& values) {
  form->PopUpMenu1_ItemClick(QStringLiteral("add"));
  QAbstractItemModel* m = form->TDBGrid1->model();
  const int row = m->rowCount() - 1;
  // The first cell is being edited: typed like the user does, the others set as the grid does.
  uitest::type(values.value(0));
  key(Qt::Key_Return);
  // The cell editor hands its text to the grid from the event loop.
  QCoreApplication::processEvents();
  for (int c = 1; c < values.size(); ++c) m->setData(m->index(row, c), values[c]);
}

// A table editor opened from the standard; closed, it leaves the standard the active window,
// as the window manager does.
void openTable(QWidget* dlg, QPushButton* button) {
  button->click();
  EXPECT_TRUE(uitest::showActive(dlg));
}

StandardTableForm* tableForm(QWidget* w) {
  auto* form = qobject_cast<StandardTableForm*>(w);
  EXPECT_NE(form, nullptr);
  return form;
}

}  // namespace

TEST_P(StandardForms, StandardWithItsTablesAddedSavedAndReopened) {
  openList<vaga_e_dcij0>(QStringLiteral("vaga_e_dcij0"), [&](vaga_e_dcij0* list) {
    EXPECT_EQ(list->cbox_filter_jed->currentText(), QStringLiteral("01   - Silos Sjever"));
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<vaga_e_dcij1*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Dodavanje..."));
      EXPECT_EQ(dlg->tdbt_vagadcij_jed->text(), QStringLiteral("01"));
      EXPECT_EQ(dlg->lbl_otkcij->text(), QStringLiteral("Otkupna cijena (EUR/tona):"));
      // A new standard: settled on the quantity, with bonus and malus, for every property.
      for (int p = 0; p < vaga_standard::kFactorProperties; ++p) {
        EXPECT_EQ(dlg->cbox_umkic[p]->currentText(), QStringLiteral("Um.količinu"));
        EXPECT_TRUE(dlg->chkb_bonus[p]->isChecked() && dlg->chkb_malus[p]->isChecked());
      }
      typeInto(dlg, "tdbt_vagadcij_art", QStringLiteral("1"));
      EXPECT_EQ(dlg->tdbt_work_nart->text(), QStringLiteral("Kukuruz vlažni"));
      typeInto(dlg, "tdbn_vagadcij_ulkalo", QStringLiteral("1,5"));
      typeInto(dlg, "tdbn_vagadcij_defvla", QStringLiteral("100"));
      dlg->cbox_umkic[vaga_standard::VLA]->setCurrentIndex(1);
      dlg->chkb_bonus[vaga_standard::PRI]->setChecked(false);
      typeInto(dlg, "tdbn_vagadcij_otkcij", QStringLiteral("185,5"));

      // The drying steps typed 16 then 14, a cost with four decimals.
      onModal([&](QWidget* t) {
        StandardTableForm* form = tableForm(t);
        EXPECT_EQ(t->objectName(), QStringLiteral("vaga_e_dcij9"));
        addRow(form, {QStringLiteral("16"), QStringLiteral("10")});
        addRow(form, {QStringLiteral("14"), QStringLiteral("12,3456")});
        form->cmdb_uredu->click();
      });
      openTable(dlg, dlg->cmdb_vagadcij_defvlatrs);
      EXPECT_EQ(dlg->tdbt_vagadcij_defvlatrs->text(), QStringLiteral("14012346;16010000"));

      // The price table: a range with three bounds is refused, corrected it is packed.
      dlg->chkb_vagadcij_otkcijtabind->click();
      EXPECT_FALSE(dlg->tdbn_vagadcij_otkcij->isEnabled());
      onModal([&](QWidget* t) {
        StandardTableForm* form = tableForm(t);
        EXPECT_EQ(t->objectName(), QStringLiteral("vaga_e_dcij81"));
        EXPECT_EQ(form->TDBGrid1->model()->headerData(1, Qt::Horizontal).toString(),
                  QStringLiteral("Otk.cijena (EUR/tona)"));
        addRow(form, {QStringLiteral("10-12-14"), QStringLiteral("180")});
        key(Qt::Key_PageDown);
        EXPECT_TRUE(t->isVisible());
        QAbstractItemModel* m = form->TDBGrid1->model();
        m->setData(m->index(0, 0), QStringLiteral("10-12"));
        key(Qt::Key_PageDown);
        EXPECT_FALSE(t->isVisible());
      });
      openTable(dlg, dlg->cmdb_vagadcij_otkcijtabela);
      EXPECT_EQ(dlg->tdbt_vagadcij_otkcijtabela->text(), QStringLiteral("10-12     0000018000"));

      // A standard of 100 % would divide by zero in the settlement.
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_TRUE(dlg->isVisible());
      EXPECT_EQ(uitest::focused(), dlg->tdbn_def[vaga_standard::VLA]);
      typeInto(dlg, "tdbn_vagadcij_defvla", QStringLiteral("14"));
      key(Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(list->TDBGrid1->recordset()->Fields("VAGADART_NAZ").Value().toString(),
              QStringLiteral("Kukuruz vlažni"));

    // Opened again: the values as saved, the steps as stored; cancel leaves the text.
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<vaga_e_dcij1*>(w);
      ASSERT_NE(dlg, nullptr);
      EXPECT_FALSE(dlg->tdbt_vagadcij_art->isEnabled());
      EXPECT_EQ(dlg->cbox_umkic[vaga_standard::VLA]->currentText(), QStringLiteral("Um.cijenu"));
      EXPECT_FALSE(dlg->chkb_bonus[vaga_standard::PRI]->isChecked());
      EXPECT_TRUE(dlg->chkb_vagadcij_otkcijtabind->isChecked());
      EXPECT_EQ(dlg->tdbn_vagadcij_otkcij->toDouble(), 185.5);
      onModal([&](QWidget* t) {
        EXPECT_EQ(cells(tableForm(t)), (QStringList{"14", "12,346", "16", "10,000"}));
        tableForm(t)->PopUpMenu1_ItemClick(QStringLiteral("del"));
        key(Qt::Key_Escape);
      });
      openTable(dlg, dlg->cmdb_vagadcij_defvlatrs);
      EXPECT_EQ(dlg->tdbt_vagadcij_defvlatrs->text(), QStringLiteral("14012346;16010000"));
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
  });
  const QVariantMap row = stored();
  EXPECT_EQ(row.value("VAGADCIJ_JED").toString(), QStringLiteral("01"));
  EXPECT_FLOAT_EQ(row.value("VAGADCIJ_ULKALO").toFloat(), 1.5f);
  EXPECT_FLOAT_EQ(row.value("VAGADCIJ_DEFVLA").toFloat(), 14.0f);
  EXPECT_EQ(row.value("VAGADCIJ_DEFVLAUMKIC").toInt(), 2);
  EXPECT_EQ(row.value("VAGADCIJ_DEFPRIUMKIC").toInt(), 1);
  EXPECT_EQ(row.value("VAGADCIJ_DEFPRIBONUS").toInt(), 0);
  EXPECT_EQ(row.value("VAGADCIJ_DEFPRIMALUS").toInt(), 1);
  EXPECT_EQ(row.value("VAGADCIJ_OTKCIJTABIND").toInt(), 1);
  EXPECT_EQ(row.value("VAGADCIJ_DEFVLATRS").toString(), QStringLiteral("14012346;16010000"));
  EXPECT_EQ(row.value("VAGADCIJ_JMCIJ").toInt(), 2);
  const QStringList prompts = d->t.prompts();
  ASSERT_EQ(prompts.size(), 2);
  EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("Raspon vlage \"10-12-14\" nije ispravan")));
  EXPECT_EQ(prompts[1], QStringLiteral("Standard \"Vlaga (%)\" mora biti od 0 do manje od 100."));
}

// Goods "5" get the class table in 2023; the table keeps its layout, so 2024 shows it as
// classes again.
TEST_P(StandardForms, ClassTableOf2023ReadsAsClassesIn2024) {
  setYear(2023);
  openList<vaga_e_dcij0>(QStringLiteral("vaga_e_dcij0"), [&](vaga_e_dcij0* list) {
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<vaga_e_dcij1*>(w);
      ASSERT_NE(dlg, nullptr);
      typeInto(dlg, "tdbt_vagadcij_art", QStringLiteral("5"));
      dlg->chkb_vagadcij_otkcijtabind->click();
      onModal([&](QWidget* t) {
        EXPECT_EQ(t->objectName(), QStringLiteral("vaga_e_dcij81_2023"));
        addRow(tableForm(t),
               {QStringLiteral("1"), QStringLiteral("78"), QString(), QStringLiteral("150")});
        key(Qt::Key_PageDown);
      });
      openTable(dlg, dlg->cmdb_vagadcij_otkcijtabela);
      key(Qt::Key_PageDown);
      EXPECT_FALSE(dlg->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
  });
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT VAGADCIJ_OTKCIJTABELA FROM VAGADCIJ")).toString(),
            QStringLiteral("1    78   0    0000015000"));

  setYear(2024);
  openList<vaga_e_dcij0>(QStringLiteral("vaga_e_dcij0"), [&](vaga_e_dcij0* list) {
    onModal([&](QWidget* w) {
      auto* dlg = qobject_cast<vaga_e_dcij1*>(w);
      ASSERT_NE(dlg, nullptr);
      onModal([&](QWidget* t) {
        EXPECT_EQ(t->objectName(), QStringLiteral("vaga_e_dcij81_2023"));
        EXPECT_EQ(cells(tableForm(t)), (QStringList{"1", "78", "0", "150,00"}));
        key(Qt::Key_Escape);
      });
      openTable(dlg, dlg->cmdb_vagadcij_otkcijtabela);
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
  });
  EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join("|").toStdString();
}

// Prices written in kn/kg before 2023 are not taken as euro per tonne: the editor empties
// them, cancel keeps them, a save writes them again in the year's unit.
TEST_P(StandardForms, PricesOfTheOtherUnitAreWrittenAgain) {
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO VAGADCIJ (VAGADCIJ_JED, VAGADCIJ_ART, VAGADCIJ_DEFVLA, VAGADCIJ_OTKCIJ, "
      "VAGADCIJ_DEFVLATRS, VAGADCIJ_JMCIJ) VALUES ('01', '1', 14, 1.2, '14005500', 1)")));
  const auto edit = [&](bool save) {
    openList<vaga_e_dcij0>(QStringLiteral("vaga_e_dcij0"), [&](vaga_e_dcij0* list) {
      onModal([&](QWidget* w) {
        auto* dlg = qobject_cast<vaga_e_dcij1*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->tdbn_vagadcij_otkcij->toDouble(), 0);
        EXPECT_TRUE(dlg->tdbt_vagadcij_defvlatrs->text().isEmpty());
        EXPECT_EQ(dlg->tdbn_def[vaga_standard::VLA]->toDouble(), 14);
        if (!save) {
          key(Qt::Key_Escape);
          return;
        }
        typeInto(dlg, "tdbn_vagadcij_otkcij", QStringLiteral("160"));
        key(Qt::Key_PageDown);
        EXPECT_FALSE(dlg->isVisible());
      });
      QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
    });
  };
  edit(false);
  EXPECT_EQ(stored().value("VAGADCIJ_DEFVLATRS").toString(), QStringLiteral("14005500"));
  EXPECT_EQ(stored().value("VAGADCIJ_JMCIJ").toInt(), 1);
  edit(true);
  EXPECT_EQ(stored().value("VAGADCIJ_OTKCIJ").value<Currency>().toDouble(), 160);
  EXPECT_EQ(stored().value("VAGADCIJ_JMCIJ").toInt(), 2);
  EXPECT_EQ(d->t.prompts().size(), 2u);
  EXPECT_TRUE(d->t.prompts().first().startsWith(
      QStringLiteral("Cijene ovog standarda upisane su u kn/kg, a poslovna godina 2024 računa u "
                     "EUR/tona.")));
}

// The standards have a right of their own: a user whom it denies writing cannot save a
// standard, while the scales stay open to him.
TEST_P(StandardForms, TheStandardsRightIsTheirOwn) {
  ASSERT_TRUE(sy_table::Table003(db()));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_MOD, SUSRRWD_R, SUSRRWD_W, SUSRRWD_D) "
      "VALUES ('pero', '920835', 1, 0, 1)")));
  ctx().session.user.SUSR_TYP = 1;
  ctx().session.user.SUSR_LOG = QStringLiteral("pero");
  openList<vaga_e_dcij0>(QStringLiteral("vaga_e_dcij0"), [&](vaga_e_dcij0* list) {
    onModal([&](QWidget* dlg) {
      typeInto(dlg, "tdbt_vagadcij_art", QStringLiteral("1"));
      key(Qt::Key_PageDown);
      EXPECT_TRUE(dlg->isVisible());
      key(Qt::Key_Escape);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
  });
  ASSERT_EQ(d->t.prompts().size(), 1u);
  EXPECT_TRUE(d->t.prompts().first().endsWith(QStringLiteral(" nema pravo upisivanja!")));
  EXPECT_EQ(d->rowCount(QStringLiteral("VAGADCIJ")), 0);
  EXPECT_TRUE(sy_util::CheckPravoUpis(QStringLiteral("200100"), QString()));
}

// The price ranges are read in stored order, so moving a row moves its item; a move past
// either end does nothing.
TEST_P(StandardForms, PriceRowsMoveUpAndDown) {
  QLineEdit field(QStringLiteral("10-12     0000018000;12-14     0000017000"));
  onModal([&](QWidget* t) {
    StandardTableForm* form = tableForm(t);
    form->PopUpMenu1_ItemClick(QStringLiteral("up"));  // the first row stays first
    form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(1, 0));
    form->PopUpMenu1_ItemClick(QStringLiteral("up"));
    EXPECT_EQ(cells(form), (QStringList{"12-14", "170,00", "10-12", "180,00"}));
    // The moved row stays the current one: down takes it back, and no further.
    form->PopUpMenu1_ItemClick(QStringLiteral("down"));
    form->PopUpMenu1_ItemClick(QStringLiteral("down"));
    key(Qt::Key_PageDown);
  });
  EXPECT_TRUE(vaga_e_dcij81::Form_Init(&field));
  EXPECT_EQ(field.text(), QStringLiteral("10-12     0000018000;12-14     0000017000"));
}

INSTANTIATE_TEST_SUITE_P(Engines, StandardForms, ::testing::ValuesIn(testProviders()),
                         providerName);
