// The line editors of an auxiliary document driven through their named controls inside the
// header form: a line typed and taken, copied, deleted, a text line, lines moved.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

#include "auxtestdb.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "sales/auxdocs/forms/pr_e_pis1.h"
#include "sales/auxdocs/forms/pr_e_pis2.h"
#include "sales/auxdocs/forms/pr_e_pis3.h"
#include "ui/sygrid.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QString::fromLatin1(control));
  ASSERT_NE(box, nullptr) << control;
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

void enter(QWidget* dlg, const char* control, const QString& text) {
  typeInto(dlg, control, text);
  key(Qt::Key_Return);
}

double number(QWidget* dlg, const char* control) {
  auto* n = child<TdbNumber>(dlg, QString::fromLatin1(control));
  return n ? n->toDouble() : -1;
}

// The header back in front after a line editor closed, the grid focused for the next key.
void toGrid(QWidget* w, pr_e_pis1& form) {
  w->activateWindow();
  (void)QTest::qWaitForWindowActive(w, 10000);
  form.TDBGrid1->setFocus();
  (void)QTest::qWaitFor([&] { return QApplication::focusWidget() == form.TDBGrid1; }, 5000);
}

QString cell(Recordset& rs, int row, const char* field) {
  return rs.ValueAt(row, rs.FieldIndex(QLatin1String(field))).toString().trimmed();
}

}  // namespace

class AuxLineFormTest : public AuxTest {
 protected:
  void SetUp() override {
    AuxTest::SetUp();
    ASSERT_TRUE(d->exec(QStringLiteral(
        "UPDATE DCIJ SET DCIJ_NC = 8, DCIJ_CBP = 10, DCIJ_CSP = 12.5, DCIJ_STP = 25, "
        "DCIJ_ZAL = 50 WHERE DCIJ_ART = 'A1'")));
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PART SET PART_ORAB = 10 WHERE PART_SIF = '1'")));
    ASSERT_TRUE(
        d->insert("DART", {{"DART_SIF", "N1"}, {"DART_NAZ", "Normativ"}, {"DART_TIP", "N"}}));
  }

  // The header of a new offer of partner 1 on 1 March, ready for lines.
  void header(QWidget* w) {
    enter(w, "tdbd_zpis_dat", QStringLiteral("01.03.2024"));
    typeInto(w, "tdbt_zpis_par", QStringLiteral("1"));
    shown();
  }
};

