#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>

#include "../report/reporttools.h"
#include "company/recordset.h"
#include "core/sy_util_ini.h"
#include "notestest.h"
#include "report/reportoutput.h"
#include "ui/sy_rtf.h"
#include "ui/sygrid.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/notes/notegriddelegate.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"
#include "weighbridge/forms/notes/vaga_e_odvage1.h"
#include "weighbridge/forms/notes/vaga_e_odvage4.h"
#include "weighbridge/forms/notes/vaga_e_odvage9.h"
#include "weighbridge/forms/notes/vaga_i_odvage_vagarinka.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// The style a cell of the notes grid is drawn with.
struct CellProbe : NoteGridDelegate {
  using NoteGridDelegate::NoteGridDelegate;
  QStyleOptionViewItem style(const QModelIndex& index) const {
    QStyleOptionViewItem o;
    initStyleOption(&o, index);
    return o;
  }
};

class NoteForms : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    ctx().options.ShowStyle = 1;
  }

  // The ticket of the numbers from..to of scale 01/1 built in its window, as PDF text.
  QString ticketText(int from, int to, int copies = 0) {
    vaga_i_odvage_vagarinka w(QStringLiteral("01"), QStringLiteral("1"), from, to);
    w.show();
    if (copies) w.tdbn_krit_bkopija->setValue(copies);
    w.cmdb_uredu->click();
    if (w.doc.pageCount() == 0) return QString();
    const QString pdf = d->t.path(QStringLiteral("ticket.pdf"));
    sy_util::ReportToPdfPath(w, pdf);
    return pdfText(pdf);
  }

  // The header form opened by a key of the list, filled by fill and saved with Shift+F2.
  void header(vaga_e_odvage0* list, int qtKey, Qt::KeyboardModifiers mods,
              const std::function<void(vaga_e_odvage1*)>& fill) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_odvage1*>(w);
      ASSERT_NE(f, nullptr);
      fill(f);
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(f->isVisible()) << d->t.prompts().join("|").toStdString();
      if (f->isVisible()) f->reject();
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key(qtKey), mods);
  }
};

