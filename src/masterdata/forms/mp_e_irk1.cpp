#include "masterdata/forms/mp_e_irk1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "masterdata/reckoning/irk.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using codelist_forms::Page;
using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_irk1");
}

mp_e_irk1::mp_e_irk1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("RISP")) {
  auto* box = new QVBoxLayout(this);
  tabs = Named<QTabWidget>(this, "tabs");
  box->addWidget(tabs);
  basicPage();
  automaticPage();
  postingPage();
  fiscalPage();
  printPage();
  addButtons(box);
  setCodeBoxes(tdbt_risp_sif, tdbt_risp_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 8000, 1);
  sy_util::FormCenterTop(this);
}

TdbText* mp_e_irk1::code(QFormLayout* form, const char* name, const char* field,
                         const QString& caption, const char* list, const char* listField) {
  TdbText* t = addText(form, name, field, caption);
  const QString table = QLatin1String(list) == QLatin1String("FKON")
                            ? QStringLiteral("FKON") + sy_util::FkonSufiks()
                            : QLatin1String(list);
  addLookup(t, list,
            QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") +
                QLatin1String(listField),
            listField);
  return t;
}

void mp_e_irk1::basicPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Osnovno"));
  tdbt_risp_sif = addText(form, "tdbt_risp_sif", "RISP_SIF", QStringLiteral("Šifra:"));
  tdbt_risp_naz = addText(form, "tdbt_risp_naz", "RISP_NAZ", QStringLiteral("Naziv:"));
  addText(form, "tdbt_risp_opi", "RISP_OPI", QStringLiteral("Opis:"));
  cbox_risp_vrs = addItems(form, "cbox_risp_vrs", "RISP_VRS", QStringLiteral("Vrsta isprave*"),
                           choices::KindNumbers(), false);
  cbox_risp_tip = addItems(form, "cbox_risp_tip", "RISP_TIP", QStringLiteral("Tip isprave*"),
                           choices::Directions(), false);
  addCheck(form, "chkb_risp_par", "RISP_PAR", QStringLiteral("&Unosi se partner?: . . . . . . . "));
  addItems(form, "cbox_risp_nokur", "RISP_NOKUR", QStringLiteral("Način knjiženja"),
           choices::StockPostings(), false);
  tdbn_risp_prbr = Named<TdbNumber>(this, "tdbn_risp_prbr");
  tdbn_risp_prbr->setDisplayFormat(QStringLiteral("#########0"));
  form->addRow(QStringLiteral("Početni broj:"), tdbn_risp_prbr);
  bind(tdbn_risp_prbr, "RISP_PRBR");
  code(form, "tdbt_risp_txt", "RISP_TXT", QStringLiteral("Šifra teksta:"), "DTXT", "DTXT_SIF");
  code(form, "tdbt_risp_vpl", "RISP_VPL", QStringLiteral("Vrsta plaćanja:"), "DVPL", "DVPL_NAZ");
  code(form, "tdbt_risp_oval", "RISP_OVAL", QStringLiteral("Valuta računa:"), "DVAL", "DVAL_OZN");
  code(form, "tdbt_risp_val", "RISP_VAL", QStringLiteral("Valuta:"), "DVAL", "DVAL_OZN");
  addItems(form, "cbox_risp_pcbp", "RISP_PCBP", QStringLiteral("Prodajna cijena:"),
           choices::SellingPrices(), false);
  addCheck(form, "chkb_risp_rezervacija", "RISP_REZERVACIJA",
           QStringLiteral("&Uključi vođenje rezerv.:"));
  addCheck(form, "chkb_risp_narudzba", "RISP_NARUDZBA", QStringLiteral("&Uključi vođenje rudžbe:"));
  addCheck(form, "chkb_risp_akt", "RISP_AKT", QStringLiteral("&Neaktivna"));
}

void mp_e_irk1::automaticPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Automatika"));
  const auto unit = [&](const char* name, const char* field, const char* caption) {
    code(form, name, field, QString::fromUtf8(caption), "PJED", "PJED_SIF");
  };
  const auto kind = [&](const char* name, const char* field, const char* caption) {
    code(form, name, field, QString::fromUtf8(caption), "RISP", "RISP_SIF");
  };
  addCheck(form, "chkb_risp_apre", "RISP_APRE", QStringLiteral("Automatska međuskladišnica"));
  unit("tdbt_risp_ijed", "RISP_IJED", "Izlazna poslovna jedinica:");
  kind("tdbt_risp_iisp", "RISP_IISP", "Izlazna vrsta isprave:");
  unit("tdbt_risp_ujed", "RISP_UJED", "Ulazna poslovna jedinica:");
  kind("tdbt_risp_uisp", "RISP_UISP", "Ulazna vrsta isprave:");
  kind("tdbt_risp_apc", "RISP_APC", "Automatski zapisnik o promjeni cijena");
  addCheck(form, "chkb_risp_kikdef", "RISP_KIKDEF", QStringLiteral("Uključi unos komisije?:"));
  code(form, "tdbt_risp_kiksif", "RISP_KIKSIF", QStringLiteral("Komisija:"), "DKPR", "DKPR_SIF");
  addCheck(form, "chkb_risp_kikdok", "RISP_KIKDOK", QStringLiteral("Kreiraj isp.za komis.?:"));
  unit("tdbt_risp_kikjed", "RISP_KIKJED", "Poslovna jedinica komisije:");
  kind("tdbt_risp_kikisp", "RISP_KIKISP", "Vrsta isprave komisije:");
  addCheck(form, "chkb_risp_pekdok", "RISP_PEKDOK", QStringLiteral("Kreiraj ispravu za pek.?:"));
  unit("tdbt_risp_pekjed", "RISP_PEKJED", "Poslovna jedinica isprave:");
  kind("tdbt_risp_pekisp", "RISP_PEKISP", "Vrsta isprave:");
}