// F9: the partner's discount starts the line, a kind the documents do not take is refused by
// name, the article by code fills the line and the stock panel, the quantity computes it and
// PgDn takes it into the grid and the totals. Shift+F9 copies it under the next position with
// an id of its own; F8 asks with the row red and takes it and its share of the totals away.
TEST_P(AuxLineFormTest, LineTypedTakenCopiedAndDeleted) {
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    header(w);
    toGrid(w, form);
    onModal([&](QWidget* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Dodavanje stavke..."));
      EXPECT_EQ(number(e, "tdbn_ppis_poz"), 1);
      EXPECT_EQ(number(e, "tdbn_ppis_sr"), 10);
      enter(e, "tdbt_ppis_art", QStringLiteral("N1"));
      EXPECT_EQ(shown(), QStringList{QStringLiteral("Vrsta artikla N nije dozvoljena?")});
      EXPECT_EQ(child<TdbText>(e, QStringLiteral("tdbt_ppis_art"))->value().toString(), QString());
      enter(e, "tdbt_ppis_art", QStringLiteral("A1"));
      EXPECT_EQ(child<TdbText>(e, QStringLiteral("tdbt_ppis_nart"))->value().toString(),
                QStringLiteral("Artikl A1"));
      EXPECT_EQ(child<TdbText>(e, QStringLiteral("tdbt_ppis_por"))->value().toString(),
                QStringLiteral("P25"));
      EXPECT_EQ(number(e, "tdbn_ppis_pcbp"), 10);
      EXPECT_EQ(number(e, "tdbn_lager_kol_iznos"), 50);
      EXPECT_EQ(child<TdbText>(e, QStringLiteral("tdbt_lager_art_sifra"))->value().toString(),
                QStringLiteral("01/A1"));
      enter(e, "tdbn_ppis_kol", QStringLiteral("3"));
      const std::pair<const char*, double> figures[] = {
          {"tdbn_ppis_pvbp", 30.00}, {"tdbn_ppis_ir", 3.00}, {"tdbn_ppis_cbp", 9.00},
          {"tdbn_ppis_vbp", 27.00},  {"tdbn_ppis_ip", 6.75}, {"tdbn_ppis_csp", 11.25},
          {"tdbn_ppis_vsp", 33.75}};
      for (const auto& [name, v] : figures) EXPECT_EQ(number(e, name), v) << name;
      key(Qt::Key_PageDown);
      EXPECT_FALSE(e->isVisible());
    });
    key(Qt::Key_F9);
    Recordset& l = form.Lines();
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(cell(l, 0, "PPIS_ART"), QStringLiteral("A1"));
    EXPECT_EQ(cell(l, 0, "PPIS_VP"), QStringLiteral("R"));
    EXPECT_EQ(form.tdbn_uk_vsp->toDouble(), 33.75);
    EXPECT_EQ(form.tdbn_uk_ir->toDouble(), 3.00);
    EXPECT_TRUE(form.chkb_update->isChecked());

    toGrid(w, form);
    onModal([&](QWidget* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Dodavanje stavke kloniranjem..."));
      EXPECT_EQ(number(e, "tdbn_ppis_poz"), 2);
      EXPECT_EQ(number(e, "tdbn_ppis_kol"), 3);
      const QString trid = child<TdbText>(e, QStringLiteral("tdbt_ppis_trid"))->value().toString();
      EXPECT_FALSE(trid.isEmpty());
      EXPECT_NE(trid, cell(form.Lines(), 0, "PPIS_TRID"));
      key(Qt::Key_PageDown);
    });
    key(Qt::Key_F9, Qt::ShiftModifier);
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(form.tdbn_uk_vsp->toDouble(), 67.50);

    toGrid(w, form);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_F8);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Jeste li sigurni da želite obrisati stavku?")});
    EXPECT_EQ(l.RecordCount(), 2);
    d->t.answers = {SyLibClsMsg::Yes};
    key(Qt::Key_F8);
    shown();
    EXPECT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(form.tdbn_uk_vsp->toDouble(), 33.75);

    // A text line stands at the position of the last line.
    onModal([&](QWidget* t) {
      EXPECT_EQ(t->windowTitle(), QStringLiteral("Dodavanje stavke teksta"));
      EXPECT_EQ(number(t, "tdbn_ppis_poz"), 1);
      EXPECT_FALSE(child<TdbNumber>(t, QStringLiteral("tdbn_ppis_poz"))->isEnabled());
      child<SyRichTextBox>(t, QStringLiteral("rtxt_ppis_nart"))->setFocus();
      uitest::type(QStringLiteral("Opis"));
      key(Qt::Key_PageDown);
    });
    form.PopUpMenuPoz_ItemClick(QStringLiteral("addtxt"));
    toGrid(w, form);
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(cell(l, 1, "PPIS_VP"), QStringLiteral("T"));
    EXPECT_EQ(cell(l, 1, "PPIS_POZ"), QStringLiteral("1"));
    EXPECT_EQ(cell(l, 1, "PPIS_NART"), QStringLiteral("Opis"));
    EXPECT_EQ(form.tdbn_uk_vsp->toDouble(), 33.75);
    toGrid(w, form);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_Escape);
  });
  form.Isprava_Add(1, list(), QStringLiteral("01"), QStringLiteral("P01"));
}

