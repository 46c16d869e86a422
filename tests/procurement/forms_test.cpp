#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTabWidget>

#include "core/format.h"
#include "proctestdb.h"
#include "procurement/documents/procdocument.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_e_ur2.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::key;
using uitest::onModal;

namespace {

// A key to a control of a form that may have lost the active window to a dialog it opened.
void press(QWidget* target, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  if (!QApplication::focusWidget()) uitest::showActive(target->window());
  target->setFocus();
  QTest::keyClick(target, k, m);
}

void typeInto(QWidget* dlg, const char* control, const QString& text) {
  auto* box = child<QLineEdit>(dlg, QString::fromLatin1(control));
  ASSERT_NE(box, nullptr) << control;
  box->setFocus();
  box->selectAll();
  uitest::type(text);
}

// A key to whatever has the focus in the dialog, making it the active window again first (a
// dialog it opened may have taken that away).
void keyIn(QWidget* dlg, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QWidget* f = QApplication::focusWidget();
  if (!f || f->window() != dlg) {
    uitest::showActive(dlg);
    f = QApplication::focusWidget();
  }
  QTest::keyClick(f ? f : dlg, k, m);
}

double num(QWidget* dlg, const char* control) {
  return child<TdbNumber>(dlg, QString::fromLatin1(control))->toDouble();
}

double at(Recordset& rs, int row, const char* field) {
  const QVariant v = rs.ValueAt(row, rs.FieldIndex(QLatin1String(field)));
  return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
}

// One line: the article, Enter, then each field typed and left in turn; more() runs before OK.
struct Typed {
  const char* field;
  const char* text;
};
void lineForm(const char* art, std::initializer_list<Typed> typed,
              const std::function<void(QWidget*)>& more = {}) {
  const std::vector<Typed> fields(typed);
  onModal([=](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), QStringLiteral("na_e_ur2"));
    typeInto(dlg, "tdbt_pnab_art", QString::fromLatin1(art));
    key(Qt::Key_Return);
    for (const Typed& t : fields) typeInto(dlg, t.field, QString::fromLatin1(t.text));
    key(Qt::Key_Return);
    if (more) more(dlg);
    keyIn(dlg, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(dlg->isVisible()) << art;
  });
}

}  // namespace

