#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "settlementtest.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"
#include "weighbridge/forms/blocks/vaga_i_obrotkupa_obrblok.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa0.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa1.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa2.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa3.h"

using uitest::onModal;

class SettlementForms : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    ctx().options.ShowStyle = 1;
  }

  // The editor opened by a key of the list, filled by fill and saved with Shift+F2.
  void editor(vaga_e_obrotkupa0* list, Qt::Key qtKey,
              const std::function<void(vaga_e_obrotkupa1*)>& fill, bool closes = true) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrotkupa1*>(w);
      ASSERT_NE(f, nullptr);
      fill(f);
      if (!f->isVisible()) return;
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_EQ(f->isVisible(), !closes) << d->t.prompts().join("|").toStdString();
      if (f->isVisible()) f->done(0);
    });
    QTest::keyClick(list->TDBGrid1, qtKey);
  }
};

// The road of a settlement through the list and the editor: the goods bring their standard,
// the picker offers the free notes of the owner, the save marks them; an edit that drops a
// row frees its note; a locked settlement is not edited; the delete frees the rest.
TEST_P(SettlementForms, AddEditLockAndDelete) {
  note(1, 10000);
  note(2, 5000, 16.0, 1.0);
  note(3, 8000, 15.0, 2.0, QStringLiteral("01/1/99"));
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* list) {
    EXPECT_EQ(list->windowTitle(), "EVIDENCIJA OBRAČUNA...");
    EXPECT_EQ(list->cbox_filter_jed->currentText(), "01   - Silos Sjever");
    EXPECT_EQ(list->TabOne1->tabText(1), "&IZLAZ");
    editor(list, Qt::Key_F9, [&](vaga_e_obrotkupa1* f) {
      EXPECT_EQ(f->windowTitle(), "Dodavanje...");
      EXPECT_EQ(f->tdbn_vagazobr_rbr->value().toInt(), 1);
      EXPECT_EQ(f->tdbt_vagazobr_isp->text(), "1");
      typeInto(f, "tdbd_vagazobr_dat", "01.08.2024");
      typeInto(f, "tdbt_vagazobr_art", "1");
      EXPECT_EQ(f->tdbt_vagazobr_nart->text(), "Kukuruz vlažni");
      EXPECT_EQ(f->tdbn_def[vaga_standard::VLA]->value().toDouble(), 14);
      EXPECT_TRUE(f->tdbn_def[vaga_standard::PRI]->isEnabled());
      EXPECT_FALSE(f->tdbn_def[vaga_standard::DEF]->isEnabled());
      typeInto(f, "tdbt_vagazobr_parvla", "100");
      EXPECT_EQ(f->tdbt_vagazobr_parisp->text(), "100");
      EXPECT_EQ(f->tdbt_vagazobr_parnvla->text(), "OPG Horvat");
      // A receiver that does not exist refuses the notes with the focus in its field.
      typeInto(f, "tdbt_vagazobr_parpri", "999");
      f->TabOne1->setCurrentIndex(1);
      d->t.messages.clear();
      f->cmdb_poz_read->click();
      EXPECT_EQ(d->t.prompts(), QStringList{"Šifra partnera ne postoji u matičnim podacima!"});
      EXPECT_EQ(uitest::focused(), uitest::child<QWidget>(f, "tdbt_vagazobr_parpri"));
      typeInto(f, "tdbt_vagazobr_parpri", "");
      f->TabOne1->setCurrentIndex(1);
      onModal([&](QWidget* w) {
        auto* picker = qobject_cast<vaga_e_obrotkupa3*>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->notes()->RecordCount(), 2);  // note 3 is another settlement's
        picker->OznaciSve();
        picker->cmdb_uredu->click();
      });
      f->cmdb_poz_read->click();
      EXPECT_EQ(f->rows().RecordCount(), 2);
      EXPECT_FALSE(f->changed());
    });
    EXPECT_EQ(markOf(1), "01/1/1");
    EXPECT_EQ(markOf(2), "01/1/1");
    EXPECT_EQ(markOf(3), "01/1/99");
    EXPECT_EQ(rowNotes(1), (QStringList{"1:1", "2:2"}));
    EXPECT_EQ(list->list().RecordCount(), 1);
    EXPECT_EQ(d->scalar(QStringLiteral("SELECT VAGAZOBR_UKNAT FROM VAGAZOBR2024")).toDouble(),
              15000);

    // F5: the settlement block of this one settlement.
    EXPECT_TRUE(list->cmdb_isprava_print_obracun->isEnabled());
    onModal([&](QWidget* w) {
      auto* block = qobject_cast<vaga_i_obrotkupa_obrblok*>(w);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(block->tdbn_krit_rbr_od->value().toInt(), 1);
      EXPECT_EQ(block->tdbn_krit_rbr_do->value().toInt(), 1);
      block->close();
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F5);

    // Edit: the first row goes, its note is freed.
    editor(list, Qt::Key_F4, [&](vaga_e_obrotkupa1* f) {
      EXPECT_EQ(f->windowTitle(), "Ispravak...");
      EXPECT_EQ(f->rows().RecordCount(), 2);
      f->rows().MoveFirst();
      d->t.answers.push_back(SyLibClsMsg::Yes);
      f->Stavka_Del();
      EXPECT_EQ(d->t.prompts().back(), "Jeste li sigurni da želite obrisati stavku?");
      EXPECT_TRUE(f->changed());
    });
    EXPECT_EQ(markOf(1), "");
    EXPECT_EQ(markOf(2), "01/1/1");
    EXPECT_EQ(rowNotes(1), QStringList{"1:2"});

    list->PopUpMenu1_ItemClick(QStringLiteral("lock"));
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
    EXPECT_EQ(d->t.prompts().back(), "Operacija nije dozvoljena! Slog je zaključan.");

    d->t.answers.push_back(SyLibClsMsg::Yes);
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(d->t.prompts().back(), "Jeste li sigurni da želite obrisati ispravu?");
    EXPECT_EQ(markOf(2), "");
    EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
    EXPECT_EQ(list->list().RecordCount(), 0);
  });
}

