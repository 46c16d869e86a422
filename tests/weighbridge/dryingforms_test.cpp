#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "dryingtest.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja0.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja2.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja3.h"

using uitest::onModal;

class DryingForms : public DryingTest {
 protected:
  void SetUp() override {
    DryingTest::SetUp();
    ctx().options.ShowStyle = 1;
  }

  // The editor opened by a key of the list, run by fill, then saved with Shift+F2.
  void editor(vaga_e_obrsusenja0* list, Qt::Key qtKey,
              const std::function<void(vaga_e_obrsusenja1*)>& fill) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrsusenja1*>(w);
      ASSERT_NE(f, nullptr);
      fill(f);
      if (!f->isVisible()) return;
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(f->isVisible()) << d->t.prompts().join("|").toStdString();
      if (f->isVisible()) f->done(0);
    });
    QTest::keyClick(list->TDBGrid1, qtKey);
  }
};

// A new settlement from a list filtered by goods 1: two notes loaded in the picker give
// 40000 kg at 15,50 %, the save stores header and rows and leaves the notes as they were;
// reopened in view the totals come back from the rows and nothing can change; the print
// stays off; the delete takes everything.
TEST_P(DryingForms, AddViewAndDelete) {
  note(1, 10000, 20.0);
  note(2, 30000, 14.0, 2.0, QStringLiteral("01/1/7"));
  const QStringList notesBefore = notesState();
  openList<vaga_e_obrsusenja0>(QStringLiteral("vaga_e_obrsusenja0"), [&](vaga_e_obrsusenja0* list) {
    EXPECT_EQ(list->windowTitle(), "EVIDENCIJA OBRAČUNA SUŠENJA...");
    EXPECT_FALSE(list->cmdb_isprava_print_obracun->isEnabled());
    typeInto(list, "tdbt_filter_art", "1");
    EXPECT_EQ(list->tdbt_filter_nart->text(), "Kukuruz vlažni");

    editor(list, Qt::Key_F9, [&](vaga_e_obrsusenja1* f) {
      EXPECT_EQ(f->windowTitle(), "Dodavanje...");
      EXPECT_EQ(f->tdbn_vagazobs_rbr->value().toInt(), 1);
      EXPECT_EQ(f->tdbt_vagazobs_iart->text(), "1");
      EXPECT_EQ(f->tdbt_vagazobs_uart->text(), "1");
      EXPECT_EQ(f->tdbt_vagazobs_nijed->text(), "Silos Sjever");
      EXPECT_FALSE(f->tdbt_vagazobs_ijed->isEnabled());
      typeInto(f, "tdbd_vagazobs_dat", "01.08.2024");
      typeInto(f, "tdbt_vagazobs_uart", "2");
      EXPECT_EQ(f->tdbt_vagazobs_nuart->text(), "Kukuruz suhi");
      f->TabOne1->setCurrentIndex(1);
      onModal([&](QWidget* w) {
        auto* picker = qobject_cast<vaga_e_obrsusenja3*>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->notes()->RecordCount(), 1);  // note 2 is in a purchase settlement
        picker->optb_status[2]->click();
        EXPECT_EQ(picker->notes()->RecordCount(), 2);
        picker->OznaciSve();
        QTest::keyClick(picker, Qt::Key_Escape);  // Esc hands the ticks back too
      });
      f->cmdb_poz_read->click();
      EXPECT_EQ(f->rows().RecordCount(), 2);
      EXPECT_EQ(f->tdbn_vagazobs_ukkol->value().toDouble(), 40000);
      EXPECT_DOUBLE_EQ(f->tdbn_vagazobs_ukvla->value().toDouble(), 15.5);
      EXPECT_EQ(f->tdbn_vagazobs_ukvla->text(), "15,50");
    });
    EXPECT_EQ(list->list().RecordCount(), 1);
    EXPECT_EQ(dryingRows(1), (QStringList{"1:1:2", "2:2:2"}));
    EXPECT_EQ(notesState(), notesBefore);

    // View: the totals again; row buttons off; the save key closes without writing.
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrsusenja1*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->windowTitle(), "Uvid...");
      EXPECT_EQ(f->tdbn_vagazobs_ukkol->value().toDouble(), 40000);
      EXPECT_DOUBLE_EQ(f->tdbn_vagazobs_ukvla->value().toDouble(), 15.5);
      EXPECT_EQ(f->tdbt_vagazobs_nuart->text(), "Kukuruz suhi");
      EXPECT_FALSE(f->cmdb_poz_add->isEnabled());
      EXPECT_FALSE(f->cmdb_poz_read->isEnabled());
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(f->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F3);
    EXPECT_EQ(d->column(QStringLiteral("SELECT VAGAZOBS_USR FROM VAGAZOBS2024")),
              QStringList{"admin"});

    // F5 opens nothing: no print of a drying settlement exists.
    const size_t shown = d->t.messages.size();
    QTest::keyClick(list->TDBGrid1, Qt::Key_F5);
    EXPECT_EQ(QApplication::activeModalWidget(), list);
    EXPECT_EQ(d->t.messages.size(), shown);

    d->t.answers.push_back(SyLibClsMsg::Yes);
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(d->t.prompts().back(), "Jeste li sigurni da želite obrisati ispravu?");
    EXPECT_EQ(d->rowCount("VAGAZOBS2024"), 0);
    EXPECT_EQ(d->rowCount("VAGAPOBS2024"), 0);
    EXPECT_EQ(list->list().RecordCount(), 0);
    EXPECT_EQ(notesState(), notesBefore);
  });
}