// The road of a note through the list: added in the header form (the goods' standard opens
// moisture and impurities only), weighed by the administrator's correction, locked; then
// edit and delete are refused and the ticket prints what the note holds.
TEST_P(NoteForms, NoteAddedCorrectedLockedAndPrinted) {
  ASSERT_TRUE(
      d->exec("INSERT INTO DOBR (DOBR_SIF, DOBR_HRTF, DOBR_HRTFW, DOBR_HRTFH) VALUES "
              "('VAGAODV', ?, 9000, 700)",
              {sy_rtf::Write(sy_rtf::FromPlainText(QStringLiteral("Silos Sjever d.o.o."),
                                                   sy_rtf::CharFormat{}))}));
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    EXPECT_EQ(list->cbox_filter_vaga->count(), 3);
    EXPECT_EQ(list->cbox_filter_vaga->currentText(), "01  /1   - Ulazna vaga");
    EXPECT_TRUE(list->cmdb_isprava_odvaga1->isEnabled());
    header(list, Qt::Key_F9, Qt::NoModifier, [&](vaga_e_odvage1* f) {
      EXPECT_EQ(f->windowTitle(), "Dodavanje nove odvage...");
      EXPECT_EQ(uitest::focused(), f->tdbt_vagadodv_art);
      EXPECT_EQ(f->tdbn_vagadodv_rbr->value().toInt(), 1);
      EXPECT_EQ(f->tdbt_vagadodv_jed->text(), "01");
      EXPECT_FALSE(f->tdbt_vagadodv_nap->isVisible());
      EXPECT_TRUE(f->tdbn_vagadodv_odv1izn->isReadOnly());
      typeInto(f, "tdbd_vagadodv_dat", "03.07.2024");
      typeInto(f, "tdbt_vagadodv_art", "1");
      EXPECT_EQ(f->tdbt_vagadodv_nart->text(), "Kukuruz vlažni");
      EXPECT_TRUE(f->tdbn_analysis[vaga_standard::VLA]->isEnabled());
      EXPECT_TRUE(f->tdbn_analysis[vaga_standard::PRI]->isEnabled());
      EXPECT_FALSE(f->tdbn_analysis[vaga_standard::DEF]->isEnabled());
      typeInto(f, "tdbt_vagadodv_parvla", "100");
      EXPECT_EQ(f->tdbt_vagadodv_parisp->text(), "100");
      typeInto(f, "tdbt_vagadodv_parpri", "200");
      EXPECT_EQ(f->tdbt_vagadodv_parnpri->text(), "Žitopromet d.o.o.");
      // "-" takes the owner.
      typeInto(f, "tdbt_vagadodv_partra", "-");
      key(Qt::Key_Return);
      EXPECT_EQ(f->tdbt_vagadodv_partra->text(), "100");
      typeInto(f, "tdbt_vagadodv_reg1tra", "OS-123-AB");
      typeInto(f, "tdbt_vagadodv_voztra", "Ivan Horvat");
      typeInto(f, "tdbn_vagadodv_anavla", "14,5");
      // The trailer is required too.
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      ASSERT_EQ(d->t.prompts().size(), 1u);
      EXPECT_EQ(d->t.prompts().back(), "Obvezan je unos registarskog broja prikolice.");
      EXPECT_EQ(uitest::focused(), f->tdbt_vagadodv_reg2tra);
      typeInto(f, "tdbt_vagadodv_reg2tra", "OS-456-CD");
    });
    QVariantMap row = note(1);
    EXPECT_EQ(row["VAGADODV_PARTRA"].toString(), "100");
    EXPECT_EQ(row["VAGADODV_ROD"].toString(), QString::number(QDate::currentDate().year()));
    EXPECT_FLOAT_EQ(row["VAGADODV_ANAVLA"].toFloat(), 14.5f);
    EXPECT_FALSE(row["VAGADODV_ANAPRI"].isValid());
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 1);

    // The correction types both weighings; the net weight follows.
    header(list, Qt::Key_F4, Qt::ShiftModifier, [&](vaga_e_odvage1* f) {
      EXPECT_FALSE(f->tdbn_vagadodv_odv1izn->isReadOnly());
      typeInto(f, "tdbn_vagadodv_odv1izn", "24560");
      key(Qt::Key_Return);
      typeInto(f, "tdbn_vagadodv_odv2izn", "10120");
      key(Qt::Key_Return);
      EXPECT_EQ(f->tdbn_vagadodv_odvneto->value().toDouble(), 14440);
      typeInto(f, "tdbn_vagadodv_anapri", "2");
    });
    row = note(1);
    EXPECT_EQ(row["VAGADODV_ODV1IZN"].toDouble(), 24560);
    EXPECT_EQ(row["VAGADODV_ODVNETO"].toDouble(), 14440);
    EXPECT_FLOAT_EQ(row["VAGADODV_ANAPRI"].toFloat(), 2.0f);

    CellProbe probe(list->TDBGrid1);
    QAbstractItemModel* model = list->TDBGrid1->model();
    list->PopUpMenu1_ItemClick(QStringLiteral("lock"));
    EXPECT_EQ(note(1)["VAGADODV_STA"].toInt(), 1);
    // The row shows it at once: its lamp comes into view.
    EXPECT_EQ(probe.style(model->index(0, 13)).text, "zatvoreno");
    EXPECT_TRUE(list->TDBGrid1->viewport()->rect().contains(
        list->TDBGrid1->visualRect(model->index(0, 13)).center()));
    d->t.messages.clear();
    QTest::keyClick(list->TDBGrid1, Qt::Key_F4);
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(d->t.prompts(), QStringList(2, "Operacija nije dozvoljena! Slog je zaključan."));
    // The locked tab holds it, the open one not.
    list->TabOne1->setCurrentIndex(1);
    EXPECT_EQ(list->notes().RecordCount(), 1);
    // The lock as a lamp and its word; a truck that left heavier is drawn in blue.
    EXPECT_EQ(probe.style(model->index(0, 13)).text, "zatvoreno");
    EXPECT_NE(probe.style(model->index(0, 0)).palette.color(QPalette::Text), QColor(Qt::blue));
    ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_ODV2IZN = 30000"));
    list->Refresh();
    EXPECT_EQ(probe.style(model->index(0, 0)).palette.color(QPalette::Text), QColor(Qt::blue));
    ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_ODV2IZN = 10120"));
    list->TabOne1->setCurrentIndex(0);
    EXPECT_EQ(list->notes().RecordCount(), 0);
  });
  EXPECT_EQ(auditLines(), QStringList({"VAGAODV:01/1/1 - dodavanje (Dodaj [F9])",
                                       "VAGAODV:01/1/1 - ispravak (Ispravi [F4])"}));

  const QString text = ticketText(1, 1);
  for (const char* expected : {"Silos Sjever d.o.o.",
                               "VAGARSKI LIST broj: 01/1/1/2024",
                               "ODVAGE",
                               "000001",
                               "24560 kg",
                               "10120 kg",
                               "14440 kg",
                               "1. VAGANJE",
                               "NETO",
                               "Vlaga",
                               "Primjesa",
                               "14,50%",
                               "2,00%",
                               "Mjesto:",
                               "Osijek",
                               "1.Kukuruz vlažni, Rod:",
                               "Vlasnik:",
                               "100.OPG Horvat",
                               "Vukovarska 1, 31000 Osijek",
                               "OIB: 12345678901",
                               "Primatelj:",
                               "200.Žitopromet d.o.o.",
                               "Isporučitelj:",
                               "Prijevoznik:",
                               "Vozač:",
                               "Ivan Horvat",
                               "potpis vozača",
                               "Stranica: 1/1",
                               "OS-123-AB, OS-456-CD"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  EXPECT_FALSE(text.contains("Defekt"));
  // Weighings typed without their dates print no time of day.
  EXPECT_FALSE(text.contains("00:00:00"));
}

// Delete asks first: No keeps the note and writes nothing, Yes deletes it with its audit line.
TEST_P(NoteForms, DeleteAsksFirst) {
  Recordset notes;
  openNotes(notes);
  add(notes);
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    ASSERT_EQ(list->notes().RecordCount(), 1);
    d->t.answers = {SyLibClsMsg::No};
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(d->t.prompts(), QStringList{"Jeste li sigurni da želite obrisati ispravu?"});
    EXPECT_EQ(d->rowCount("VAGADODV2024"), 1);
    d->t.answers = {SyLibClsMsg::Yes};
    QTest::keyClick(list->TDBGrid1, Qt::Key_F8);
    EXPECT_EQ(d->rowCount("VAGADODV2024"), 0);
    EXPECT_EQ(list->TDBGrid1->model()->rowCount(), 0);
  });
  EXPECT_EQ(auditLines(), QStringList({"VAGAODV:01/1/1 - dodavanje (Dodaj [F9])",
                                       "VAGAODV:01/1/1 - brisanje (Obriši [F8])"}));
}

