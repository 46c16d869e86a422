#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "sales/invoices/forms/pr_e_rac0.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "sales/invoices/invoicedocument.h"
#include "salestestdb.h"
#include "schema/sy_table.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::child;
using uitest::onModal;

namespace {

constexpr int rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

// Types the text over what the box holds, as the user does, key by key.
void typeInto(QWidget* box, const QString& text) {
  box->setFocus();
  static_cast<QLineEdit*>(box)->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  uitest::typeInto(box, text);
}

// The focus moved on, so the box's leaving check runs.
void leave(QWidget* box, QWidget* next) {
  box->setFocus();
  next->setFocus();
}

QString txt(const TdbText* t) {
  return t->value().toString();
}

QStringList items(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
  return out;
}

class SalesFormsTest : public SalesTest {
 protected:
  Recordset& list() {
    if (!list_) {
      list_ = std::make_unique<Recordset>();
      EXPECT_TRUE(list_->Open(
          QStringLiteral("SELECT * FROM ZPRO2024 ORDER BY ZPRO_JED, ZPRO_ISP, ZPRO_RBR"), d->db));
    }
    return *list_;
  }
  std::unique_ptr<Recordset> list_;
};

}  // namespace

// The register of a user limited to units 01 and 05 whose form settings name unit 09: no
// "<Sve>", the first unit stays chosen; the list is read at the first activation; February of
// the business year and the day filters; the colours of rows and status cells; the pop-up menu;
// sorting by a heading; a stored invoice opened for viewing.
TEST_P(SalesFormsTest, Register) {
  for (const char* jed : {"01", "05"})
    ASSERT_TRUE(d->insert("SUSRJED", {{"SUSRJED_USR", "marko"}, {"SUSRJED_JED", jed}}));
  ASSERT_TRUE(
      d->insert("DOBR", {{"DOBR_SIF", "RAC"}, {"DOBR_DEFJED", "09"}, {"DOBR_DEFISP", "R1"}}));
  ASSERT_TRUE(d->invoice("01", "R1", 1, QDate(2024, 1, 31), {{"ZPRO_ERSTATUS", "45"}}));
  ASSERT_TRUE(d->invoice("01", "R1", 2, QDate(2024, 2, 1),
                         {{"ZPRO_ERSTATUS", "REJECTED"}, {"ZPRO_COLOR", 2}}));
  ASSERT_TRUE(d->invoice("01", "R1", 3, QDate(2024, 2, 29),
                         {{"ZPRO_ERSTATUS", "RECEIVED"}, {"ZPRO_STA", 1}}));
  ASSERT_TRUE(d->invoice("01", "R1", 4, QDate::currentDate().addDays(1),
                         {{"ZPRO_ERSTATUS", "10"}, {"ZPRO_NPAR", "Sutrašnji kupac"}}));
  ASSERT_TRUE(d->invoice("05", "R1", 1, QDate(2024, 2, 10)));
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<pr_e_rac0*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RAČUNI"));
    EXPECT_EQ(items(f->cbox_filter_jed), (QStringList{QStringLiteral("01   - Jedinica 01"),
                                                      QStringLiteral("05   - Jedinica 05")}));
    EXPECT_EQ(f->cbox_filter_jed->currentIndex(), 0);
    EXPECT_TRUE(f->cbox_filter_isp->currentText().startsWith(QLatin1String("R1 ")));
    EXPECT_EQ(f->cbox_filter_raz->count(), 16);
    EXPECT_EQ(f->cbox_filter_raz->itemText(5), QStringLiteral("Mjesec (02/2024)"));
    Recordset& l = f->List();
    ASSERT_EQ(l.VisibleRowCount(), 4);
    // The newest invoice is current.
    EXPECT_EQ(l.Fields(QStringLiteral("ZPRO_RBR")).Value().toInt(), 4);

    f->cbox_filter_raz->setCurrentIndex(5);
    Q_EMIT f->cbox_filter_raz->activated(5);
    ASSERT_EQ(l.VisibleRowCount(), 2);
    f->cbox_filter_raz->setCurrentIndex(3);
    Q_EMIT f->cbox_filter_raz->activated(3);
    ASSERT_EQ(l.VisibleRowCount(), 1);
    EXPECT_EQ(l.Fields(QStringLiteral("ZPRO_NPAR")).Value().toString(),
              QStringLiteral("Sutrašnji kupac"));
    f->cbox_filter_raz->setCurrentIndex(0);
    Q_EMIT f->cbox_filter_raz->activated(0);
    ASSERT_EQ(l.VisibleRowCount(), 4);
    // Refreshed in place: another workstation's invoice shows, the current row stays.
    l.MoveFirst();
    l.MoveNext();
    ASSERT_TRUE(d->invoice("01", "R1", 9, QDate(2024, 2, 2)));
    f->PopUpMenu1_ItemClick(QStringLiteral("refresh"));
    EXPECT_EQ(l.VisibleRowCount(), 5);
    EXPECT_EQ(l.Fields(QStringLiteral("ZPRO_RBR")).Value().toInt(), 2);
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM ZPRO2024 WHERE ZPRO_RBR = 9")));
    f->PopUpMenu1_ItemClick(QStringLiteral("refresh"));
    ASSERT_EQ(l.VisibleRowCount(), 4);

    const auto status = [&](int row) { return f->Pozadina(row, QStringLiteral("ZPRO_ERSTATUS")); };
    EXPECT_EQ(status(0), rgb(120, 120, 120));
    EXPECT_EQ(status(1), rgb(255, 0, 0));
    EXPECT_EQ(status(2), rgb(28, 186, 99));
    EXPECT_EQ(status(3), rgb(250, 250, 0));
    // ZPRO_COLOR 2 paints the row red, and its own cell with the colour mark "2".
    EXPECT_EQ(f->Pozadina(1, QStringLiteral("ZPRO_NPAR")), rgb(255, 0, 0));
    EXPECT_EQ(f->Pozadina(1, QStringLiteral("ZPRO_COLOR")), 0x00FF00);
    EXPECT_EQ(f->Pozadina(0, QStringLiteral("ZPRO_NPAR")), rgb(255, 255, 255));
    EXPECT_EQ(f->Tekst(0, QStringLiteral("ZPRO_STA")), QStringLiteral("u obradi"));
    EXPECT_EQ(f->Tekst(2, QStringLiteral("ZPRO_STA")), QStringLiteral("zaključan"));
    EXPECT_EQ(f->Tekst(0, QStringLiteral("ZPRO_COLOR")), QString());

    EXPECT_EQ(f->PopUpMenu1->Count(), salesinv::Izbornik(false, false, false, false, {}).size());
    EXPECT_FALSE(f->cmdb_isprava_fr_b2c->isEnabled());
    EXPECT_EQ(f->ptmenu_print_add->Count(), 3);
    EXPECT_EQ(f->ptmenu_eracun_add->Count(), 10);

    int rbr = -1;
    for (int i = 0; i < f->TDBGrid1->columnCount(); ++i)
      if (f->TDBGrid1->columns().at(i).dataField == QLatin1String("ZPRO_RBR")) rbr = i;
    ASSERT_GE(rbr, 0);
    QStringList orders;
    for (int click = 0; click < 3; ++click) {
      Q_EMIT f->TDBGrid1->horizontalHeader()->sectionClicked(rbr);
      orders << l.ValueAt(0, l.FieldIndex(QStringLiteral("ZPRO_RBR"))).toString();
    }
    EXPECT_EQ(orders, (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("1")}));

    l.MoveFirst();
    onModal([&](QWidget* h) {
      auto* form = qobject_cast<pr_e_rac1*>(h);
      ASSERT_NE(form, nullptr);
      EXPECT_EQ(h->windowTitle(), QStringLiteral("Uvid u otpremnicu/račun"));
      EXPECT_EQ(txt(form->tdbt_zpro_isp), QStringLiteral("R1"));
      EXPECT_FALSE(form->tdbt_zpro_jed->isEnabled());
      QTest::keyClick(form->tdbd_zpro_dat, Qt::Key_Escape);
    });
    QTest::keyClick(f->TDBGrid1, Qt::Key_F3);
    EXPECT_TRUE(shown().isEmpty());
    QTest::keyClick(f->TDBGrid1, Qt::Key_Escape);
  });
  pr_e_rac0::Form_Init(QStringLiteral("RAC"));
}

