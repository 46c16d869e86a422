#include "masterdata/forms/mp_e_pjed1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "masterdata/reckoning/pjed.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using codelist_forms::Page;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("mp_e_pjed1");

const char* const kDays[] = {"Ponedjeljak", "Utorak", "Srijeda",  "Četvrtak",
                             "Petak",       "Subota", "Nedjelja", "Blagdani"};

}  // namespace

mp_e_pjed1::mp_e_pjed1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("PJED")) {
  auto* box = new QVBoxLayout(this);
  tabs = Named<QTabWidget>(this, "tabs");
  box->addWidget(tabs);
  basicPage();
  tradePage();
  fiscalPage();
  ftpPage();
  addButtons(box);
  setCodeBoxes(tdbt_pjed_sif, tdbt_pjed_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9000, 8400, 1);
  sy_util::FormCenterTop(this);
}

void mp_e_pjed1::basicPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Osnovno"));
  tdbt_pjed_sif = addText(form, "tdbt_pjed_sif", "PJED_SIF", QStringLiteral("Šifra:"));
  tdbt_pjed_naz = addText(form, "tdbt_pjed_naz", "PJED_NAZ", QStringLiteral("Naziv:"));
  cbox_pjed_tip = addItems(form, "cbox_pjed_tip", "PJED_TIP", QStringLiteral("Tip:"),
                           choices::UnitTypes(), false);
  addText(form, "tdbt_pjed_uli", "PJED_ULI", QStringLiteral("Ulica:"));
  addText(form, "tdbt_pjed_kbr", "PJED_KBR", QStringLiteral("Kućni broj:"));
  addText(form, "tdbt_pjed_kbradd", "PJED_KBRADD", QStringLiteral("Dodatak kućnom broju:"));
  addText(form, "tdbt_pjed_ptt", "PJED_PTT", QStringLiteral("Poštanski broj:"));
  addText(form, "tdbt_pjed_mje", "PJED_MJE", QStringLiteral("Mjesto:"));
  addText(form, "tdbt_pjed_opc", "PJED_OPC", QStringLiteral("Općina:"));
  addText(form, "tdbt_pjed_potpisnik", "PJED_POTPISNIK", QStringLiteral("Potpisnik:"));
  chkb_pjed_akt = addCheck(form, "chkb_pjed_akt", "PJED_AKT", QStringLiteral("&Neaktivna"));
}

void mp_e_pjed1::tradePage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Poslovanje"));
  addItems(form, "cbox_pjed_mnv", "PJED_MNV", QStringLiteral("Metoda obračuna:"),
           choices::CostMethods(), true);
  addItems(form, "cbox_pjed_nic", "PJED_NIC", QStringLiteral("Način izračuna pr. cijene:"),
           choices::PriceMethods(), true);
  addItems(form, "cbox_pjed_idc", "PJED_IDC", QStringLiteral("Ispis do cijene:"),
           choices::PrintedPrices(), true);
  addCheck(form, "chkb_pjed_apc", "PJED_APC",
           QStringLiteral("Uključi &automatsko kreiranje zapisnika o promjeni cijena?"));
  addCheck(form, "chkb_pjed_onvtrid", "PJED_ONVTRID",
           QStringLiteral("Isključi ažuriranje izlaznih vrijednosti automatskih međuskladišnica"));
  addCheck(form, "chkb_pjed_logjed", "PJED_LOGJED", QStringLiteral("Isključi prikaz stanja:"));
  addCheck(form, "chkb_pjed_web", "PJED_WEB", QStringLiteral("Uključi izvoz u web trgovinu"));
  chkb_pjed_eracun = addCheck(form, "chkb_pjed_eracun", "PJED_ERACUN",
                              QStringLiteral("Uključi oznaku PJ kod slanja e-računa:"));
  tdbt_pjed_eracunsif =
      addText(form, "tdbt_pjed_eracunsif", "PJED_ERACUNSIF", QStringLiteral("Oznaka PJ:"));
  chkb_pjed_otpad = addCheck(form, "chkb_pjed_otpad", "PJED_OTPAD",
                             QStringLiteral("Lokacija otpada:. . . . . ."));
  tdbn_pjed_otpad_idlok = Named<TdbNumber>(this, "tdbn_pjed_otpad_idlok");
  tdbn_pjed_otpad_idlok->setDisplayFormat(QStringLiteral("#####0"));
  form->addRow(QStringLiteral("ID lokacije:"), tdbn_pjed_otpad_idlok);
  bind(tdbn_pjed_otpad_idlok, "PJED_OTPAD_IDLOK");
  addLookup(tdbn_pjed_otpad_idlok, "OTPADTLOK",
            QStringLiteral("SELECT * FROM OTPADTLOK ORDER BY OTPADTLOK_ONTO_LOKACIJAID"),
            "OTPADTLOK_ONTO_LOKACIJAID");
  addText(form, "tdbt_pjed_otpad_oznlok", "PJED_OTPAD_OZNLOK", QStringLiteral("Oznaka lokacije:"));
}