// View shows the note with OK disabled; Shift+F2 only closes it and nothing is written.
TEST_P(NoteForms, ViewOnlyCloses) {
  Recordset notes;
  openNotes(notes);
  add(notes);
  const QString stamp = note(1)["VAGADODV_TIMESTAMP"].toString();
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_e_odvage1*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->windowTitle(), "Uvid u odvagu...");
      EXPECT_FALSE(f->cmdb_uredu->isEnabled());
      EXPECT_FALSE(f->tdbn_vagadodv_rbr->isEnabled());
      EXPECT_EQ(f->tdbt_vagadodv_voztra->text(), "Ivan Horvat");
      EXPECT_TRUE(f->tdbn_analysis[vaga_standard::PRI]->text().isEmpty());
      typeInto(f, "tdbt_vagadodv_voztra", "Netko drugi");
      QTest::keyClick(f, Qt::Key_F2, Qt::ShiftModifier);
      EXPECT_FALSE(f->isVisible());
    });
    QTest::keyClick(list->TDBGrid1, Qt::Key_F3);
  });
  EXPECT_EQ(note(1)["VAGADODV_VOZTRA"].toString(), "Ivan Horvat");
  EXPECT_EQ(note(1)["VAGADODV_TIMESTAMP"].toString(), stamp);
  EXPECT_EQ(auditLines().size(), 1);
}