void mp_e_irk1::postingPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Knjiženje"));
  code(form, "tdbt_risp_ktokup", "RISP_KTOKUP", QStringLiteral("Konto kupca:"), "FKON", "FKON_SIF");
  code(form, "tdbt_risp_ktokupavans", "RISP_KTOKUPAVANS", QStringLiteral("Konto predujma kupca:"),
       "FKON", "FKON_SIF");
  addItems(form, "cbox_risp_pdvk_2pdvobr", "RISP_PDVK_2PDVOBR",
           QStringLiteral("PDV obrazac (izdani računi):"), choices::IssuedVatRows(), true);
  addItems(form, "cbox_risp_pdvk_z", "RISP_PDVK_Z", QStringLiteral("Odbitak PDV-a (izdani):"),
           choices::Deductibility(), true);
  addItems(form, "cbox_risp_pdvk_1pdvobr", "RISP_PDVK_1PDVOBR",
           QStringLiteral("PDV obrazac (primljeni računi):"), choices::ReceivedVatRows(), true);
  addItems(form, "cbox_risp_pdvk_1z", "RISP_PDVK_1Z", QStringLiteral("Odbitak PDV-a (primljeni):"),
           choices::Deductibility(), true);
  addCheck(form, "chkb_risp_kufbl", "RISP_KUFBL", QStringLiteral("&Kreiraj uplatnicu?:"));
  code(form, "tdbt_risp_sifbl", "RISP_SIFBL", QStringLiteral("Blagajna:"), "DFBL", "DFBL_SIF");
}

void mp_e_irk1::fiscalPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Fiskalizacija"));
  addCheck(form, "chkb_risp_nofis", "RISP_NOFIS", QStringLiteral("&Ne dozvoli fiskaliz. 1.0?:"));
  addCheck(form, "chkb_risp_fisdef", "RISP_FISDEF", QStringLiteral("Uključi def.napl.uređaja?:"));
  addText(form, "tdbt_risp_fisbnu", "RISP_FISBNU", QStringLiteral("Naplatni uređaj:"));
  addItems(form, "cbox_risp_fistip", "RISP_FISTIP", QStringLiteral("Vrsta prodaje:"),
           choices::SaleKinds(), false);
  addCheck(form, "chkb_risp_fisgod", "RISP_FISGOD",
           QStringLiteral("uključi godinu u fiskalni broj računa"));
  auto* group = new QGroupBox(QStringLiteral("e-Račun"));
  auto* einvoice = new QFormLayout(group);
  cbox_risp_eracuntip = addItems(einvoice, "cbox_risp_eracuntip", "RISP_ERACUNTIP",
                                 QStringLiteral("Vrsta dokumenta:"), choices::InvoiceTypes(), true);
  cbox_risp_eracunprofileid =
      addItems(einvoice, "cbox_risp_eracunprofileid", "RISP_ERACUNPROFILEID",
               QStringLiteral("Poslovni proces:"), choices::InvoiceProcesses(), true);
  form->addRow(group);
}

void mp_e_irk1::printPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Ispis"));
  addText(form, "tdbt_risp_rep", "RISP_REP", QStringLiteral("Šifra obrasca:"));
  addText(form, "tdbt_risp_naz_eng", "RISP_NAZ_ENG", QStringLiteral("Naziv (engl.):"));
  addText(form, "tdbt_risp_naz_deu", "RISP_NAZ_DEU", QStringLiteral("Naziv (njem.):"));
  addCheck(form, "chkb_risp_codzapla", "RISP_CODZAPLA",
           QStringLiteral("Isključi kod za plaćanje:"));
  addCheck(form, "chkb_risp_katondoc", "RISP_KATONDOC",
           QStringLiteral("Isključi ispis kat.broja:"));
  addCheck(form, "chkb_risp_1rednart", "RISP_1REDNART",
           QStringLiteral("Uključi ispis prvog reda:"));
  addItems(form, "cbox_risp_spacing", "RISP_SPACING", QStringLiteral("Razmak redova:"),
           choices::LineSpacings(), true);
}

QString mp_e_irk1::ListSql() {
  return QStringLiteral("SELECT * FROM RISP ORDER BY RISP_SIF");
}

bool mp_e_irk1::Tables(SyLibClsDataBase& db) {
  return sy_table::Table121(db) && sy_table::Table162(db) && sy_table::Table104(db) &&
         sy_table::Table126(db) && sy_table::Table114(db) && sy_table::Table108(db) &&
         sy_table::Table117(db);
}

bool mp_e_irk1::Stavka_Add(Recordset& prsRISP) {
  return run(prsRISP, true, QStringLiteral("Dodavanje vrste isprave..."));
}

bool mp_e_irk1::Stavka_Edit(Recordset& prsRISP) {
  if (!prsRISP.IsOpen() || prsRISP.Eof() || prsRISP.Bof()) return false;
  return run(prsRISP, false, QStringLiteral("Ispravak vrste isprave..."));
}

void mp_e_irk1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<mp_e_irk1>(kModule);
}

codelist::Result mp_e_irk1::save(const codelist::Record& row) {
  return irk::Save(*list_, row, adding_);
}