// With ISPSORTDESC the numbers run downwards and the first row is current; the settings of
// the three e-invoice services give the pop-up menu its eight further commands.
TEST_P(SalesFormsTest, RegisterDescendingWithEveryService) {
  ctx().session.settings.ISPSORTDESC = 1;
  ctx().session.settings.FIRMAEDITEL = 1;
  ctx().session.settings.FIRMAB2BERACUN = 1;
  ctx().session.settings.TRGPESTICIDI = 1;
  for (int n : {1, 2, 3}) ASSERT_TRUE(d->invoice("01", "R1", n, QDate(2024, 2, n)));
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<pr_e_rac0*>(w);
    ASSERT_NE(f, nullptr);
    // No unit rows: every unit, "<Sve>" first.
    EXPECT_EQ(f->cbox_filter_jed->itemText(0), QStringLiteral("<Sve>"));
    EXPECT_EQ(f->cbox_filter_jed->count(), 4);
    Recordset& l = f->List();
    EXPECT_EQ(l.ValueAt(0, l.FieldIndex(QStringLiteral("ZPRO_RBR"))).toInt(), 3);
    EXPECT_EQ(l.Fields(QStringLiteral("ZPRO_RBR")).Value().toInt(), 3);
    EXPECT_EQ(f->PopUpMenu1->Count(), salesinv::Izbornik(false, true, true, true, {}).size());
    QTest::keyClick(f->TDBGrid1, Qt::Key_Escape);
  });
  pr_e_rac0::Form_Init(QStringLiteral("RAC"));
}