// A receiving note typed as an operator types it: dependent costs on the header, five lines of
// 25, 13, 5 and 0 % tax with discounts (one through the five-discount dialog), a shrinkage, a
// margin refused under the article's minimum and typed again; in a wholesale and a retail unit,
// in the last kuna year and in a euro year.
TEST_P(ProcTest, ReceivingNoteThroughTheForms) {
  for (int year : {2022, 2025}) {
    ASSERT_TRUE(d->prepare(year));
    for (const char* jed : {"01", "05"}) {
      const bool retail = QLatin1String(jed) == QLatin1String("05");
      SCOPED_TRACE(std::to_string(year) + " " + jed);
      ctx().session.settings.DCFG_KOR = 2;  // the shrinkage button
      d->t.messages.clear();
      list_.reset();
      na_e_ur1 form;
      onModal([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("DODAVANJE KALKULACIJE"));
        EXPECT_EQ(form.tdbn_znab_rbr->toDouble(), 1);
        EXPECT_EQ(form.tdbn_pjed_tip->toDouble(), retail ? 5 : 4);
        typeInto(w, "tdbt_znab_par", QStringLiteral("1"));
        typeInto(w, "tdbd_znab_dat", QStringLiteral("10.03.%1").arg(year));
        EXPECT_EQ(form.tdbt_znab_npar->text(), QStringLiteral("Dobavljač d.o.o."));
        EXPECT_EQ(form.cbox_znab_pdvk_1pdvobr->currentIndex(), 0);
        form.TabOne_Zaglavlje->setCurrentIndex(1);
        typeInto(w, "tdbn_znab_ozt", QStringLiteral("1000"));
        typeInto(w, "tdbn_znab_itra", QStringLiteral("20"));
        typeInto(w, "tdbn_znab_iost", QStringLiteral("0"));
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_stra"), 2);
        EXPECT_DOUBLE_EQ(form.tdbn_znab_szt->toDouble(), 2);

        // The worked line: 10 at 12.50 less 10 %, which the five-discount dialog takes as its
        // first discount.
        lineForm("A1", {{"tdbn_pnab_kol", "10"}, {"tdbn_pnab_sr", "10"}, {"tdbn_pnab_bfc", "12,5"}},
                 [year](QWidget* dlg) {
                   // The price with tax in euro in the last kuna year.
                   auto* euro = child<TdbNumber>(dlg, "tdbn_periodindeuro_csp");
                   EXPECT_EQ(euro->isVisibleTo(dlg), year == 2022);
                   if (year == 2022) EXPECT_NEAR(euro->toDouble(), 14.34 / 7.5345, 1e-9);
                   onModal([](QWidget* r) {
                     EXPECT_EQ(r->windowTitle(), QStringLiteral("Unos rabata"));
                     EXPECT_DOUBLE_EQ(num(r, "tdbn_poz_sr1"), 10);
                     EXPECT_DOUBLE_EQ(num(r, "tdbn_poz_ir1"), 12.5);
                     keyIn(r, Qt::Key_F2, Qt::ShiftModifier);
                   });
                   child<QPushButton>(dlg, "cmdb_sr")->click();
                 });
        press(form.TDBGrid1, Qt::Key_F9);
        lineForm("A2", {{"tdbn_pnab_kol", "2"}, {"tdbn_pnab_sr", "10"}, {"tdbn_pnab_bfc", "100"}});
        press(form.TDBGrid1, Qt::Key_F9);
        // The discount typed as an amount gives the rate.
        lineForm("A3", {{"tdbn_pnab_kol", "4"}, {"tdbn_pnab_bfc", "5"}, {"tdbn_pnab_ir", "2"}});
        press(form.TDBGrid1, Qt::Key_F9);
        lineForm("A4", {{"tdbn_pnab_kol", "1"}, {"tdbn_pnab_bfc", "50"}, {"tdbn_pnab_szt", "0"}});
        press(form.TDBGrid1, Qt::Key_F9);
        // Below the minimum margin of 20 %: refused, then a margin of 25 % typed.
        onModal([&](QWidget* dlg) {
          typeInto(dlg, "tdbt_pnab_art", QStringLiteral("A5"));
          key(Qt::Key_Return);
          typeInto(dlg, "tdbn_pnab_kol", QStringLiteral("3"));
          typeInto(dlg, "tdbn_pnab_bfc", QStringLiteral("10"));
          onModal([](QWidget* k) {
            EXPECT_EQ(k->windowTitle(), QStringLiteral("Unos kala"));
            typeInto(k, "tdbn_poz_skalo", QStringLiteral("2"));
            EXPECT_DOUBLE_EQ(num(k, "tdbn_poz_kkalo"), 0.06);
            typeInto(k, "tdbn_poz_ikalo", QStringLiteral("0,61"));
            key(Qt::Key_F2, Qt::ShiftModifier);
          });
          child<QPushButton>(dlg, "cmdb_poz_kalo")->click();
          keyIn(dlg, Qt::Key_F2, Qt::ShiftModifier);
          EXPECT_TRUE(dlg->isVisible());
          EXPECT_EQ(shown(), QStringList{QStringLiteral(
                                 "Stopa marže ne može biti manja od definirane minimalne marže.")});
          typeInto(dlg, "tdbn_pnab_sm", QStringLiteral("25"));
          keyIn(dlg, Qt::Key_F2, Qt::ShiftModifier);
          EXPECT_FALSE(dlg->isVisible());
        });
        press(form.TDBGrid1, Qt::Key_F9);

        Recordset& l = form.Lines();
        ASSERT_EQ(l.RecordCount(), 5);
        // Line 1: the worked example of both kinds of unit.
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_POZ"), 1);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_BFV"), 125);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_IR"), 12.5);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_IR1"), 12.5);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_NFV"), 112.5);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_IZT"), 2.25);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_NV"), 114.75);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_NC"), 11.475);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_CSP"), 14.34);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_CBP"), retail ? 11.47 : 11.475);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_VSP"), retail ? 143.40 : 143.44);
        EXPECT_DOUBLE_EQ(at(l, 0, "PNAB_IP"), retail ? 28.68 : 28.69);
        EXPECT_FLOAT_EQ(float(at(l, 0, "PNAB_SM")), retail ? -0.026144f : 0.0f);
        EXPECT_DOUBLE_EQ(at(l, 1, "PNAB_NV"), 183.6);
        EXPECT_DOUBLE_EQ(at(l, 1, "PNAB_NC"), 91.8);
        EXPECT_DOUBLE_EQ(at(l, 1, "PNAB_CSP"), 103.73);
        EXPECT_FLOAT_EQ(float(at(l, 2, "PNAB_SR")), 10.0f);
        EXPECT_DOUBLE_EQ(at(l, 2, "PNAB_NV"), 18.36);
        EXPECT_DOUBLE_EQ(at(l, 3, "PNAB_NV"), 50);
        EXPECT_DOUBLE_EQ(at(l, 3, "PNAB_IP"), 0);
        // Line 5: the typed margin, the shrinkage kept with the line.
        EXPECT_DOUBLE_EQ(at(l, 4, "PNAB_NV"), 30.6);
        EXPECT_DOUBLE_EQ(at(l, 4, "PNAB_CSP"), 15.94);
        EXPECT_DOUBLE_EQ(at(l, 4, "PNAB_VBP"), retail ? 38.26 : 38.25);
        EXPECT_FLOAT_EQ(float(at(l, 4, "PNAB_SKALO")), 2.0f);
        EXPECT_FLOAT_EQ(float(at(l, 4, "PNAB_KKALO")), 0.06f);
        EXPECT_DOUBLE_EQ(at(l, 4, "PNAB_IKALO"), 0.61);
        // Totals under the grid.
        EXPECT_DOUBLE_EQ(num(w, "tdbn_uk_nv"), 397.31);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_uk_izt"), 6.81);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_uk_bfv"), 125 + 200 + 20 + 50 + 30);
        EXPECT_TRUE(form.chkb_update->isChecked());

        // The VAT summary from the lines.
        d->t.answers.push_back(SyLibClsMsg::Yes);
        form.cmdb_poz_obrulpdv->click();
        EXPECT_EQ(
            shown(),
            QStringList{QStringLiteral("Obračunaj ulazni PDV na temelju pozicija kalkulacije?")});
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1osn25"), 145.35);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1p25mo"), 36.34);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1osn13"), 183.6);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1p13mo"), 23.87);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1p05mo"), 0.92);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1osnno"), 50);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1poruk"), 61.13);
        EXPECT_DOUBLE_EQ(num(w, "tdbn_znab_pdvk_1racuk"), 458.44);

        // Leaving a changed document asks; anything but Yes drops it.
        press(form.TDBGrid1, Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{QStringLiteral(
                               "ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?")});
      });
      form.Isprava_Add(list(), QLatin1String(jed), QStringLiteral("KAL"));
      EXPECT_FALSE(form.isVisible());
    }
  }
}