// A row typed by hand in the row editor: only the analyses the standard asks for, entry and
// exit shrinkage shown, no weighing note named; cancelling the editor afterwards asks before
// the change is dropped, and No drops it.
TEST_P(SettlementForms, RowTypedByHandAndCancelAsks) {
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* list) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrotkupa1*>(w);
      ASSERT_NE(f, nullptr);
      typeInto(f, "tdbt_vagazobr_art", "1");
      typeInto(f, "tdbn_vagazobr_ulkalo", "1");
      typeInto(f, "tdbn_vagazobr_izkalo", "0,5");
      // A header that cannot take a row refuses it with the focus in the field to mend.
      const QString number = f->tdbn_vagazobr_rbr->text();
      typeInto(f, "tdbn_vagazobr_rbr", "0");
      f->TabOne1->setCurrentIndex(1);
      d->t.messages.clear();
      QTest::keyClick(f, Qt::Key_F9);
      EXPECT_EQ(d->t.prompts(), QStringList{"Obvezan je ispravan unos rednog broja isprave."});
      EXPECT_EQ(f->TabOne1->currentIndex(), 0);
      EXPECT_EQ(uitest::focused(), f->tdbn_vagazobr_rbr);
      EXPECT_EQ(f->rows().RecordCount(), 0);
      typeInto(f, "tdbn_vagazobr_rbr", number);
      onModal([&](QWidget* w2) {
        auto* r = qobject_cast<vaga_e_obrotkupa2*>(w2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowTitle(), "Dodavanje...");
        EXPECT_EQ(r->tdbn_vagapobr_poz->value().toInt(), 1);
        EXPECT_TRUE(r->tdbn_odv[vaga_standard::VLA]->isEnabled());
        EXPECT_FALSE(r->tdbn_odv[vaga_standard::DEF]->isEnabled());
        EXPECT_FALSE(r->tdbn_vagapobr_otkcij->isVisible());
        typeInto(r, "tdbn_vagapobr_odvrbr", "7");
        typeInto(r, "tdbn_vagapobr_odvnat", "10000");
        EXPECT_EQ(r->tdbn_vagapobr_odvkal->value().toDouble(), 150);
        EXPECT_EQ(r->tdbn_vagapobr_odvobk->value().toDouble(), 9850);
        typeInto(r, "tdbn_vagapobr_odvvla", "15,5");
        QTest::keyClick(r, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_FALSE(r->isVisible());
      });
      QTest::keyClick(f, Qt::Key_F9);
      ASSERT_EQ(f->rows().RecordCount(), 1);
      f->rows().MoveFirst();
      EXPECT_EQ(f->rows().Fields(QStringLiteral("VAGAPOBR_ODVRBR")).Value().toInt(), 7);
      EXPECT_FLOAT_EQ(f->rows().Fields(QStringLiteral("VAGAPOBR_ODVVLA")).Value().toFloat(), 15.5f);
      EXPECT_TRUE(f->rows().Fields(QStringLiteral("VAGAPOBR_ODVJED")).Value().toString().isEmpty());
      EXPECT_TRUE(f->changed());
      d->t.messages.clear();
      d->t.answers.push_back(SyLibClsMsg::No);
      QTest::keyClick(f, Qt::Key_Escape);
      ASSERT_EQ(d->t.prompts().size(), 1u);
      EXPECT_EQ(d->t.prompts().back(),
                "ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?");
      EXPECT_FALSE(f->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    EXPECT_EQ(d->rowCount("VAGAZOBR2024"), 0);
  });
}