void mp_e_pjed1::fiscalPage() {
  QFormLayout* form = Page(tabs, QStringLiteral("Fiskalizacija"));
  addText(form, "tdbt_pjed_rvr", "PJED_RVR", QStringLiteral("Radno vrijeme:"));
  tdbd_pjed_rvrdpp = Named<TdbDate>(this, "tdbd_pjed_rvrdpp");
  form->addRow(QStringLiteral("Datum primjene:"), tdbd_pjed_rvrdpp);
  bind(tdbd_pjed_rvrdpp, "PJED_RVRDPP");
  addCheck(form, "chkb_pjed_fisdef", "PJED_FISDEF",
           QStringLiteral("Uključi def. oznake poslovnog prostora?"));
  addText(form, "tdbt_pjed_fisopp", "PJED_FISOPP", QStringLiteral("Oznaka poslovnog prostora:"));
  addCheck(form, "chkb_pjed_fisrvrdef", "PJED_FISRVRDEF",
           QStringLiteral("Uključi def. radnog vremena?"));
  addItems(form, "cbox_pjed_fisrvrtip", "PJED_FISRVRTIP", QStringLiteral("Radno vrijeme:"),
           choices::WorkingHourKinds(), false);

  // A day a row: from and to of the first interval, then of the second.
  auto* hours = new QGridLayout;
  const QStringList heads = {QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Od (2)"),
                             QStringLiteral("Do (2)")};
  for (int c = 0; c < heads.size(); ++c) hours->addWidget(new QLabel(heads[c]), 0, c + 1);
  const QStringList& fields = pjed::WorkingHourFields();
  const int perInterval = fields.size() / 2;
  for (int i = 0; i < fields.size(); ++i) {
    const int day = (i % perInterval) / 2, column = (i / perInterval) * 2 + i % 2;
    if (column == 0) hours->addWidget(new QLabel(QString::fromUtf8(kDays[day])), day + 1, 0);
    const QByteArray name = QStringLiteral("tdbt_%1").arg(fields[i].toLower()).toLatin1();
    auto* t = Named<TdbText>(this, name.constData());
    hours->addWidget(t, day + 1, column + 1);
    bind(t, fields[i].toLatin1().constData());
  }
  form->addRow(hours);
}

void mp_e_pjed1::ftpPage() {
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("FTP"));
  auto* groups = new QVBoxLayout(page);
  for (const bool upload : {true, false}) {
    auto* group = new QGroupBox(upload ? QStringLiteral("Ftp cjenik/lager - UPLOAD")
                                       : QStringLiteral("Ftp cjenik/lager - DOWNLOAD"));
    groups->addWidget(group);
    auto* form = new QFormLayout(group);
    const QString way = upload ? QStringLiteral("ul") : QStringLiteral("dl");
    // The control "chkb_pjed_ftp_ul_def" stands for the field "PJED_FTP_UL_DEF", and so on.
    const auto name = [&](const char* kind, const char* stem) {
      return (QLatin1String(kind) + QStringLiteral("_pjed_ftp_") + way + QLatin1Char('_') +
              QLatin1String(stem))
          .toLatin1();
    };
    const auto field = [&](const char* stem) {
      return (QStringLiteral("PJED_FTP_") + way + QLatin1Char('_') + QLatin1String(stem))
          .toUpper()
          .toLatin1();
    };
    addCheck(form, name("chkb", "def").constData(), field("def").constData(),
             upload ? QStringLiteral("Uključi upload?") : QStringLiteral("Uključi download?"));
    addText(form, name("tdbt", "hostname").constData(), field("hostname").constData(),
            QStringLiteral("Poslužitelj:"));
    addText(form, name("tdbt", "username").constData(), field("username").constData(),
            QStringLiteral("Korisnik:"));
    // The password is never loaded: a typed one replaces the stored one.
    auto* password = Named<TdbText>(this, name("tdbt", "password").constData());
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(20);
    form->addRow(QStringLiteral("Lozinka:"), password);
    (upload ? tdbt_pjed_ftp_ul_password : tdbt_pjed_ftp_dl_password) = password;
    addText(form, name("tdbt", "remotefolder").constData(), field("remotefolder").constData(),
            QStringLiteral("Udaljena mapa:"));
  }
  groups->addStretch(1);
}

QString mp_e_pjed1::ListSql() {
  return QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF");
}

bool mp_e_pjed1::Tables(SyLibClsDataBase& db) {
  return sy_table::Table104(db) && sy_table::Table005(db) && sy_table::Table132(db) &&
         sy_table::Table743(db);
}

bool mp_e_pjed1::Stavka_Add(Recordset& prsPJED) {
  return run(prsPJED, true, QStringLiteral("Dodavanje poslovne jedinice"));
}

bool mp_e_pjed1::Stavka_Edit(Recordset& prsPJED) {
  if (!prsPJED.IsOpen() || prsPJED.Eof() || prsPJED.Bof()) return false;
  return run(prsPJED, false, QStringLiteral("Ispravak poslovne jedinice"));
}

void mp_e_pjed1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<mp_e_pjed1>(kModule);
}

void mp_e_pjed1::loaded() {
  // A new unit has no type until one is chosen, and one interval of working hours.
  if (adding_) {
    cbox_pjed_tip->setCurrentIndex(-1);
    findChild<QComboBox*>(QStringLiteral("cbox_pjed_fisrvrtip"))->setCurrentIndex(0);
  }
}

codelist::Result mp_e_pjed1::save(const codelist::Record& row) {
  codelist::Record unit = row;
  if (!tdbt_pjed_ftp_ul_password->text().isEmpty())
    unit.insert(QStringLiteral("PJED_FTP_UL_PASSWORD"), tdbt_pjed_ftp_ul_password->text());
  if (!tdbt_pjed_ftp_dl_password->text().isEmpty())
    unit.insert(QStringLiteral("PJED_FTP_DL_PASSWORD"), tdbt_pjed_ftp_dl_password->text());
  return pjed::Save(*list_, unit, adding_);
}