// A composite line's components go with it; moving a line carries its content and its
// components while the positions stay, and does not mark the document changed; a text line
// without lines stands at 0.
TEST_P(AuxLineFormTest, ComponentsMovesAndTextLines) {
  ctx().session.settings.TRGKOLONDOC = 1;
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    header(w);
    Recordset& l = form.Lines();
    onModal([&](QWidget* t) {
      EXPECT_EQ(number(t, "tdbn_ppis_poz"), 0);
      key(Qt::Key_Escape);
    });
    form.PopUpMenuPoz_ItemClick(QStringLiteral("addtxt"));
    EXPECT_EQ(l.RecordCount(), 0);
    for (const char* art : {"S1", "A1"}) {
      toGrid(w, form);
      onModal([&](QWidget* e) {
        // A new line starts with the quantity 1 (TRGKOLONDOC).
        EXPECT_EQ(number(e, "tdbn_ppis_kol"), 1);
        enter(e, "tdbt_ppis_art", QLatin1String(art));
        key(Qt::Key_PageDown);
      });
      key(Qt::Key_F9);
    }
    ASSERT_EQ(l.RecordCount(), 2);
    Recordset& c = form.Components();
    ASSERT_EQ(c.RecordCount(), 2);
    const QString trid = cell(l, 0, "PPIS_TRID");
    EXPECT_EQ(cell(c, 0, "SRNL_TRID"), trid);

    form.chkb_update->setChecked(false);
    l.MoveFirst();
    form.PopUpMenuPoz_ItemClick(QStringLiteral("movedown"));
    EXPECT_EQ(cell(l, 0, "PPIS_ART"), QStringLiteral("A1"));
    EXPECT_EQ(cell(l, 1, "PPIS_ART"), QStringLiteral("S1"));
    EXPECT_EQ(cell(l, 0, "PPIS_POZ"), QStringLiteral("1"));
    EXPECT_EQ(cell(l, 1, "PPIS_TRID"), trid);
    EXPECT_EQ(l.AbsolutePosition(), 2);
    form.PopUpMenuPoz_ItemClick(QStringLiteral("movedown"));
    EXPECT_EQ(cell(l, 1, "PPIS_ART"), QStringLiteral("S1"));
    EXPECT_FALSE(form.chkb_update->isChecked());

    toGrid(w, form);
    d->t.answers = {SyLibClsMsg::Yes};
    key(Qt::Key_F8);
    shown();
    EXPECT_EQ(l.RecordCount(), 1);
    EXPECT_EQ(c.RecordCount(), 0);
    toGrid(w, form);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_Escape);
  });
  form.Isprava_Add(1, list(), QStringLiteral("01"), QStringLiteral("P01"));
}

// Profile 51 keeps a text line as rich text: bold stays when it is opened again. F4 on an article
// line opens it with the focus on the quantity.
TEST_P(AuxLineFormTest, RichTextLineAndEditFocus) {
  ctx().session.settings.DCFG_KOR = 51;
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    header(w);
    Recordset& l = form.Lines();
    onModal([&](QWidget* t) {
      auto* box = child<SyRichTextBox>(t, QStringLiteral("rtxt_ppis_nart"));
      box->setFocus();
      uitest::type(QStringLiteral("Jako"));
      box->selectAll();
      pr_e_pis1::ToggleFormat(box, QStringLiteral("bold"));
      key(Qt::Key_PageDown);
    });
    form.PopUpMenuPoz_ItemClick(QStringLiteral("addtxt"));
    toGrid(w, form);
    ASSERT_EQ(l.RecordCount(), 1);
    EXPECT_TRUE(cell(l, 0, "PPIS_NART").startsWith(QStringLiteral("{\\rtf")));
    onModal([&](QWidget* t) {
      EXPECT_EQ(t->windowTitle(), QStringLiteral("Ispravak stavke teksta"));
      auto* box = child<SyRichTextBox>(t, QStringLiteral("rtxt_ppis_nart"));
      EXPECT_EQ(box->toPlainText(), QStringLiteral("Jako"));
      QTextCursor c(box->document());
      c.setPosition(2);
      EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
      key(Qt::Key_Escape);
    });
    key(Qt::Key_F4);
    toGrid(w, form);
    onModal([&](QWidget* e) {
      enter(e, "tdbt_ppis_art", QStringLiteral("A1"));
      enter(e, "tdbn_ppis_kol", QStringLiteral("2"));
      key(Qt::Key_PageDown);
    });
    key(Qt::Key_F9);
    toGrid(w, form);
    ASSERT_EQ(l.RecordCount(), 2);
    onModal([&](QWidget* e) {
      EXPECT_EQ(e->windowTitle(), QStringLiteral("Ispravak stavke..."));
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tdbn_ppis_kol"));
      key(Qt::Key_Escape);
    });
    key(Qt::Key_F4);
    toGrid(w, form);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_Escape);
  });
  form.Isprava_Add(1, list(), QStringLiteral("01"), QStringLiteral("P01"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AuxLineFormTest, ::testing::ValuesIn(testProviders()),
                         providerName);