// The toolbar's filter shows the grid's filter row, whose texts narrow the notes; switched off,
// every note shows again. A heading sorts the notes by its field.
TEST_P(NoteForms, FilterRowAndHeadingSort) {
  Recordset notes;
  openNotes(notes);
  for (const char* plate : {"OS-123-AB", "VU-777-ZZ", "OS-999-CC"}) {
    vaga_odv::Record n = noteHeader();
    n.insert("VAGADODV_REG1TRA", plate);
    add(notes, n);
  }
  openList<vaga_e_odvage0>(QStringLiteral("vaga_e_odvage0"), [&](vaga_e_odvage0* list) {
    ASSERT_EQ(list->notes().RecordCount(), 3);
    QAction* filter = list->Toolbar1->findChild<QAction*>("tbfilter_off");
    ASSERT_NE(filter, nullptr);
    filter->trigger();
    EXPECT_EQ(filter->objectName(), "tbfilter_on");
    ASSERT_TRUE(list->TDBGrid1->filterBar());
    QLineEdit* plateFilter = list->TDBGrid1->filterEditor(9);
    ASSERT_NE(plateFilter, nullptr);
    plateFilter->setFocus();
    uitest::type("OS");
    EXPECT_EQ(list->notes().RecordCount(), 2);
    filter->trigger();
    EXPECT_EQ(filter->objectName(), "tbfilter_off");
    EXPECT_FALSE(list->TDBGrid1->filterBar());
    EXPECT_EQ(list->notes().RecordCount(), 3);
    // A heading click sorts ascending, a second one descending.
    const auto plates = [list] {
      QStringList l;
      for (int r = 0; r < 3; ++r) l << list->TDBGrid1->model()->index(r, 9).data().toString();
      return l;
    };
    list->SortBy(9);
    EXPECT_EQ(plates(), QStringList({"OS-123-AB", "OS-999-CC", "VU-777-ZZ"}));
    list->SortBy(9);
    EXPECT_EQ(plates(), QStringList({"VU-777-ZZ", "OS-999-CC", "OS-123-AB"}));
  });
}

// The ticket's own refusals, a page per note, and the sender left out for profile 70.
TEST_P(NoteForms, TicketRangeAndProfile) {
  Recordset list;
  openNotes(list);
  for (int i = 0; i < 3; ++i) add(list);
  d->t.messages.clear();
  EXPECT_TRUE(ticketText(0, 0).isEmpty());
  EXPECT_TRUE(ticketText(3, 2).isEmpty());
  EXPECT_TRUE(ticketText(7, 9).isEmpty());
  EXPECT_EQ(d->t.prompts(), QStringList({"Redni broj isprave mora biti popunjen!",
                                         "Redni broj isprave mora biti popunjen!",
                                         "Nema slogova za zadane uvjete."}));
  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_ANAHEK = 76 WHERE VAGADODV_RBR = 1"));
  const QString three = ticketText(1, 3);
  EXPECT_TRUE(three.contains("Hektolitarsk")) << three;  // wraps in its tenth of the width
  EXPECT_TRUE(three.contains("76,00kg/hl"));
  EXPECT_EQ(pdfPageCount(d->t.path("ticket.pdf")), 3);
  EXPECT_EQ(three.count("Stranica: 1/1"), 3);
  EXPECT_TRUE(three.contains("Isporučitelj:"));
  EXPECT_FALSE(three.contains("Tiskano: "));
  // Profile 70 leaves the sender out; the print time in the page foot and a changed number of
  // copies kept in the workstation options.
  ctx().session.settings.DCFG_KOR = 70;
  ctx().options.Ispis_DatumListe = 1;
  const QString one = ticketText(2, 2, 2);
  EXPECT_FALSE(one.contains("Isporučitelj:"));
  EXPECT_TRUE(one.contains("Tiskano: " + QDate::currentDate().toString("dd.MM.yyyy"))) << one;
  EXPECT_EQ(ctx().options.Srn_BKopija, 2);
  EXPECT_EQ(sy_util::ReadIni("OPTIONS", "SRN_BKOPIJA", d->t.path("Options.dat")), "2");
}