// The e-document link: Enter on the empty field offers the received e-documents from the year
// before on, newest entry first; the chosen one fills the supplier's document number and date
// when they are empty; a number not in the register is refused as the field is left.
TEST_P(ProcTest, EDocumentLinkField) {
  ASSERT_TRUE(sy_table::TableByNumber(db(), 751, QString()));  // EDOK
  const struct {
    const char* x;
    const char* broj;
    QDate issued;
    QDate added;
  } edok[] = {{"1", "E-OLD", QDate(2022, 12, 1), QDate(2022, 12, 2)},
              {"1", "E-44", QDate(2024, 2, 1), QDate(2024, 2, 2)},
              {"2", "E-OUT", QDate(2024, 2, 5), QDate(2024, 2, 6)},
              {"1", "E-45", QDate(2023, 3, 1), QDate(2024, 3, 1)}};
  int id = 0;
  for (const auto& e : edok)
    ASSERT_TRUE(d->insert("EDOK", {{"EDOK_PROFIL", "P"},
                                   {"EDOK_ID", QString::number(++id)},
                                   {"EDOK_X", e.x},
                                   {"EDOK_INTERNIBROJ", e.broj},
                                   {"EDOK_ISSUEDATE", QDateTime(e.issued, QTime(0, 0))},
                                   {"EDOK_DATUMADD", QDateTime(e.added, QTime(0, 0))}}));
  na_e_ur1 form;
  onModal([&](QWidget* w) {
    auto* edokBox = child<QLineEdit>(w, "tdbt_znab_edok_internibroj");
    // Leaves the link field for the supplier's number, the form the active window again.
    const auto leave = [&] {
      uitest::showActive(w);
      edokBox->setFocus();
      form.tdbt_znab_bpi->setFocus();
    };
    onModal([](QWidget* picker) {
      ASSERT_EQ(picker->objectName(), QStringLiteral("sy_brtra"));
      EXPECT_EQ(picker->windowTitle(), QStringLiteral("Elektronički dokumenti..."));
      auto* grid = child<SyGrid>(picker, "TDBGrid1");
      Recordset* rs = grid->recordset();
      ASSERT_EQ(rs->VisibleRowCount(), 2);
      // Newest entry first; the outgoing and the too old ones are not offered.
      EXPECT_EQ(rs->Fields("EDOK_INTERNIBROJ").Value().toString().trimmed(), "E-45");
      rs->MoveNext();
      key(Qt::Key_Return);
    });
    press(edokBox, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edokBox->text().trimmed() == "E-44"; }));
    EXPECT_EQ(form.tdbd_znab_edok_issuedate->date(), QDate(2024, 2, 1));
    leave();
    EXPECT_EQ(form.tdbt_znab_bpi->text().trimmed(), QStringLiteral("E-44"));
    EXPECT_EQ(form.tdbd_znab_dpi->date(), QDate(2024, 2, 1));
    EXPECT_TRUE(shown().isEmpty());

    // A filled supplier's number stays; an unknown number is refused and keeps the focus.
    typeInto(w, "tdbt_znab_bpi", QStringLiteral("R-1"));
    typeInto(w, "tdbt_znab_edok_internibroj", QStringLiteral("E-45"));
    form.tdbd_znab_edok_issuedate->setValue(QDate(2023, 3, 1));
    leave();
    EXPECT_EQ(form.tdbt_znab_bpi->text().trimmed(), QStringLiteral("R-1"));
    EXPECT_TRUE(shown().isEmpty());
    typeInto(w, "tdbt_znab_edok_internibroj", QStringLiteral("E-99"));
    leave();
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "Unešeni broj dokumenta nije pronađen u evidenciji elektroničkih "
                           "dokumenata!")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edokBox; }));
    typeInto(w, "tdbt_znab_edok_internibroj", QString());
    keyIn(w, Qt::Key_Escape);
  });
  form.Isprava_Add(list(), QStringLiteral("01"), QStringLiteral("KAL"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ProcTest, ::testing::ValuesIn(testProviders()), providerName);