// The list shows kind 1 of the chosen unit; the goods filter matches the issued goods only, a
// code that does not exist leaves the list and is cleared on leaving; a locked settlement is
// refused for editing but can be viewed.
TEST_P(DryingForms, ListFiltersByIssuedGoodsAndRefusesLocked) {
  const auto stored = [this](int number, const char* kind, const char* issued,
                             const char* received) {
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO VAGAZOBS2024 (VAGAZOBS_JED, VAGAZOBS_ISP, VAGAZOBS_RBR, "
                       "VAGAZOBS_IART, VAGAZOBS_UART, VAGAZOBS_STA, VAGAZOBS_USR) VALUES ('01', ?, "
                       "?, ?, ?, 0, 'admin')"),
        {QLatin1String(kind), number, QLatin1String(issued), QLatin1String(received)}));
  };
  stored(1, "1", "1", "2");
  stored(2, "1", "2", "1");
  stored(3, "2", "1", "1");
  openList<vaga_e_obrsusenja0>(QStringLiteral("vaga_e_obrsusenja0"), [&](vaga_e_obrsusenja0* list) {
    const auto numbers = [list] {
      QStringList n;
      for (int i = 0; i < list->list().VisibleRowCount(); ++i)
        n << list->list().ValueAt(i, list->list().FieldIndex("VAGAZOBS_RBR")).toString();
      return n;
    };
    EXPECT_EQ(numbers(), (QStringList{"1", "2"}));
    typeInto(list, "tdbt_filter_art", "1");
    EXPECT_EQ(numbers(), QStringList{"1"});
    typeInto(list, "tdbt_filter_art", "1' OR '1'='1");
    EXPECT_EQ(list->tdbt_filter_nart->text(), "");
    EXPECT_EQ(numbers(), QStringList{"1"});
    list->tdbt_filter_art->setFocus();  // the reload after "1" took the focus to the grid
    list->TDBGrid1->setFocus();
    EXPECT_EQ(list->tdbt_filter_art->text(), "");

    list->PopUpMenu1_ItemClick(QStringLiteral("lock"));
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT VAGAZOBS_STA FROM VAGAZOBS2024 WHERE "
                                       "VAGAZOBS_RBR = 1"))
                  .toInt(),
              1);
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
    EXPECT_EQ(d->t.prompts().back(), "Operacija nije dozvoljena! Slog je zaključan.");
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrsusenja1*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->windowTitle(), "Uvid...");
      f->done(0);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F3);
  });
}

// "&Odustani" in the picker adds nothing; a row typed in the row editor counts in the totals and
// sets the change mark, so cancelling the editor asks first, and No drops everything.
TEST_P(DryingForms, RowTypedByHandAndCancelAsks) {
  note(1, 10000, 20.0);
  openList<vaga_e_obrsusenja0>(QStringLiteral("vaga_e_obrsusenja0"), [&](vaga_e_obrsusenja0* list) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrsusenja1*>(w);
      ASSERT_NE(f, nullptr);
      typeInto(f, "tdbt_vagazobs_iart", "1");
      onModal([&](QWidget* p) {
        auto* picker = qobject_cast<vaga_e_obrsusenja3*>(p);
        ASSERT_NE(picker, nullptr);
        picker->OznaciSve();
        picker->cmdb_odustani->click();
      });
      f->cmdb_poz_read->click();
      EXPECT_EQ(f->rows().RecordCount(), 0);
      onModal([&](QWidget* r) {
        auto* row = qobject_cast<vaga_e_obrsusenja2*>(r);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->windowTitle(), "Dodavanje...");
        EXPECT_EQ(row->tdbn_vagapobs_poz->value().toInt(), 1);
        typeInto(row, "tdbn_vagapobs_odvrbr", "7");
        typeInto(row, "tdbn_vagapobs_odvkol", "10000");
        typeInto(row, "tdbn_vagapobs_odvvla", "20");
        QTest::keyClick(row, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_FALSE(row->isVisible());
      });
      QTest::keyClick(f, Qt::Key_F9);
      ASSERT_EQ(f->rows().RecordCount(), 1);
      EXPECT_EQ(f->tdbn_vagazobs_ukkol->value().toDouble(), 10000);
      EXPECT_DOUBLE_EQ(f->tdbn_vagazobs_ukvla->value().toDouble(), 20);
      EXPECT_TRUE(f->chkb_update->isChecked());
      d->t.messages.clear();
      d->t.answers.push_back(SyLibClsMsg::No);
      QTest::keyClick(f, Qt::Key_Escape);
      EXPECT_EQ(d->t.prompts(),
                QStringList{"ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?"});
      EXPECT_FALSE(f->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(d->rowCount("VAGAZOBS2024"), 0);
    EXPECT_EQ(d->rowCount("VAGAPOBS2024"), 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, DryingForms, ::testing::ValuesIn(testProviders()), providerName);
