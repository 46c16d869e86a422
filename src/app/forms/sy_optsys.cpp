#include "app/forms/sy_optsys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/companyopening.h"
#include "app/forms/sy_optsys_logic.h"
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "ui/dialogs/sy_superadmin.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/twips.h"

namespace {

QStringList profiles() {
  QStringList l{QStringLiteral("000 - Default")};
  for (int i = 1; i <= 83; ++i)
    l << QStringLiteral("%1 - Profil korisnika %2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
  return l;
}
}  // namespace

sy_optsys::sy_optsys(QWidget* parent) : SyFormDialog(parent), form_(new SettingsForm(this)) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_optsys"));
  setWindowTitle(QStringLiteral("Sistemske postavke - vrijede samo za dotičnu firmu"));
  auto* box = new QVBoxLayout(this);
  TabOne_opt = form_->tabs(this, QStringLiteral("TabOne_opt"));
  buildGeneral(form_->page(TabOne_opt, QStringLiteral("&Općenito")));
  buildFinance(form_->page(TabOne_opt, QStringLiteral("&Financijsko")));
  buildTrade(form_->page(TabOne_opt, QStringLiteral("&Robno")));
  buildPayroll(form_->page(TabOne_opt, QStringLiteral("&Plaće")));
  buildOthers(TabOne_opt);

  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdURedu", QStringLiteral("&U redu")},
                                              {"cmdOdustani", QStringLiteral("&Odustani")},
                                              {"cmdPomoc", QStringLiteral("&Pomoć")}});
  connect(buttons[0], &QPushButton::clicked, this, [this] { Confirm(); });
  connect(buttons[1], &QPushButton::clicked, this, [this] { Cancel(); });

  resize(900, 700);
  if (MainWindowHost* h = app().mainWindow) sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  load();
  TabOne_opt->setCurrentIndex(0);
}

void sy_optsys::Form_Init() {
  if (!sy_util::CheckPravoAdmin()) return;
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table005(*db) || !sy_table::Table108(*db) || !sy_table::Table132(*db) ||
      !sy_table::Table165(*db))
    return;
  sy_optsys dlg(QApplication::activeWindow());
  dlg.exec();
}

QPushButton* sy_optsys::helpButton(QGroupBox* f, int index) {
  QPushButton* b = form_->button(f, QStringLiteral("cmdb_help"), QStringLiteral("?"));
  b->setProperty("Index", index);
  b->setMaximumWidth(30);
  connect(b, &QPushButton::clicked, this, [index] {
    app().msg.MsgBox(sy_optsys_logic::HelpText(index), SyLibClsMsg::Information, app().appTitle);
  });
  return b;
}