// A new invoice typed as an operator types it: the unit's, kind's and partner's defaults
// follow every change of their boxes.
TEST_P(SalesFormsTest, NewInvoiceDefaults) {
  ctx().session.settings.DCFG_TRG_INTOTP = 1;
  ctx().session.settings.DCFG_TRG_BRDECMJE = 6;
  pr_e_rac1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dodavanje otpremnice/računa"));
    // From the register's filters: retail unit 05.
    EXPECT_EQ(txt(form.tdbt_zpro_jed), QStringLiteral("05"));
    EXPECT_EQ(txt(form.tdbt_zpro_vpl), QStringLiteral("Gotovina"));
    EXPECT_EQ(form.tdbn_pjed_nic->toDouble(), 2);
    EXPECT_EQ(form.tdbn_zpro_rbr->toDouble(), 1);
    EXPECT_EQ(form.tdbd_zpro_dat->date(), salesinv::DanUGodini(QDate::currentDate(), 2024));
    EXPECT_EQ(txt(form.tdbt_zpro_oval), QStringLiteral("EUR"));
    EXPECT_FALSE(form.chkb_update->isChecked());
    EXPECT_TRUE(form.Toolbar1->findChild<QAction*>(QStringLiteral("tbok"))->isEnabled());
    // The lines' price column by the company's six price decimals; no packaging column.
    for (const SyGridColumn& c : form.TDBGrid1->columns()) {
      if (c.dataField == QLatin1String("PPRO_PCBP"))
        EXPECT_EQ(c.numberFormat, QStringLiteral("###,###,##0.00####;;#;#"));
      if (c.dataField == QLatin1String("PPRO_PAK")) EXPECT_FALSE(c.visible);
    }

    typeInto(form.tdbt_zpro_jed, QStringLiteral("01"));
    EXPECT_EQ(txt(form.tdbt_zpro_vpl), QStringLiteral("Transakcijski račun"));
    EXPECT_EQ(form.tdbn_pjed_tip->toDouble(), 4);
    EXPECT_EQ(form.tdbn_pjed_nic->toDouble(), 1);

    // The kind's numbering start and VAT row; a currency only before the euro.
    typeInto(form.tdbt_zpro_isp, QStringLiteral("R3"));
    EXPECT_EQ(form.tdbn_zpro_rbr->toDouble(), 101);
    EXPECT_EQ(form.cbox_zpro_pdvk_2pdvobr->currentText(), QStringLiteral("I.8. Tuzemne isporuke"));
    EXPECT_EQ(txt(form.tdbt_zpro_oval), QStringLiteral("EUR"));
    typeInto(form.tdbt_zpro_par, QStringLiteral("2"));
    EXPECT_EQ(form.cbox_zpro_pdvk_2pdvobr->currentText(), QStringLiteral("I.8. Tuzemne isporuke"));

    typeInto(form.tdbt_zpro_isp, QStringLiteral("OT"));
    EXPECT_EQ(txt(form.tdbt_zpro_isp), QString());
    EXPECT_EQ(shown(),
              QStringList{QStringLiteral("Vrsta isprave 120 nije dozvoljena!\r\nDozvoljene vrste "
                                         "isprave su 121 i 122\r\n")});
    typeInto(form.tdbt_zpro_isp, QStringLiteral("RP"));
    EXPECT_EQ(txt(form.tdbt_zpro_isp), QStringLiteral("RP"));
    EXPECT_EQ(form.tdbn_risp_tip->toDouble(), 0);
    EXPECT_EQ(shown(), QStringList{QStringLiteral(
                           "Za unešenu ispravu definirano je automatsko prezaduženje!\r\nUlazna "
                           "poslovna jedinica u definiciji prezaduženja nije jednaka šifri "
                           "poslovne jedinice!\r\n")});
    typeInto(form.tdbt_zpro_isp, QStringLiteral("R1"));
    EXPECT_EQ(form.tdbn_risp_tip->toDouble(), 2);
    EXPECT_EQ(form.tdbn_zpro_rbr->toDouble(), 1);
    shown();

    struct Buyer {
      const char* par;
      const char* row;
    };
    for (const Buyer& b :
         {Buyer{"2", "I.3. Isporuke dobara unutar EU"}, Buyer{"3", "I.9. Izvozne isporuke"},
          Buyer{"5", "II.  Oporezive transakcije"}}) {
      typeInto(form.tdbt_zpro_par, QLatin1String(b.par));
      EXPECT_EQ(form.cbox_zpro_pdvk_2pdvobr->currentText(), QString::fromUtf8(b.row)) << b.par;
    }
    typeInto(form.tdbt_zpro_par, QStringLiteral("6"));
    EXPECT_EQ(txt(form.tdbt_zpro_oval), QStringLiteral("EUR"));
    typeInto(form.tdbt_zpro_par, QStringLiteral("1"));
    EXPECT_EQ(txt(form.tdbt_zpro_npar), QStringLiteral("Kupac d.o.o."));
    EXPECT_EQ(txt(form.tdbt_zpro_pri), QStringLiteral("A1"));
    EXPECT_EQ(txt(form.tdbt_work_npri), QStringLiteral("Skladište"));
    EXPECT_EQ(form.tdbn_zpro_bdan->toDouble(), 15);

    typeInto(form.tdbd_zpro_dat, QStringLiteral("10.03.2024"));
    EXPECT_EQ(form.tdbd_zpro_ddvo->date(), QDate(2024, 3, 10));
    EXPECT_EQ(form.tdbd_zpro_dpla->date(), QDate(2024, 3, 25));

    typeInto(form.tdbt_zpro_oval, QStringLiteral("XYZ"));
    EXPECT_EQ(form.tdbn_zpro_tval->toDouble(), 1);
    typeInto(form.tdbt_zpro_oval, QStringLiteral("USD"));
    EXPECT_NEAR(form.tdbn_zpro_tval->toDouble(), 0.92, 1e-6);

    typeInto(form.tdbt_zpro_kom, QStringLiteral("K1"));
    EXPECT_EQ(txt(form.tdbt_work_nkom), QStringLiteral("Ana"));
    // An inactive salesman chosen keeps the name shown.
    form.tdbt_zpro_kom->setValue(QStringLiteral("K2"));
    EXPECT_EQ(txt(form.tdbt_work_nkom), QStringLiteral("Ana"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra komercijaliste je NEAKTIVNA!")});
    typeInto(form.tdbt_zpro_txt, QStringLiteral("T1"));
    EXPECT_EQ(txt(form.tdbt_zpro_mtxt), QStringLiteral("Hvala na povjerenju."));

    // The partner's two contracts offered when the list drops down.
    QTest::mouseClick(form.cbox_zpro_bugo, Qt::LeftButton);
    form.cbox_zpro_bugo->hidePopup();
    EXPECT_EQ(items(form.cbox_zpro_bugo),
              (QStringList{QStringLiteral("U-1/2024"), QStringLiteral("U-2/2024")}));

    // The order number of a field-sales order; a number above 999999 stays as typed.
    typeInto(form.tdbt_zpro_bnar, QStringLiteral("15"));
    leave(form.tdbt_zpro_bnar, form.tdbt_zpro_vpl);
    EXPECT_EQ(txt(form.tdbt_zpro_bnar), QStringLiteral("0001/300/15"));
    EXPECT_EQ(form.tdbd_zpro_dnar->date(), QDate(2024, 3, 4));
    typeInto(form.tdbt_zpro_bnar, QStringLiteral("1000000"));
    leave(form.tdbt_zpro_bnar, form.tdbt_zpro_vpl);
    EXPECT_EQ(txt(form.tdbt_zpro_bnar), QStringLiteral("1000000"));

    // An inactive kind or partner is said and removed as the field is left.
    typeInto(form.tdbt_zpro_isp, QStringLiteral("RX"));
    leave(form.tdbt_zpro_isp, form.tdbt_zpro_vpl);
    EXPECT_EQ(txt(form.tdbt_zpro_isp), QString());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra isprave je NEAKTIVNA!")});
    typeInto(form.tdbt_zpro_par, QStringLiteral("4"));
    leave(form.tdbt_zpro_par, form.tdbt_zpro_vpl);
    EXPECT_EQ(txt(form.tdbt_zpro_par), QString());
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra partnera je NEAKTIVNA!")});

    // The previous invoice's reference in a year without an invoice table.
    form.chkb_zpro_ref_ind->click();
    EXPECT_TRUE(form.tdbt_zpro_ref_rbr->isEnabled());
    typeInto(form.tdbd_zpro_ref_dat, QStringLiteral("01.06.2019"));
    form.tdbt_zpro_ref_rbr->setFocus();
    QTest::keyClick(form.tdbt_zpro_ref_rbr, Qt::Key_F2);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Tabela ZPRO2019 ne postoji!")});

    // The save is not there yet: it says so and the form stays open.
    QTest::keyClick(form.tdbt_zpro_nap, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(
        shown(),
        QStringList{QStringLiteral("Spremanje računa još nije dostupno u ovoj verziji programa.")});
    EXPECT_TRUE(w->isVisible());
    // Header edits alone leave without a question.
    QTest::keyClick(form.tdbt_zpro_nap, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  });
  form.Isprava_Add(list(), QStringLiteral("RAC"), QStringLiteral("05   - Jedinica 05"),
                   QStringLiteral("R1  - Račun R1"));
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT DOBR_NAZ FROM DOBR WHERE DOBR_SIF = 'RAC'")).toString(),
      QStringLiteral("Račun"));
}

// A stored invoice is shown with its own values, written after the defaults that its unit,
// kind and partner give.
TEST_P(SalesFormsTest, StoredInvoiceKeepsItsValues) {
  ASSERT_TRUE(d->invoice("01", "R1", 5, QDate(2024, 3, 1),
                         {{"ZPRO_PAR", "2"},
                          {"ZPRO_NPAR", "Upisani naziv"},
                          {"ZPRO_VPL", "Virman"},
                          {"ZPRO_BDAN", 7},
                          {"ZPRO_DDVO", QDateTime(QDate(2024, 3, 2), QTime(0, 0))},
                          {"ZPRO_DPLA", QDateTime(QDate(2024, 3, 9), QTime(0, 0))},
                          {"ZPRO_PDVK_2PDVOBR", 0},
                          {"ZPRO_PDVK_Z", 3},
                          {"ZPRO_OZNPOSPRO", "P10"},
                          {"ZPRO_OZNTIPDOK", "380"},
                          {"ZPRO_OPNNZD", "M"},
                          {"ZPRO_COLOR", 0},
                          {"ZPRO_OVAL", ""},
                          {"ZPRO_TVAL", QVariant()},
                          {"ZPRO_PRI", ""},
                          {"ZPRO_REF_IND", 1},
                          {"ZPRO_REF_RBR", "01/R1/2"}}));
  ASSERT_TRUE(sy_table::Table205(d->db));
  for (const auto& [id, file] :
       {std::pair{"01/R1/5", "ugovor.pdf"}, {"01/R1/5", "slika.jpg"}, {"01/R1/6", "drugi.pdf"}})
    ASSERT_TRUE(d->insert(
        QStringLiteral("DREG2024"),
        {{"DREG_TIP", "ZPRO"}, {"DREG_ID", id}, {"DREG_FILE", file}, {"DREG_DATALEN", 10}}));
  Recordset& l = list();
  l.MoveFirst();
  pr_e_rac1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ispravak otpremnice/računa"));
    EXPECT_FALSE(form.tdbt_zpro_jed->isEnabled());
    EXPECT_FALSE(form.tdbn_zpro_rbr->isEnabled());
    EXPECT_EQ(form.tdbn_zpro_rbr->toDouble(), 5);
    EXPECT_EQ(txt(form.tdbt_zpro_vpl), QStringLiteral("Virman"));
    EXPECT_EQ(txt(form.tdbt_zpro_npar), QStringLiteral("Upisani naziv"));
    EXPECT_EQ(txt(form.tdbt_zpro_pri), QString());
    EXPECT_EQ(form.tdbn_zpro_bdan->toDouble(), 7);
    EXPECT_EQ(form.tdbd_zpro_ddvo->date(), QDate(2024, 3, 2));
    EXPECT_EQ(form.tdbd_zpro_dpla->date(), QDate(2024, 3, 9));
    // Partner 2 is of the EU; the stored row says otherwise.
    EXPECT_EQ(form.cbox_zpro_pdvk_2pdvobr->currentIndex(), 0);
    EXPECT_EQ(form.cbox_zpro_pdvk_z->currentText(), QStringLiteral("3 - Ne može se odbiti"));
    EXPECT_EQ(form.cbox_zpro_oznpospro->currentText(),
              QStringLiteral("P10 - Korektivno fakturiranje"));
    EXPECT_EQ(form.cbox_zpro_ozntipdok->currentText(), QStringLiteral("380 - Komercijalni račun"));
    EXPECT_TRUE(form.chkb_zpro_opnnzd->isChecked());
    // Day zero is an empty date; an empty colour mark an empty box.
    EXPECT_TRUE(form.tdbd_zpro_dnar->isNull());
    EXPECT_TRUE(form.tdbd_zpro_dotp->isNull());
    EXPECT_EQ(txt(form.tdbt_zpro_color), QString());
    EXPECT_EQ(txt(form.tdbt_zpro_oval), QStringLiteral("EUR"));
    EXPECT_EQ(form.tdbn_zpro_tval->toDouble(), 1);
    EXPECT_TRUE(form.chkb_zpro_ref_ind->isChecked());
    EXPECT_TRUE(form.tdbt_zpro_ref_rbr->isEnabled());
    EXPECT_EQ(txt(form.tdbt_zpro_ref_rbr), QStringLiteral("01/R1/2"));
    EXPECT_FALSE(form.chkb_update->isChecked());
    // Its own attachments, by "unit/kind/number".
    EXPECT_EQ(form.Attachments().RecordCount(), 2);
    QTest::keyClick(form.tdbt_zpro_nap, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  });
  form.Isprava_Edit(l, QStringLiteral("RAC"));
  EXPECT_TRUE(shown().isEmpty());
  // Nothing was written.
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZPRO_VPL FROM ZPRO2024")).toString(),
            QStringLiteral("Virman"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SalesFormsTest, ::testing::ValuesIn(testProviders()),
                         providerName);