// The analysis dialog writes its five values into the note it was opened on, locked or not,
// and keeps the other five; a settled note is refused.
TEST_P(NoteForms, AnalysisDialogWritesFiveValues) {
  Recordset list;
  openNotes(list);
  add(list);
  add(list);
  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_STA = 1, VAGADODV_ANAHEK = 76"));
  list.Requery();
  list.MoveFirst();
  onModal([&](QWidget* w) {
    auto* a = qobject_cast<vaga_e_odvage4*>(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "Analiza...");
    EXPECT_TRUE(a->lbl_note->text().contains("Ivan Horvat"));
    EXPECT_EQ(uitest::focused(), a->tdbn_vagadodv_anavla);
    typeInto(a, "tdbn_vagadodv_anavla", "16,1");
    typeInto(a, "tdbn_vagadodv_analom", "0");
    list.MoveLast();
    QTest::keyClick(a, Qt::Key_F2, Qt::ShiftModifier);
  });
  vaga_e_odvage4 dlg;
  EXPECT_TRUE(dlg.Isprava_Analiza(list));
  const QVariantMap one = note(1), two = note(2);
  EXPECT_FLOAT_EQ(one["VAGADODV_ANAVLA"].toFloat(), 16.1f);
  EXPECT_TRUE(one["VAGADODV_ANALOM"].isValid());
  EXPECT_EQ(one["VAGADODV_ANALOM"].toDouble(), 0);
  EXPECT_FALSE(one["VAGADODV_ANADEF"].isValid());
  EXPECT_EQ(one["VAGADODV_ANAHEK"].toDouble(), 76);
  EXPECT_FLOAT_EQ(two["VAGADODV_ANAVLA"].toFloat(), 14.5f);
  EXPECT_EQ(auditLines().last(), "VAGAODV:01/1/1 - analiza");

  ASSERT_TRUE(d->exec("UPDATE VAGADODV2024 SET VAGADODV_OBRACUN = '01/1/3'"));
  list.Requery();
  d->t.messages.clear();
  onModal([&](QWidget* w) {
    typeInto(w, "tdbn_vagadodv_anavla", "9");
    QTest::keyClick(w, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_TRUE(w->isVisible());
    qobject_cast<QDialog*>(w)->reject();
  });
  vaga_e_odvage4 refused;
  EXPECT_FALSE(refused.Isprava_Analiza(list));
  EXPECT_EQ(
      d->t.prompts(),
      QStringList{"Operacija nije dozvoljena! Odvaga je obuhvaćena obračunom otkupa 01/1/3."});
  EXPECT_EQ(note(2)["VAGADODV_ANAVLA"].toFloat(), 14.5f);
}

// The correction dialog writes the work order into its row, cut to 20 characters.
TEST_P(NoteForms, WorkOrderCorrectionCutsTo20) {
  ASSERT_TRUE(sy_table::Table261(db()));
  ASSERT_TRUE(
      d->exec("INSERT INTO SETSPR2024 (SETSPR_JED, SETSPR_ISP, SETSPR_RBR, SETSPR_DAT, SETSPR_SRN) "
              "VALUES ('01', 'SP', 1, ?, 'RN-1'), ('01', 'SP', 2, ?, 'RN-2')",
              {QDate(2024, 5, 2), QDate(2024, 5, 2)}));
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM SETSPR2024 ORDER BY SETSPR_RBR", db()));
  onModal([&](QWidget* w) {
    EXPECT_EQ(child<QLineEdit>(w, "tdbt_setspr_srn")->text(), "RN-1");
    typeInto(w, "tdbt_setspr_srn", "RN-2024-000123-SERVIS-X");
    QTest::keyClick(w, Qt::Key_PageDown);
  });
  vaga_e_odvage9 dlg;
  EXPECT_TRUE(dlg.Isprava_Shift_Edit(rs));
  EXPECT_EQ(d->column("SELECT SETSPR_SRN FROM SETSPR2024 ORDER BY SETSPR_RBR"),
            QStringList({"RN-2024-000123-SERVI", "RN-2"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, NoteForms, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace
