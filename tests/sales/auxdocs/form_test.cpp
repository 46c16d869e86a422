#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include "auxtestdb.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "sales/auxdocs/forms/pr_e_pis1.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbdate.h"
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

// Typed, then left with Enter.
void enter(QWidget* dlg, const char* control, const QString& text) {
  typeInto(dlg, control, text);
  key(Qt::Key_Return);
}

QString text(TdbText* t) {
  return t->value().toString();
}

// A line put into the form's working set as the line editor leaves it.
void addLine(pr_e_pis1& form, const char* vp, const char* art, double kol, double vbp, double ip) {
  Recordset& l = form.Lines();
  ASSERT_TRUE(l.AddNew());
  sy_util::RsSetDefaults(l);
  l.Fields(QStringLiteral("PPIS_POZ")).SetValue(l.RecordCount());
  l.Fields(QStringLiteral("PPIS_VP")).SetValue(QLatin1String(vp));
  l.Fields(QStringLiteral("PPIS_ART")).SetValue(QLatin1String(art));
  l.Fields(QStringLiteral("PPIS_KOL")).SetValue(kol);
  l.Fields(QStringLiteral("PPIS_POR")).SetValue(QStringLiteral("P25"));
  l.Fields(QStringLiteral("PPIS_STP")).SetValue(25.0);
  l.Fields(QStringLiteral("PPIS_VBP")).SetValue(QVariant::fromValue(money(vbp)));
  l.Fields(QStringLiteral("PPIS_PVBP")).SetValue(QVariant::fromValue(money(vbp)));
  l.Fields(QStringLiteral("PPIS_IP")).SetValue(QVariant::fromValue(money(ip)));
  l.Fields(QStringLiteral("PPIS_VSP")).SetValue(QVariant::fromValue(money(vbp + ip)));
  ASSERT_TRUE(l.Update());
  auxdoc::DodajUkupno(form.Totals(), l);
  form.showTotals();
}

const QString kClose =
    QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?");

}  // namespace

using AuxFormTest = AuxTest;

// A new offer typed as an operator types it: unit, kind and number from the register's
// filters, the partner filling its data and showing its note, the due date following the
// date and the days, the currency's rate, the lower text from its codes; the lines put into
// the working set; Shift+F2 writes it and closes.
TEST_P(AuxFormTest, NewOfferTypedAndSaved) {
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dodavanje..."));
    EXPECT_EQ(form.lbl_isprava->text(), QStringLiteral("Ponuda:"));
    EXPECT_EQ(form.TabOne_Zaglavlje->count(), 7);
    EXPECT_EQ(text(form.tdbt_zpis_jed), QStringLiteral("01"));
    EXPECT_EQ(text(form.tdbt_zpis_isp), QStringLiteral("P01"));
    EXPECT_EQ(form.tdbn_zpis_rbr->toDouble(), 1001);
    EXPECT_EQ(text(form.tdbt_zpis_vpl), QStringLiteral("Transakcijski račun"));
    EXPECT_EQ(text(form.tdbt_zpis_oval), QStringLiteral("EUR"));
    EXPECT_TRUE(form.chkb_zpis_rezervacija->isEnabled());
    EXPECT_FALSE(form.chkb_update->isChecked());

    enter(w, "tdbd_zpis_dat", QStringLiteral("01.03.2024"));
    EXPECT_EQ(form.tdbd_zpis_ddvo->date(), QDate(2024, 3, 1));
    typeInto(w, "tdbt_zpis_par", QStringLiteral("1"));
    EXPECT_EQ(shown(), QStringList{auxdoc::NapomenaPartnera(QStringLiteral("Samo avansno"))});
    EXPECT_EQ(text(form.tdbt_zpis_npar), QStringLiteral("Kupac d.o.o."));
    EXPECT_EQ(text(form.tdbt_zpis_pri), QStringLiteral("1"));
    EXPECT_EQ(text(form.tdbt_work_npri), QStringLiteral("Skladište"));
    EXPECT_EQ(text(form.tdbt_zpis_opl), QStringLiteral("Odmah"));
    EXPECT_EQ(text(form.tdbt_zpis_vuz_placanje), QStringLiteral("Odmah"));
    EXPECT_EQ(form.tdbn_zpis_bdan->toDouble(), 15);
    ASSERT_EQ(form.cbox_zpis_bugo->count(), 2);
    EXPECT_EQ(form.cbox_zpis_bugo->itemText(1), QStringLiteral("U-2"));
    EXPECT_EQ(form.tdbd_zpis_dpla->date(), QDate(2024, 3, 16));
    typeInto(w, "tdbn_zpis_bdan", QStringLiteral("0"));
    EXPECT_EQ(form.tdbd_zpis_dpla->date(), QDate(2024, 3, 1));

    form.TabOne_Zaglavlje->setCurrentIndex(1);
    for (const auto& [typed, rate] : {std::pair{"USD", 0.9}, {"XXX", 1.0}, {"EUR", 1.0}}) {
      typeInto(w, "tdbt_zpis_oval", QLatin1String(typed));
      EXPECT_FLOAT_EQ(float(form.tdbn_zpis_tval->toDouble()), float(rate)) << typed;
    }
    // First code A, then B below it; A again starts over; an unknown first code empties.
    typeInto(w, "tdbt_zpis_txt2", QStringLiteral("T2"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Drugi"));
    typeInto(w, "tdbt_zpis_txt", QStringLiteral("T1"));
    typeInto(w, "tdbt_zpis_txt2", QStringLiteral("T2"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Prvi\nDrugi"));
    typeInto(w, "tdbt_zpis_txt", QStringLiteral("T1"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Prvi"));
    typeInto(w, "tdbt_zpis_txt3", QStringLiteral("ZZ"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Prvi"));
    typeInto(w, "tdbt_zpis_txt", QStringLiteral("ZZ"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QString());
    typeInto(w, "tdbt_zpis_txt", QStringLiteral("T1"));
    EXPECT_TRUE(form.chkb_update->isChecked());

    addLine(form, "R", "A1", 2, 20, 5);
    addLine(form, "R", "A2", 1, 10, 2.5);
    EXPECT_DOUBLE_EQ(form.tdbn_uk_vsp->toDouble(), 37.5);
    form.TDBGrid1->setFocus();
    key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(w->isVisible());
  });
  form.Isprava_Add(1, list(), QStringLiteral("01   Jedinica"), QStringLiteral("P01 Ponude"));
  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZPIS2024"));
  EXPECT_EQ(h["ZPIS_RBR"].toInt(), 1001);
  EXPECT_EQ(h["ZPIS_NPAR"].toString().trimmed(), QStringLiteral("Kupac d.o.o."));
  EXPECT_EQ(h["ZPIS_TXT"].toString().trimmed(), QStringLiteral("T1|T2|ZZ"));
  EXPECT_EQ(h["ZPIS_MTXT"].toString(), QStringLiteral("Prvi"));
  EXPECT_EQ(h["ZPIS_BDAN"].toInt(), 0);
  EXPECT_EQ(h["ZPIS_DPLA"].toDate(), QDate(2024, 3, 1));
  EXPECT_DOUBLE_EQ(h["ZPIS_VSP"].toDouble(), 37.5);
  EXPECT_EQ(h["ZPIS_FBR"].toString().trimmed(), QStringLiteral("1001/PP1/01/2024"));
  EXPECT_EQ(d->rowCount("PPIS2024"), 2);
  EXPECT_EQ(list().RecordCount(), 1);
}

// The key fields: a kind of another family is emptied at once, a kind's payment and text
// default, a retail unit's cash payment and price method, the next number after the highest,
// a taken number refused and a free one in a gap accepted; a day typed alone is completed.
TEST_P(AuxFormTest, KeyFieldsAndTheirRules) {
  for (int n : {1, 2, 7})
    ASSERT_TRUE(d->insert("ZPIS2024", {{"ZPIS_JED", "01"},
                                       {"ZPIS_ISP", "P02"},
                                       {"ZPIS_RBR", n},
                                       {"ZPIS_DAT", QDate(2024, 1, 2)}}));
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(text(form.tdbt_zpis_jed), QString());
    EXPECT_EQ(form.tdbn_zpis_rbr->toDouble(), 1);
    for (const char* other : {"OTP", "R01"}) {
      typeInto(w, "tdbt_zpis_isp", QLatin1String(other));
      EXPECT_EQ(text(form.tdbt_zpis_isp), QString()) << other;
      EXPECT_FALSE(form.chkb_zpis_rezervacija->isEnabled());
    }
    typeInto(w, "tdbt_zpis_jed", QStringLiteral("01"));
    typeInto(w, "tdbt_zpis_isp", QStringLiteral("P02"));
    EXPECT_EQ(text(form.tdbt_zpis_vpl), QStringLiteral("Virman"));
    EXPECT_EQ(text(form.tdbt_zpis_txt), QStringLiteral("T1"));
    EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Prvi"));
    EXPECT_EQ(form.tdbn_zpis_rbr->toDouble(), 8);
    d->t.messages.clear();
    enter(w, "tdbn_zpis_rbr", QStringLiteral("2"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Broj isprave postoji.")});
    EXPECT_EQ(form.tdbn_zpis_rbr->toDouble(), 8);
    enter(w, "tdbn_zpis_rbr", QStringLiteral("5"));
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(form.tdbn_zpis_rbr->toDouble(), 5);
    enter(w, "tdbd_zpis_dat", QStringLiteral("5"));
    EXPECT_EQ(form.tdbd_zpis_dat->date(), QDate(2024, QDate::currentDate().month(), 5));
    typeInto(w, "tdbt_zpis_jed", QStringLiteral("05"));
    EXPECT_EQ(text(form.tdbt_zpis_vpl), QStringLiteral("Gotovina"));
    EXPECT_EQ(form.tdbn_pjed_tip->toDouble(), 5);
    EXPECT_EQ(form.tdbn_pjed_nic->toDouble(), 2);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_Escape);
  });
  form.Isprava_Add(1, list(), QStringLiteral("<Sve>"), QStringLiteral("<Sve>"));
  EXPECT_EQ(shown(), QStringList{kClose});
}

// Esc asks only when something changed; a save that fails after Yes leaves the form open with
// what was typed and the flag set; No closes without saving. Partner rules: an inactive one is
// emptied as it is left, profile 57 takes no payment days, before the euro the currency comes
// from the partner.
TEST_P(AuxFormTest, ClosingAndPartnerRules) {
  {
    pr_e_pis1 form;
    onModal([&](QWidget*) { key(Qt::Key_Escape); });
    form.Isprava_Add(1, list());
    EXPECT_EQ(shown(), QStringList());
  }
  ctx().session.settings.DCFG_KOR = 57;
  ctx().euro.CompanyGod = QStringLiteral("2022");
  ctx().euro.DCFG_VAL = QStringLiteral("KN");
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    typeInto(w, "tdbt_zpis_par", QStringLiteral("3"));
    EXPECT_EQ(form.tdbn_zpis_bdan->toDouble(), 0);
    EXPECT_EQ(text(form.tdbt_zpis_oval), QStringLiteral("KN"));
    enter(w, "tdbt_zpis_par", QStringLiteral("4"));
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra partnera je NEAKTIVNA!")});
    EXPECT_EQ(text(form.tdbt_zpis_par), QString());
    EXPECT_TRUE(form.cmdb_kupac_kupgra->isHidden());
    d->t.answers = {SyLibClsMsg::Yes};
    key(Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(form.chkb_update->isChecked());
    const QStringList asked = shown();
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked.first(), kClose);
    d->t.answers = {SyLibClsMsg::No};
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
  });
  form.Isprava_Add(1, list(), QStringLiteral("01"), QStringLiteral("P01"));
  EXPECT_EQ(d->rowCount("ZPIS2024"), 0);
}

// A stored document opens as stored: the "|"-joined codes in their fields, the recomputation
// box checked for "V", the home currency for none, no order date for the zero date, lines and
// their totals, the components of a composite line numbered from 1 and none for a line
// without its identifier; in view mode nothing is written and only the export stays enabled.
TEST_P(AuxFormTest, StoredDocumentInEditAndView) {
  ASSERT_TRUE(d->insert("ZPIS2024", {{"ZPIS_JED", "01"},
                                     {"ZPIS_ISP", "P01"},
                                     {"ZPIS_RBR", 3},
                                     {"ZPIS_DAT", QDate(2024, 2, 1)},
                                     {"ZPIS_PAR", "1"},
                                     {"ZPIS_NPAR", "Ime kao spremljeno"},
                                     {"ZPIS_TXT", "T1|T2"},
                                     {"ZPIS_MTXT", "Spremljeni tekst"},
                                     {"ZPIS_OPNNZD", "V"},
                                     {"ZPIS_DNAR", QDate(1899, 12, 30)}}));
  for (const auto& [poz, vp, art, trid, vsp] :
       {std::tuple{1, "S", "S1", "", 10.0}, {2, "S", "S1", "x", 20.0}, {3, "R", "A1", "", 5.0}})
    ASSERT_TRUE(d->insert("PPIS2024", {{"PPIS_JED", "01"},
                                       {"PPIS_ISP", "P01"},
                                       {"PPIS_RBR", 3},
                                       {"PPIS_POZ", poz},
                                       {"PPIS_VP", vp},
                                       {"PPIS_ART", art},
                                       {"PPIS_TRID", trid},
                                       {"PPIS_VSP", QVariant::fromValue(money(vsp))}}));
  for (const auto& [trid, poz] : {std::pair{"", 1}, {"x", 5}, {"x", 9}})
    ASSERT_TRUE(d->insert("SRNL2024", {{"SRNL_JED", "01"},
                                       {"SRNL_ISP", "P01"},
                                       {"SRNL_RBR", 3},
                                       {"SRNL_TRID", trid},
                                       {"SRNL_POZ", poz},
                                       {"SRNL_I_ART", "A1"}}));
  ASSERT_TRUE(list().Find(QStringLiteral("ZPIS_RBR = 3")));
  {
    pr_e_pis1 form;
    onModal([&](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), QStringLiteral("Ispravak..."));
      EXPECT_EQ(text(form.tdbt_zpis_txt), QStringLiteral("T1"));
      EXPECT_EQ(text(form.tdbt_zpis_txt2), QStringLiteral("T2"));
      EXPECT_EQ(text(form.tdbt_zpis_txt3), QString());
      EXPECT_EQ(form.rtxt_zpis_mtxt->toPlainText(), QStringLiteral("Spremljeni tekst"));
      EXPECT_EQ(text(form.tdbt_zpis_npar), QStringLiteral("Ime kao spremljeno"));
      EXPECT_TRUE(form.chkb_zpis_opnnzd->isChecked());
      EXPECT_EQ(text(form.tdbt_zpis_oval), QStringLiteral("EUR"));
      EXPECT_TRUE(form.tdbd_zpis_dnar->isNull());
      EXPECT_FALSE(form.tdbt_zpis_jed->isEnabled());
      EXPECT_FALSE(form.tdbn_zpis_rbr->isEnabled());
      EXPECT_EQ(form.Lines().RecordCount(), 3);
      EXPECT_DOUBLE_EQ(form.tdbn_uk_vsp->toDouble(), 35);
      Recordset& c = form.Components();
      ASSERT_EQ(c.RecordCount(), 2);
      EXPECT_EQ(c.ValueAt(0, c.FieldIndex(QStringLiteral("SRNL_POZ"))).toInt(), 1);
      EXPECT_EQ(c.ValueAt(1, c.FieldIndex(QStringLiteral("SRNL_POZ"))).toInt(), 2);
      EXPECT_FALSE(form.chkb_update->isChecked());
      key(Qt::Key_Escape);
    });
    form.Isprava_Edit(1, list());
    EXPECT_EQ(shown(), QStringList());
  }
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Uvid..."));
    EXPECT_FALSE(form.tbok->isEnabled());
    EXPECT_TRUE(form.cmdb_poz_exportminv->isEnabled());
    for (QPushButton* b : {form.cmdb_poz_add, form.cmdb_poz_edit, form.cmdb_poz_del,
                           form.cmdb_poz_importminv, form.cmdb_poz_moveup, form.cmdb_poz_movedown})
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    typeInto(w, "tdbt_zpis_npar", QStringLiteral("Promijenjeno"));
    key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(w->isVisible());
  });
  form.Isprava_View(1, list());
  EXPECT_EQ(d->scalar("SELECT ZPIS_NPAR FROM ZPIS2024").toString().trimmed(),
            QStringLiteral("Ime kao spremljeno"));
}