void sy_optsys::buildGeneral(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("SysLog"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_syslog"),
          QStringLiteral("&Uključi vođenje povijesti promjena na ispravama"),
          QStringLiteral("SYSLOG"));
  f = s.frame(page, QStringLiteral("Baza podataka"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_checktableexist"),
          QStringLiteral("&Otvaranje baze podataka - uključi provjeru postojanja tabela"),
          QStringLiteral("CHECKTABLEEXIST"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_transmod"),
          QStringLiteral("&Spremanje podataka - uključi transakcijski način rada"),
          QStringLiteral("TRANSMOD"));
  f = s.frame(page, QStringLiteral("Država"));
  cbox_dcfg_drz = s.list(
      f, QStringLiteral("cbox_dcfg_drz"), QString(),
      {QStringLiteral("Hrvatska"), QStringLiteral("Bosna i Hercegovina"), QStringLiteral("Kosovo"),
       QStringLiteral("Danska"), QStringLiteral("Švedska"), QStringLiteral("Njemačka")},
      QStringLiteral("DCFG_DRZ"), 1, 0);
  f = s.frame(page, QStringLiteral("Korisnik"));
  cbox_dcfg_kor = s.list(f, QStringLiteral("cbox_dcfg_kor"), QString(), profiles(),
                         QStringLiteral("DCFG_KOR"), 0);
  QPushButton* unlock = s.button(f, QStringLiteral("cmdb_dcfg_kor"), QStringLiteral("&Promjeni"));
  chkb_kvdatdreg = s.check(
      f, QStringLiteral("chkb_scfg_sifra_kvdatdreg"),
      QStringLiteral(
          "&KVDATDREG - uključi spremanje tabele digitalnog registra u zasebnu bazu podataka"),
      QStringLiteral("KVDATDREG"));
  chkb_kvdatdimg =
      s.check(f, QStringLiteral("chkb_scfg_sifra_kvdatdimg"),
              QStringLiteral("&KVDATDIMG - uključi spremanje tabele slika u zasebnu bazu podataka"),
              QStringLiteral("KVDATDIMG"));
  for (QWidget* w : {static_cast<QWidget*>(cbox_dcfg_kor), static_cast<QWidget*>(chkb_kvdatdreg),
                     static_cast<QWidget*>(chkb_kvdatdimg)})
    w->setEnabled(false);
  connect(unlock, &QPushButton::clicked, this, [this] {
    if (!sy_admin::sy_superadmin_login()) return;
    cbox_dcfg_kor->setEnabled(true);
    chkb_kvdatdreg->setEnabled(true);
    chkb_kvdatdimg->setEnabled(true);
  });
  f = s.frame(page, QStringLiteral("Valuta"));
  tdbt_dcfg_val =
      s.text(f, QStringLiteral("tdbt_dcfg_val"), QString(), QStringLiteral("DCFG_VAL"), 3);
  connect(cbox_dcfg_drz, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { tdbt_dcfg_val->setText(sy_optsys_logic::CountryCurrency(i + 1)); });
  // The currency list opens on F2 in the field or on the field's drop-down button.
  tdbt_dcfg_val->installEventFilter(this);
  QAction* dropDown = tdbt_dcfg_val->addAction(style()->standardIcon(QStyle::SP_ArrowDown),
                                               QLineEdit::TrailingPosition);
  dropDown->setObjectName(QStringLiteral("tdbt_dcfg_val_dropdown"));
  connect(dropDown, &QAction::triggered, this, [this] { lookUpCurrency(); });
  f = s.frame(page, QStringLiteral("Prijenos podataka"));
  s.check(f, QStringLiteral("chkb_dcfg_ppptb"),
          QStringLiteral("&Uključi prijenos traka POS blagajne"), QStringLiteral("DCFG_PPPTB"));
  s.check(f, QStringLiteral("chkb_dcfg_ppamp"),
          QStringLiteral("&Uključi ažuriranje matičnih podataka"), QStringLiteral("DCFG_PPAMP"));
}

void sy_optsys::buildFinance(QWidget* outer) {
  SettingsForm& s = *form_;
  QTabWidget* inner = s.tabs(outer, QStringLiteral("TabOne_fin"));
  QWidget* page = s.page(inner, QStringLiteral("&Financijsko"));
  QGroupBox* f = s.frame(page, QStringLiteral("Kontni plan"));
  chkb_finfkon16 = s.check(f, QStringLiteral("chkb_scfg_sifra_finfkon16"),
                           QStringLiteral("Uključi primjenu novog kontnog plana od godine"),
                           QStringLiteral("FINFKON16_ON"));
  tdbn_finfkon16 = s.number(f, QStringLiteral("tdbn_scfg_sifra_finfkon16"), QString(),
                            QStringLiteral("FINFKON16"));
  connect(chkb_finfkon16, &QCheckBox::clicked, this, &sy_optsys::chartToggled);
  f = s.frame(page, QStringLiteral("Otvorene stavke - sort"));
  s.option(f, QStringLiteral("optb_dcfg_fin_fost_sort_dvo"), QStringLiteral("DVO računa"),
           QStringLiteral("DCFG_FIN_FOST_SORT"), 1);
  s.option(f, QStringLiteral("optb_dcfg_fin_fost_sort_val"), QStringLiteral("Valuta računa"),
           QStringLiteral("DCFG_FIN_FOST_SORT"), 2);
  f = s.frame(page, QStringLiteral("Opcije"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finfkp"),
          QStringLiteral("Uključi financijsko knjigovodstvo proračuna"), QStringLiteral("FINFKP"));
  s.check(f, QStringLiteral("chkb_fin_curac"),
          QStringLiteral("Uključi kontrolu unosa jedinstvenog broja računa"),
          QStringLiteral("DCFG_FIN_CURAC"));
  s.check(f, QStringLiteral("chkb_fin_poksr"),
          QStringLiteral("Uključi preuzimanje opis knjiženja sa računa"),
          QStringLiteral("DCFG_FIN_POKSR"));
  s.check(f, QStringLiteral("chkb_fin_cukon"),
          QStringLiteral("Uključi kontrolu unosa konta kupaca i dobavljača"),
          QStringLiteral("DCFG_FIN_CUKON"));
  f = s.frame(page, QStringLiteral("Ravnoteže knjiženja temeljnice"));
  const char* rav[] = {"Da", "Ne", "Ne - upozori"};
  for (int i = 1; i <= 3; ++i)
    s.option(f, QStringLiteral("optb_fin_rav"), QString::fromUtf8(rav[i - 1]),
             QStringLiteral("DCFG_FIN_RAV"), i)
        ->setProperty("Index", i);
  f = s.frame(page, QStringLiteral("Unos podataka u temeljnici"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finurnl"),
          QStringLiteral("Uključi unos radnog naloga"), QStringLiteral("FINURNL"));
  s.check(f, QStringLiteral("chkb_fin_ujob"), QStringLiteral("Uključi unos ugovora/posla"),
          QStringLiteral("DCFG_FIN_UKAL"));
  s.check(f, QStringLiteral("chkb_fin_udev"), QStringLiteral("Uključi unos deviznog prometa"),
          QStringLiteral("DCFG_FIN_UDEV"));
  s.check(f, QStringLiteral("chkb_fin_ukom"), QStringLiteral("Uključi unos komercijalista"),
          QStringLiteral("DCFG_FIN_UKOM"));
  s.check(f, QStringLiteral("chkb_fin_umjt"),
          QStringLiteral("Uključi unos mjesta troška/profitnog centra"),
          QStringLiteral("DCFG_FIN_UMJT"));

  page = s.page(inner, QStringLiteral("&PDV"));
  f = s.frame(page, QStringLiteral("Datum knjiženja u knjigama PDV-a"));
  s.option(f, QStringLiteral("optb_scfg_sifra_pdvdatumknjizenja_datrac"),
           QStringLiteral("Datum kreiranja računa"), QStringLiteral("PDVDATUMKNJIZENJA"), 1);
  s.option(f, QStringLiteral("optb_scfg_sifra_pdvdatumknjizenja_dvorac"),
           QStringLiteral("Datum isporuke (D.V.O)"), QStringLiteral("PDVDATUMKNJIZENJA"), 2);
  f = s.frame(page, QStringLiteral("Opcije"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finpdvppom"),
          QStringLiteral(
              "Uključi vođenje posebnog postupka oporezivanja marže - Obrazaca PDV-MU i PDV-MI?"),
          QStringLiteral("FINPDVPPOM"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finpdvpreoibpdvk"),
          QStringLiteral("Uključi preuzimanje OIB-a iz knjige ulaznih računa a ne iz šifrarnika "
                         "partnera - ObrazacURA?"),
          QStringLiteral("FINPDVPREOIBPDVK"));
  s.check(f, QStringLiteral("chkb_pdv_racfinpdv"),
          QStringLiteral("Uključi kontrolu unosa istog broja računa u financijskom knjigovodstvu i "
                         "knjigama URA/IRA"),
          QStringLiteral("DCFG_PDV_RACFINPDV"));
  chkb_pdv_brbi = s.check(
      f, QStringLiteral("chkb_pdv_brbi"),
      QStringLiteral("Uključi ispis broja računa u koloni broj isprave kod ispisa knjiga URA/IRA?"),
      QString());
  f = s.frame(page, QStringLiteral("Stopa PDV-a"));
  s.amount(f, QStringLiteral("tdbn_pdv_stopa"), QStringLiteral("Generalna stopa PDV-a"),
           QStringLiteral("DCFG_PDV_STOPA"), QStringLiteral("##0.00"));
  f = s.frame(page, QStringLiteral("Automatsko ažuriranje knjiga PDV-a"));
  s.check(
      f, QStringLiteral("chkb_fin_apdvk"),
      QStringLiteral(
          "Uključi ažuriranje računa u knjigama URA/IRA iz temeljnice financijskog knjigovodstva"),
      QStringLiteral("DCFG_FIN_APDVK"));
  helpButton(f, 10);
  s.check(f, QStringLiteral("chkb_pdv_aprac"),
          QStringLiteral("Uključi ažuriranje naplate računa u knjigama URA/RA iz temeljnice "
                         "financijskog knjigovodstva"),
          QStringLiteral("DCFG_PDV_APRAC"));
  helpButton(f, 11);

  page = s.page(inner, QStringLiteral("&KPI"));
  f = s.frame(page, QStringLiteral("Unos"));
  s.check(f, QStringLiteral("chkb_kpi_ukon"), QStringLiteral("Uključi kontiranje?"),
          QStringLiteral("DCFG_KPI_UKON"));
  f = s.frame(page, QStringLiteral("Opcije"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finkpiraconopis"),
          QStringLiteral("Uključi ispis broja računa kao dodatak u koloni opis knjiženja?"),
          QStringLiteral("FINKPIRACONOPIS"));
  chkb_kpi_brbi = s.check(f, QStringLiteral("chkb_kpi_brbi"),
                          QStringLiteral("Uključi ispis broja računa umjesto broja isprave?"),
                          QStringLiteral("DCFG_KPI_BRBI"));
  s.check(f, QStringLiteral("chkb_kpi_kpid"),
          QStringLiteral("Uključi vođenje dodatne knjige primitaka i izdataka?"),
          QStringLiteral("DCFG_KPI_KPID"));
  f = s.frame(page, QStringLiteral("Automatsko ažuriranje"));
  s.check(
      f, QStringLiteral("chkb_scfg_sifra_finakpii"),
      QStringLiteral("Uključi ažuriranje u knjigama KPI iz temeljnice financijskog knjigovodstva"),
      QStringLiteral("FINAKPII"));
  helpButton(f, 13);
  s.check(
      f, QStringLiteral("chkb_pdv_akpii"),
      QStringLiteral("Uključi ažuriranje u knjigama KPI iz knjiga URA i IRA unosom naplate računa"),
      QStringLiteral("DCFG_PDV_AKPII"));
  helpButton(f, 12);
  // The two invoice-number boxes are one setting.
  connect(chkb_pdv_brbi, &QCheckBox::clicked, chkb_kpi_brbi, &QCheckBox::setChecked);
  connect(chkb_kpi_brbi, &QCheckBox::clicked, chkb_pdv_brbi, &QCheckBox::setChecked);

  page = s.page(inner, QStringLiteral("&KPR"));
  f = s.frame(page, QStringLiteral("Automatsko ažuriranje"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_finirafinkpr"),
          QStringLiteral(
              "Uključi automatsko ažuriranje knjige prometa iz knjige plaćenih izlaznih računa"),
          QStringLiteral("FINIRAFINKPR"));
  s.check(f, QStringLiteral("chkb_scfg_sifra_trgprofinkpr"),
          QStringLiteral("Uključi automatsko ažuriranje knjige prometa iz evidencije plaćenih "
                         "računa u robnom knjigovodstvu"),
          QStringLiteral("TRGPROFINKPR"));
}

void sy_optsys::buildPayroll(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QString());
  struct Row {
    const char* name;
    const char* caption;
    const char* key;
  } rows[] = {
      {"chkb_od_ubp",
       "Obračun plaća - uključi automatsko uštimavanje bruto/neto plaće:", "DCFG_OD_UBP"},
      {"chkb_od_amr",
       "Obračun plaća - uključi auto.ažuriranje koeficijenta za minuli rad (prihod tip 49):",
       "DCFG_OD_AMR"},
      {"chkb_scfg_sifra_odopudz",
       "Obračun plaća - uključi minuli rad u osnovnu plaću (obr.plaća u zdravstvu):", "ODOPUDZ"},
      {"chkb_scfg_sifra_odubprj",
       "Obračun plaća - uključi unos bruto plaća po radnim jedinicama:", "ODUBPRJ"},
      {"chkb_scfg_sifra_odupprj",
       "Obračun plaća - uključi unos prihoda i naknada po radnim jedinicama:", "ODUPPRJ"},
      {"chkb_scfg_sifra_odppdjoppd",
       "Obračun plaće - uključi unos podataka za JOPPD obrazac kod unosa prihoda:", "ODPPDJOPPD"},
      {"chkb_scfg_sifra_odjonnirnp",
       "JOPPD obrazac - uključi unos naknade u istom retku sa plaćom:", "ODJONNIRNP"},
      {"chkb_od_nirsnlp",
       "Obračunski listić - isključi ispis radnog staža na isplatnom listiću plaće:",
       "DCFG_OD_NIRSNLP"},
      {"chkb_scfg_sifra_odtrvd",
       "Radno vrijeme - uključi unos tjednog rasporeda radnog vremena:", "ODTRVD"},
  };
  int help = 1;
  for (const Row& r : rows) {
    s.check(f, QLatin1String(r.name), QString::fromUtf8(r.caption), QLatin1String(r.key));
    helpButton(f, help++);
  }
  s.list(f, QStringLiteral("cbox_od_nop"), QStringLiteral("Obračun plaća - način:"),
         {QStringLiteral("1 - bruto plaća"), QStringLiteral("2 - neto plaća"),
          QStringLiteral("3 - bruto satnica"), QStringLiteral("4 - neto satnica")},
         QStringLiteral("DCFG_OD_NOP"), 1);
  s.list(f, QStringLiteral("cbox_scfg_sifra_oddjesort"), QStringLiteral("Početni sort djelatnika:"),
         {QStringLiteral("Šifra djelatnika"), QStringLiteral("Prezime djelatnika")},
         QStringLiteral("ODDJESORT"), 1);
  s.list(f, QStringLiteral("cbox_scfg_sifra_odnaknon"), QStringLiteral("Obračun naknada - način:"),
         {QStringLiteral("1 - bruto iznos"), QStringLiteral("2 - neto iznos")},
         QStringLiteral("ODNAKNON"), 1);
}

void sy_optsys::buildOthers(QTabWidget* tabs) {
  SettingsForm& s = *form_;
  s.frame(s.page(tabs, QStringLiteral("&Osn.sredstva")), QString());

  QGroupBox* f = s.frame(s.page(tabs, QStringLiteral("&Putni nalozi")), QString());
  s.check(f, QStringLiteral("chkb_scfg_sifra_pnosttuzino"),
          QStringLiteral("&Prijenos ostatka sati tuzemsto-inoz.?:"), QStringLiteral("PNOSTTUZINO"));
  s.check(f, QStringLiteral("chkb_pn_irb"), QStringLiteral("&Ispis rednog broja putnog naloga?:"),
          QStringLiteral("DCFG_PN_IRB"));
  s.list(f, QStringLiteral("cbox_pn_obrazac"), QStringLiteral("Obrazac putnog naloga:"),
         {QStringLiteral("1 - obrazac 1 (default)"), QStringLiteral("2 - obrazac 2")},
         QStringLiteral("DCFG_PN_OBRAZAC"), 1);
  s.list(f, QStringLiteral("cbox_pn_relacija"), QStringLiteral("Način unosa relacije:"),
         {QStringLiteral("1 - unos relacije od/do (default)"),
          QStringLiteral("2 - unos relacije opisno")},
         QStringLiteral("DCFG_PN_RELACIJA"), 1);

  f = s.frame(s.page(tabs, QStringLiteral("&Servis")), QString());
  s.list(f, QStringLiteral("cbox_ser_vns"), QStringLiteral("Prvenstvo unosa vrste partnera:"),
         {QStringLiteral("1 - partner kao fizička osoba (default)"),
          QStringLiteral("2 - partner kao pravna osoba")},
         QStringLiteral("DCFG_SER_VNS"), 1);

  f = s.frame(s.page(tabs, QStringLiteral("&Nalozi za plaćanje")), QString());
  s.check(f, QStringLiteral("chkb_scfg_sifra_nzpbarcode"),
          QStringLiteral("&Uključi ispis HUB 2D bar-coda:"), QStringLiteral("NZPBARCODE"));
  s.check(f, QStringLiteral("chkb_nzp_iban"), QStringLiteral("&Uključi korištenje samo IBAN-a:"),
          QStringLiteral("DCFG_NZP_IBAN"));
  s.number(f, QStringLiteral("tdbn_scfg_sifra_nzpbarcodesirina"),
           QStringLiteral("Dimenzije u twip-ovima (Š=3288/V=1096):"),
           QStringLiteral("NZPBARCODESIRINA"));
  s.number(f, QStringLiteral("tdbn_scfg_sifra_nzpbarcodevisina"), QString(),
           QStringLiteral("NZPBARCODEVISINA"));
}

void sy_optsys::chartToggled(bool on) {
  if (on && tdbn_finfkon16->toDouble() == 0) {
    const QString year = app().company ? app().company->CompanyGod : QString();
    tdbn_finfkon16->setValue(sy_optsys_logic::ChartYearProposal(year));
  }
  if (!on) tdbn_finfkon16->setValue(0);
  tdbn_finfkon16->setEnabled(on);
}

void sy_optsys::lookUpCurrency() {
  tdbt_dcfg_val->setFocus();
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM DVAL ORDER BY DVAL_SIF"), *db)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), QStringLiteral("sy_optsys"),
                  QStringLiteral("tdbt_dcfg_val_DropDown"), QStringLiteral("sy_optsys"), true);
    return;
  }
  const QPoint below = tdbt_dcfg_val->mapToGlobal(QPoint(0, tdbt_dcfg_val->height()));
  sy_brsif::LookUpSif(QStringLiteral("DVAL"), &list, this,
                      {{QStringLiteral("tdbt_dcfg_val"), QStringLiteral("DVAL_OZN")}}, false,
                      float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

bool sy_optsys::eventFilter(QObject* watched, QEvent* e) {
  if (watched == tdbt_dcfg_val && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (sy_keys::KeyCode(k->key(), k->modifiers()) == sy_keys::F2 &&
        sy_keys::ShiftState(k->modifiers()) == 0) {
      lookUpCurrency();
      return true;
    }
  }
  return SyFormDialog::eventFilter(watched, e);
}

void sy_optsys::load() {
  const SettingsForm::Values v = sy_optsys_logic::FromSession();
  form_->Load(v);
  chkb_pdv_brbi->setChecked(chkb_kpi_brbi->isChecked());
  chartToggled(v.value(QStringLiteral("FINFKON16_ON")).toInt() == 1);
  const int cash = v.value(QStringLiteral("DCFG_POS_AKFBL")).toInt();
  chkb_pos_akfblupl->setChecked(cash == 1 || cash == 3);
  chkb_pos_akfblisp->setChecked(cash == 2 || cash == 3);
  tdbt_meridolapath->setEnabled(chkb_meridola->isChecked());
}

SettingsForm::Values sy_optsys::ControlValues() const {
  SettingsForm::Values v = sy_optsys_logic::FromSession();
  form_->Store(v);
  if (!chkb_finfkon16->isChecked()) v.insert(QStringLiteral("FINFKON16"), 0);
  v.insert(QStringLiteral("DCFG_POS_AKFBL"),
           (chkb_pos_akfblupl->isChecked() ? 1 : 0) + (chkb_pos_akfblisp->isChecked() ? 2 : 0));
  return v;
}

bool sy_optsys::sideDatabasesOpen() {
  AppContext& a = app();
  struct Side {
    QCheckBox* box;
    qint16 current;
    SyLibClsDataBase* db;
    const char* suffix;
    const char* firstLine;
  } sides[] = {
      {chkb_kvdatdimg, a.session.settings.KVDATDIMG, a.dbPicture, "DIMG",
       "OTVARANJE BAZE PODATAKA SLIKA NIJE USPJELO!!!"},
      {chkb_kvdatdreg, a.session.settings.KVDATDREG, a.dbRegistry, "DREG",
       "OTVARANJE BAZE PODATAKA DIGITALNOG REGISTRA NIJE USPJELO!!!"},
  };
  for (const Side& s : sides) {
    if (!s.box->isChecked() || s.current != 0 || !s.db || !a.dbCompany) continue;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool open =
        sy_optsys_logic::OpenSideDatabase(*s.db, *a.dbCompany, QLatin1String(s.suffix));
    QApplication::restoreOverrideCursor();
    if (open) continue;
    a.msg.MsgBox(shell_company::OpenFailureMessage(QLatin1String(s.firstLine), *s.db),
                 SyLibClsMsg::Exclamation, a.appTitle);
    return false;
  }
  return true;
}

void sy_optsys::Confirm() {
  QApplication::processEvents();
  if (!sideDatabasesOpen()) return;
  SettingsForm::Values v = ControlValues();
  const QString refusal = sy_optsys_logic::Check(v);
  if (!refusal.isEmpty()) {
    const bool info = refusal.startsWith(QStringLiteral("Program ne dozvoljava"));
    app().msg.MsgBox(refusal, info ? SyLibClsMsg::Information : SyLibClsMsg::Exclamation,
                     app().appTitle);
    return;
  }
  sy_optsys_logic::ApplyFiscalRule(v);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = app().dbCompany && sy_optsys_logic::Write(*app().dbCompany, v);
  QApplication::restoreOverrideCursor();
  if (!written) return;
  sy_optsys_logic::ToSession(v);
  accept();
}