// A note chosen in the row editor's lookup is named by the row, so the save marks it.
TEST_P(SettlementForms, NoteChosenInTheRowEditorIsMarked) {
  note(1, 10000, 15.0, 2.0);
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* list) {
    editor(list, Qt::Key_F9, [&](vaga_e_obrotkupa1* f) {
      typeInto(f, "tdbd_vagazobr_dat", "01.08.2024");
      typeInto(f, "tdbt_vagazobr_art", "1");
      typeInto(f, "tdbt_vagazobr_parvla", "100");
      onModal([&](QWidget* w) {
        auto* r = qobject_cast<vaga_e_obrotkupa2*>(w);
        ASSERT_NE(r, nullptr);
        onModal([](QWidget*) {
          sy_brsif* b = sy_brsif::Current();
          ASSERT_NE(b, nullptr);
          b->TDBGrid1->setFocus();
          b->TDBGrid1->setCurrentIndex(b->TDBGrid1->model()->index(0, 0));
          uitest::key(Qt::Key_Return);
        });
        r->tdbn_vagapobr_odvrbr->setFocus();
        uitest::key(Qt::Key_Return);
        ASSERT_TRUE(uitest::showActive(r));
        EXPECT_EQ(r->tdbn_vagapobr_odvrbr->value().toInt(), 1);
        EXPECT_EQ(r->tdbn_vagapobr_odvnat->value().toDouble(), 10000);
        QTest::keyClick(r, Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_FALSE(r->isVisible());
      });
      QTest::keyClick(f, Qt::Key_F9);
      ASSERT_EQ(f->rows().RecordCount(), 1);
    });
    EXPECT_EQ(markOf(1), "01/1/1");
    EXPECT_EQ(rowNotes(1), QStringList{"1:1"});
  });
}

// The goods filter lists the settlements of the goods typed; a code not found is erased when
// the field is left and the list keeps what it showed. The tab "&IZLAZ" lists kind 2.
TEST_P(SettlementForms, GoodsFilterAndTabs) {
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO VAGAZOBR2024 (VAGAZOBR_JED, VAGAZOBR_ISP, VAGAZOBR_RBR, VAGAZOBR_ART, "
      "VAGAZOBR_STA) VALUES ('01', '1', 1, '1', 0), ('01', '1', 2, '2', 0), "
      "('01', '2', 1, '1', 0)")));
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* list) {
    EXPECT_EQ(list->list().RecordCount(), 2);
    typeInto(list, "tdbt_filter_art", "2");
    EXPECT_EQ(list->list().RecordCount(), 1);
    EXPECT_EQ(list->list().Fields(QStringLiteral("VAGAZOBR_RBR")).Value().toInt(), 2);
    EXPECT_FALSE(list->tdbt_filter_nart->text().isEmpty());
    typeInto(list, "tdbt_filter_art", "99");
    list->TDBGrid1->setFocus();
    EXPECT_EQ(list->tdbt_filter_art->text(), "");
    EXPECT_EQ(list->list().RecordCount(), 1);
    // A new settlement proposes the last number plus one; a typed number that exists is
    // refused when the field is left.
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrotkupa1*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->tdbn_vagazobr_rbr->value().toInt(), 3);
      d->t.messages.clear();
      typeInto(f, "tdbn_vagazobr_rbr", "1");
      f->tdbd_vagazobr_dat->setFocus();
      EXPECT_EQ(d->t.prompts(), QStringList{"Broj isprave postoji."});
      EXPECT_EQ(f->tdbn_vagazobr_rbr->value().toInt(), 3);
      f->done(0);
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F9);
    list->TabOne1->setCurrentIndex(1);
    EXPECT_EQ(list->list().RecordCount(), 1);
    EXPECT_EQ(list->list().Fields(QStringLiteral("VAGAZOBR_ISP")).Value().toString(), "2");
  });
}