// Customer profile 51: the terms tab, our reference from the number, the date moving the
// reference's date rather than the term's start, formatting from the text's menu (set on a
// mixed selection, taken off when all of it has it) and the texts stored as RTF.
TEST_P(AuxFormTest, ProfileFiftyOneKeepsFormattedTexts) {
  ctx().session.settings.DCFG_KOR = 51;
  pr_e_pis1 form;
  onModal([&](QWidget* w) {
    EXPECT_TRUE(form.TabOne_Zaglavlje->isTabVisible(4));
    EXPECT_EQ(text(form.tdbt_zpis_vuz_kontakt), QStringLiteral("Marko Marić"));
    EXPECT_EQ(form.cbox_zpis_vuz_jezik->currentText(), QStringLiteral("ENG-Engleski jezik"));
    enter(w, "tdbn_zpis_rbr", QStringLiteral("12"));
    EXPECT_EQ(text(form.tdbt_zpis_vuz_nasznak), QStringLiteral("12"));
    enter(w, "tdbd_zpis_dat", QStringLiteral("04.03.2024"));
    EXPECT_EQ(form.tdbd_zpis_vuz_datnasznak->date(), QDate(2024, 3, 4));
    EXPECT_TRUE(form.tdbd_zpis_ddvo->isNull());
    // The terms tab's payment writes the header's at once.
    form.TabOne_Zaglavlje->setCurrentIndex(4);
    typeInto(w, "tdbt_zpis_vuz_placanje", QStringLiteral("30 dana"));
    EXPECT_EQ(text(form.tdbt_zpis_opl), QStringLiteral("30 dana"));

    auto* menu = child<syLibClsPopUpMenu>(w, "popupmenu_rtxt_zpis_mtxt");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Count(), 3);
    SyRichTextBox* box = form.rtxt_zpis_mtxt;
    box->setPlainText(QStringLiteral("jedan dva"));
    QTextCursor c = box->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    form.ToggleFormat(box, QStringLiteral("bold"));
    c.setPosition(0);
    c.setPosition(9, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    form.ToggleFormat(box, QStringLiteral("bold"));  // mixed: all of it bold
    QTextCursor probe(box->document());
    probe.setPosition(8);
    EXPECT_GE(probe.charFormat().fontWeight(), int(QFont::Bold));
    form.ToggleFormat(box, QStringLiteral("bold"));  // all bold: off
    probe.setPosition(3);
    EXPECT_LT(probe.charFormat().fontWeight(), int(QFont::Bold));
    form.ToggleFormat(box, QStringLiteral("italic"));
    typeInto(w, "tdbt_zpis_jed", QStringLiteral("01"));
    typeInto(w, "tdbt_zpis_isp", QStringLiteral("P01"));
    typeInto(w, "tdbn_zpis_rbr", QStringLiteral("12"));
    typeInto(w, "tdbt_zpis_par", QStringLiteral("2"));
    form.TDBGrid1->setFocus();
    key(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(w->isVisible()) << shown().join(QLatin1Char('|')).toStdString();
  });
  form.Isprava_Add(1, list());
  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZPIS2024"));
  EXPECT_TRUE(h["ZPIS_MTXT"].toString().startsWith(QStringLiteral("{\\rtf")));
  EXPECT_TRUE(h["ZPIS_MTXT"].toString().contains(QStringLiteral("\\i ")));
  EXPECT_EQ(h["ZPIS_GRV_NASZNAK"].toString().trimmed(), QStringLiteral("12"));
  EXPECT_EQ(h["ZPIS_OPL"].toString().trimmed(), QStringLiteral("30 dana"));
}

// The grid's columns follow the settings: the purchase price and margin for profile 20 only,
// the list price's decimals from DCFG_TRG_BRDECMJE.
TEST_P(AuxFormTest, GridColumnsFollowTheSettings) {
  const auto column = [](pr_e_pis1& form, const char* field) {
    for (const SyGridColumn& c : form.TDBGrid1->columns())
      if (c.dataField == QLatin1String(field)) return c;
    return SyGridColumn(QString(), QString());
  };
  const struct {
    int kor, decimals;
    bool purchase;
    const char* format;
  } cases[] = {{20, 6, true, "###,###,##0.00####;;#;#"},
               {1, 2, false, "###,###,##0.00##;;#;#"},
               {1, 0, false, "###,###,##0.00##;;#;#"}};
  for (const auto& k : cases) {
    ctx().session.settings.DCFG_KOR = k.kor;
    ctx().session.settings.DCFG_TRG_BRDECMJE = k.decimals;
    pr_e_pis1 form;
    EXPECT_EQ(column(form, "PPIS_NC").visible, k.purchase);
    EXPECT_EQ(column(form, "PPIS_RUC").visible, k.purchase);
    EXPECT_EQ(column(form, "PPIS_PCBP").numberFormat, QLatin1String(k.format));
    EXPECT_EQ(column(form, "PPIS_PCBP").caption, QStringLiteral("Pr.cij.bez PDV"));
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, AuxFormTest, ::testing::ValuesIn(testProviders()), providerName);