// The calculation page of a settlement whose average moisture lies above the drying table
// charges no drying cost and asks nothing.
TEST_P(SettlementForms, CalculationPageAboveTheDryingTable) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE VAGADCIJ SET VAGADCIJ_DEFVLATRS = '14005500;16010000', "
                             "VAGADCIJ_OTKCIJ = 200")));
  note(1, 10000, 21.0);
  Recordset list;
  openSettlements(list);
  vaga_obr::Record h = header(1);
  auto rows = vaga_obr::TmpRs991();
  ASSERT_EQ(load(h, *rows), 1);
  ASSERT_TRUE(save(h, *rows, list));
  EXPECT_DOUBLE_EQ(
      d->scalar(QStringLiteral("SELECT VAGAZOBR_STDTROSUS FROM VAGAZOBR2024")).toDouble(), 0);
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* l) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_obrotkupa1*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(f->cmdb_vagazobr_defvlatrs->isVisibleTo(f));
      d->t.messages.clear();
      f->TabOne1->setCurrentIndex(2);
      EXPECT_TRUE(d->t.prompts().isEmpty()) << d->t.prompts().join("|").toStdString();
      // A VAT code typed on the page shows its rate.
      auto* rate = uitest::child<TdbNumber>(f, QStringLiteral("tdbn_vagazobr_raspdvsto"));
      EXPECT_EQ(rate->value().toDouble(), 13);
      typeInto(f, "tdbt_obracun_nr_pdvsif", "P05");
      EXPECT_EQ(rate->value().toDouble(), 5);
      // Viewing: the row buttons are off and the save key closes without writing.
      EXPECT_FALSE(f->cmdb_poz_add->isEnabled());
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(f->isVisible());
    });
    QTest::keyClick(l->TDBGrid1, Qt::Key_F3);
  });
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT VAGAZOBR_RASPDVSIF FROM VAGAZOBR2024")).toString().trimmed(),
      "P13");
}

// The procurement document is written from the list only with the list's write right; the
// form gets the settlement's key and owner.
TEST_P(SettlementForms, ProcurementDocumentNeedsWriteRight) {
  ASSERT_TRUE(sy_table::Table003(db()));
  ASSERT_TRUE(d->exec(
      QStringLiteral(
          "INSERT INTO VAGAZOBR2024 (VAGAZOBR_JED, VAGAZOBR_ISP, VAGAZOBR_RBR, VAGAZOBR_DAT, "
          "VAGAZOBR_PARVLA, VAGAZOBR_STA) VALUES ('01', '1', 7, ?, '100', 0)"),
      {QDateTime(QDate(2024, 8, 1), QTime(0, 0))}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_MOD, SUSRRWD_R, SUSRRWD_W, SUSRRWD_D) "
      "VALUES ('pero', '920833', 1, 0, 0)")));
  auto opened = std::make_shared<QList<QVariantList>>();
  FormRegistry::Current().Add(QStringLiteral("vaga_k_obrotkupa_kal"),
                              [opened](const QVariantList& args) {
                                opened->append(args);
                                return QVariant(true);
                              });
  SessionUser& u = ctx().session.user;
  u.SUSR_TYP = 1;
  u.SUSR_LOG = QStringLiteral("pero");
  openList<vaga_e_obrotkupa0>(QStringLiteral("vaga_e_obrotkupa0"), [&](vaga_e_obrotkupa0* list) {
    ASSERT_EQ(list->list().RecordCount(), 1);
    list->cmdb_isprava_create_kal->click();
    EXPECT_TRUE(opened->isEmpty());
    EXPECT_TRUE(d->t.prompts().join('|').contains(QStringLiteral("nema pravo")))
        << d->t.prompts().join('|').toStdString();
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE SUSRRWD SET SUSRRWD_W = 1")));
    list->cmdb_isprava_create_kal->click();
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(opened->first().size(), 4);
    EXPECT_EQ(opened->first().value(2).toInt(), 7);
    EXPECT_EQ(opened->first().value(3).toString(), "100");
  });
}

INSTANTIATE_TEST_SUITE_P(Engines, SettlementForms, ::testing::ValuesIn(testProviders()),
                         providerName);
