#include "app/forms/sy_opt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/forms/sy_opt_logic.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/sy_shf.h"
#include "ui/tdbnumber.h"

namespace {
using sy_opt_logic::Reset;

QStringList borders() {
  return {QStringLiteral("0 - tbNone"),          QStringLiteral("1 - tbBottom"),
          QStringLiteral("2 - tbAll"),           QStringLiteral("3 - tbTopBottom"),
          QStringLiteral("4 - tbBox"),           QStringLiteral("5 - tbColumns"),
          QStringLiteral("6 - tbColTopBottom"),  QStringLiteral("7 - tbAll"),
          QStringLiteral("8 - tbBoxRows"),       QStringLiteral("9 - tbBoxColumns"),
          QStringLiteral("10 - tbBellowHeader"), QStringLiteral("11 - tbRows")};
}
}  // namespace

sy_opt::sy_opt(QWidget* parent) : SyFormDialog(parent), form_(new SettingsForm(this)) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_opt"));
  setWindowTitle(QStringLiteral("Korisničke postavke - vrijede za lokalno računalo i sve firme"));
  auto* box = new QVBoxLayout(this);
  TabOne_opt = form_->tabs(this, QStringLiteral("TabOne_opt"));
  buildGeneral(
      form_->page(TabOne_opt, QStringLiteral("&Općenito"), QStringLiteral("Općenito - postavke")));
  buildInput(form_->page(TabOne_opt, QStringLiteral("&Unos"), QStringLiteral("Unos - postavke")));
  buildMail(
      form_->page(TabOne_opt, QStringLiteral("&E-mail"), QStringLiteral("E-mail - postavke")));
  buildGoogle(form_->page(TabOne_opt, QStringLiteral("&Google Gmail API"),
                          QStringLiteral("Google Gmail API - postavke")));
  buildScanning(form_->page(TabOne_opt, QStringLiteral("&Skeniranje"),
                            QStringLiteral("Skeniranje - postavke")));
  buildViewers(form_->page(TabOne_opt, QStringLiteral("&Preglednici"),
                           QStringLiteral("Unaprijed definirani preglednici - postavke")));
  buildExport(
      form_->page(TabOne_opt, QStringLiteral("&Export"),
                  QStringLiteral("Unaprijed definirani način exporta izvješća - postavke")));
  buildPrint(form_->page(TabOne_opt, QStringLiteral("&Ispis"), QStringLiteral("Ispis - postavke")));

  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdURedu", QStringLiteral("&U redu")},
                                              {"cmdOdustani", QStringLiteral("&Odustani")},
                                              {"cmdPomoc", QStringLiteral("&Pomoć")}});
  connect(buttons[0], &QPushButton::clicked, this, &sy_opt::cmdURedu_Click);
  connect(buttons[1], &QPushButton::clicked, this, [this] { Cancel(); });

  resize(900, 650);
  if (MainWindowHost* h = app().mainWindow) sy_util::SetFormHeightTw(this, h->MainHeightTw() - 120);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);

  AppContext& a = app();
  values_ = sy_opt_logic::FromOptions(a.options);
  if (values_.value(QStringLiteral("CurDir")).toString().isEmpty())
    values_.insert(QStringLiteral("CurDir"), a.dataDir);
  form_->Load(values_);
  tdbn_zoom->setVisible(cbox_zoommode->currentIndex() == 0);
  gmailToggled(a.options.GoogleGmailApi_Ind == 1);
  refillGoogle();
  loadNaps2();
  TabOne_opt->setCurrentIndex(0);
}

void sy_opt::Form_Init() {
  sy_opt dlg(QApplication::activeWindow());
  dlg.exec();
}

void sy_opt::resetButton(QGroupBox* f, const char* name, int frame) {
  QPushButton* b = form_->button(f, QLatin1String(name), QStringLiteral("Reset"));
  connect(b, &QPushButton::clicked, this, [this, frame] {
    SettingsForm::Values v = values_;
    form_->Store(v);
    sy_opt_logic::ApplyReset(Reset(frame), v);
    form_->Load(v);
    if (Reset(frame) == Reset::Naps2) {
      cbox_naps2_profil->setCurrentIndex(-1);
      cbox_naps2_driver->setCurrentIndex(-1);
    }
  });
}

void sy_opt::buildGeneral(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Šema boja"));
  s.list(f, QStringLiteral("cbox_osn_colorsheme"), QString(),
         {QStringLiteral("0 - Standard"), QStringLiteral("1 - Blue"), QStringLiteral("2 - Green"),
          QStringLiteral("3 - Magenta"), QStringLiteral("4 - Black"), QStringLiteral("5 - White")},
         QStringLiteral("ColorSheme"), 0);
  f = s.frame(page, QStringLiteral("Putanja"));
  tdbt_opt_curdir =
      s.text(f, QStringLiteral("tdbt_opt_curdir"), QString(), QStringLiteral("CurDir"));
  QPushButton* browse = s.button(f, QStringLiteral("cmdb_opt_curdir"), QStringLiteral("..."));
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this);
    tdbt_opt_curdir->setText(chosen.isEmpty() ? app().dataDir : chosen);
  });
  f = s.frame(page, QStringLiteral("Show"));
  s.list(f, QStringLiteral("cbox_showstyle"), QString(),
         {QStringLiteral("0 - Modeless..."), QStringLiteral("1 - Modal...")},
         QStringLiteral("ShowStyle"), 0);
  f = s.frame(page, QStringLiteral("Otvaranje tabela baze podataka"));
  s.check(f, QStringLiteral("chkb_osn_table_structure"),
          QStringLiteral("&Provjera struktura tabela"), QStringLiteral("Table_Structure"));
  s.check(f, QStringLiteral("chkb_osn_table_exist"), QStringLiteral("&Provjera postojanja tabela"),
          QStringLiteral("Table_Exist"));
  f = s.frame(page, QStringLiteral("Menu"));
  s.list(
      f, QStringLiteral("cbox_osn_vlmp"), QString(),
      {QStringLiteral("0 - Standard"), QStringLiteral("1 - XP"), QStringLiteral("2 - Office 2003"),
       QStringLiteral("3 - Plain"), QStringLiteral("4 - User")},
      QStringLiteral("Vlmp"), 0);
  s.check(f, QStringLiteral("chkb_osn_lbar"), QStringLiteral("&Left"), QStringLiteral("Lbar"));
  s.check(f, QStringLiteral("chkb_osn_tbar"), QStringLiteral("&Top"), QStringLiteral("Tbar"));
  f = s.frame(page, QStringLiteral("Kontrole"));
  s.list(f, QStringLiteral("cbox_osn_style"), QString(),
         {QStringLiteral("1 - 3D"), QStringLiteral("2 - Flat")}, QStringLiteral("Style"), 1);
  s.check(f, QStringLiteral("chkb_osn_style_init"), QStringLiteral("Inicijalizacija kontrola"),
          QStringLiteral("Style_Init"));
  f = s.frame(page, QStringLiteral("Tekst za filtriranje (način filtriranja)"));
  s.list(f, QStringLiteral("cbox_filtertext"), QString(),
         {QStringLiteral("0 - Sadrži..."), QStringLiteral("1 - Počima s...")},
         QStringLiteral("FilterText"), 0);
}

void sy_opt::buildInput(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Izlaz iz programa"));
  s.text(f, QStringLiteral("tdbt_shutdown_cmd"), QString(), QStringLiteral("Shutdown_Cmd"));
  s.note(f, QStringLiteral("Primjeri:\nOdjava korisnika: shutdown /l"));
  resetButton(f, "cmdb_shutdown_cmd", int(Reset::Exit));
  f = s.frame(page, QStringLiteral("Tabelarni prikaz"));
  s.list(f, QStringLiteral("cbox_unos_viewbrsif"), QStringLiteral("Prikaz uvida u šifrarnik:"),
         {QStringLiteral("1 - ispod polja unosa šifre"), QStringLiteral("2 - cijeli ekran"),
          QStringLiteral("3 - pola ekrana")},
         QStringLiteral("Unos_ViewBrSif"), 1, 0);
  s.number(f, QStringLiteral("tdbn_tdbgrid_rowheight"), QStringLiteral("Visina reda u tabeli:"),
           QStringLiteral("TDBGRID_ROWHEIGHT"), 0, 2147483647);
  s.check(f, QStringLiteral("chkb_tdbgrid_wraptext"), QStringLiteral("Prijelom teksta u tabeli:"),
          QStringLiteral("TDBGRID_WRAPTEXT"));
  resetButton(f, "cmdb_unos_grid", int(Reset::Grid));
  f = s.frame(page, QStringLiteral("Unos"));
  s.list(f, QStringLiteral("cbox_unos_datum"), QStringLiteral("Oblik datuma:"),
         {QStringLiteral("1 - dd.mm.yyyy"), QStringLiteral("2 - dd.mm.yy")},
         QStringLiteral("Unos_Datum"), 1, 0);
  s.check(f, QStringLiteral("chkb_unos_autocomplete"), QStringLiteral("Uključi aut.zav.unosa:"),
          QStringLiteral("Unos_AutoComplete"));
  s.colour(f, QStringLiteral("label_unos_backcolor"), QStringLiteral("Pozadinska boja:"),
           QStringLiteral("Unos_Backcolor"));
  resetButton(f, "cmdb_unos_field", int(Reset::Input));
}

void sy_opt::buildScanning(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("NAPS2 profil"));
  cbox_naps2_profil = new QComboBox(f);
  cbox_naps2_profil->setObjectName(QStringLiteral("cbox_naps2_profil"));
  cbox_naps2_driver = new QComboBox(f);
  cbox_naps2_driver->setObjectName(QStringLiteral("cbox_naps2_driver"));
  label_naps2_profil = new QLabel(QStringLiteral("Naziv profila:"), f);
  s.row(f, QString(), label_naps2_profil);
  s.row(f, QString(), cbox_naps2_profil);
  s.row(f, QStringLiteral("Driver:"), cbox_naps2_driver);
  resetButton(f, "cmdb_naps2_profil_reset", int(Reset::Naps2));
  s.note(f, QStringLiteral(
                "Program za opciju skeniranja koristi NAPS2 aplikaciju i ukoliko je nemate već "
                "instaliranu, potrebno ju je instalirati:\nhttps://www.naps2.com/download"));
}

void sy_opt::loadNaps2() {
  cbox_naps2_profil->clear();
  cbox_naps2_driver->clear();
  const bool installed = !sy_opt_logic::Naps2Console().isEmpty();
  label_naps2_profil->setEnabled(installed);
  cbox_naps2_profil->setEnabled(installed);
  if (!installed) return;
  const auto p = sy_opt_logic::ReadNaps2Profiles(
      sy_opt_logic::Naps2ProfilesFile(), values_.value(QStringLiteral("Naps2_Profil")).toString());
  cbox_naps2_profil->addItems(p.names);
  cbox_naps2_driver->addItems(p.drivers);
  cbox_naps2_profil->setCurrentIndex(p.selected);
  cbox_naps2_driver->setCurrentIndex(p.selected);
}

void sy_opt::buildViewers(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("XML datoteke"));
  s.list(f, QStringLiteral("cbox_viewxml"), QString(),
         {QStringLiteral("0 - Notepad"), QStringLiteral("1 - FirstObject XML Editor"),
          QStringLiteral("2 - XML Viewer")},
         QStringLiteral("Preglednici_ViewXml"), 0);
  f = s.frame(page, QStringLiteral("PDF datoteke"));
  s.list(f, QStringLiteral("cbox_viewpdf"), QString(), {QStringLiteral("0 - Foxit Reader")},
         QStringLiteral("Preglednici_ViewPdf"), 0);
}

void sy_opt::buildExport(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Export u XLS"));
  s.check(f, QStringLiteral("chkb_print_createxls"),
          QStringLiteral("&Uključi kreiranje XLS datoteke kod kreiranja ispisne liste"),
          QStringLiteral("Ispis_CreateXls"));
  s.codeList(
      f, QStringLiteral("cbox_print_xlsverzija"),
      QStringLiteral("Uključi korištenje excel verzije:"),
      {QStringLiteral("Excel 5.0"), QStringLiteral("Excel 8.0"), QStringLiteral("Excel 12.0")},
      {5, 8, 12}, QStringLiteral("Ispis_XlsVerzija"), 2);
  f = s.frame(page, QStringLiteral("Export u PDF"));
  s.list(f, QStringLiteral("cbox_exportpdf"), QString(),
         {QStringLiteral("0 - VSPDF8"), QStringLiteral("1 - Microsoft Print to PDF"),
          QStringLiteral("2 - CutePDF Writer")},
         QStringLiteral("Ispis_ExportPdf"), 0);
}

void sy_opt::buildPrint(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Margine stranice"));
  const char* margins[][3] = {{"tdbn_margin_left", "Lijeva:", "Ispis_MarginLeft"},
                              {"tdbn_margin_right", "Desna:", "Ispis_MarginRight"},
                              {"tdbn_margin_top", "Gornja:", "Ispis_MarginTop"},
                              {"tdbn_margin_bottom", "Donja:", "Ispis_MarginBottom"}};
  for (const auto& m : margins)
    s.number(f, QLatin1String(m[0]), QLatin1String(m[1]), QLatin1String(m[2]), 0, 2147483647);
  resetButton(f, "cmdb_margin_reset", int(Reset::Margins));
  f = s.frame(page, QStringLiteral("Obrubi"));
  s.list(f, QStringLiteral("cbox_border_page"), QStringLiteral("Obrub stranice:"), borders(),
         QStringLiteral("Ispis_BorderPage"), 0);
  s.list(f, QStringLiteral("cbox_border_header"), QStringLiteral("Obrub zaglavlja:"), borders(),
         QStringLiteral("Ispis_BorderHeader"), 0);
  s.list(f, QStringLiteral("cbox_border_details"), QStringLiteral("Obrub pozicija:"), borders(),
         QStringLiteral("Ispis_BorderDetails"), 0);
  s.number(f, QStringLiteral("tdbn_border_penwidth"), QStringLiteral("Debljina olovke:"),
           QStringLiteral("Ispis_PenWidth"));
  resetButton(f, "cmdb_border_reset", int(Reset::Borders));
  f = s.frame(page, QStringLiteral("Printer"));
  s.textList(f, QStringLiteral("cbox_printer"), QStringLiteral("Naziv printera:"),
             QStringList{QString()} + QPrinterInfo::availablePrinterNames(),
             QStringLiteral("Ispis_Printer"));
  resetButton(f, "cmdb_printer_reset", int(Reset::Printer));
  f = s.frame(page, QStringLiteral("Ostalo"));
  cbox_zoommode = s.list(f, QStringLiteral("cbox_zoommode"), QStringLiteral("Zoom mod:"),
                         {QStringLiteral("0 - zmPercentage"), QStringLiteral("1 - zmThumbnail"),
                          QStringLiteral("2 - zmTwoPages"), QStringLiteral("3 - zmWholePage"),
                          QStringLiteral("4 - zmPageWidth"), QStringLiteral("5 - zmStretch")},
                         QStringLiteral("Ispis_ZoomMode"), 0);
  tdbn_zoom = s.number(f, QStringLiteral("tdbn_zoom"), QString(), QStringLiteral("Ispis_Zoom"), 0,
                       2147483647);
  connect(cbox_zoommode, &QComboBox::currentIndexChanged, this,
          [this](int i) { tdbn_zoom->setVisible(i == 0); });
  s.textList(f, QStringLiteral("cbox_font"), QStringLiteral("Font ispisa:"),
             QFontDatabase::families(), QStringLiteral("Ispis_Font"));
  s.codeList(f, QStringLiteral("cbox_spacing"), QStringLiteral("Raz.izm.redova:"),
             {QStringLiteral("50  - 1/2 reda"), QStringLiteral("75  - 1/3 reda"),
              QStringLiteral("100 - 1 red"), QStringLiteral("150 - 1 + 1/2 red"),
              QStringLiteral("200 - 2 reda")},
             {50, 75, 100, 150, 200}, QStringLiteral("Ispis_Spacing"), 0);
  s.list(f, QStringLiteral("cbox_cp"), QStringLiteral("Kodna stranica:"),
         {QStringLiteral("1 - 852"), QStringLiteral("2 - 437 "), QStringLiteral("3 - 1250"),
          QStringLiteral("4 - bez hrvatskih znakova")},
         QStringLiteral("Ispis_Codepage"), 1);
  resetButton(f, "cmdb_ostalo_reset", int(Reset::Other));
  f = s.frame(page, QStringLiteral("Ispis"));
  s.check(f, QStringLiteral("chkb_print_copyright"),
          QStringLiteral("&Uključi ispis podataka o ERP-u na ispisnim listama"),
          QStringLiteral("Ispis_Copyright"));
  s.check(f, QStringLiteral("chkb_print_datumliste"),
          QStringLiteral("&Uključi ispis datuma i vremena na ispisnim listama"),
          QStringLiteral("Ispis_DatumListe"));
  s.check(f, QStringLiteral("chkb_print_barcodex"),
          QStringLiteral("&Uključi ispis barkoda na određenim ispisnim listama"),
          QStringLiteral("Ispis_BarcodeX"));
  s.check(f, QStringLiteral("chkb_print_abeceda"),
          QStringLiteral("&Uključi ispis početnog slova na određenim ispisnim listama "),
          QStringLiteral("Ispis_Abeceda"));
  resetButton(f, "cmdb_print_reset", int(Reset::Print));
}

void sy_opt::cmdURedu_Click() {
  SettingsForm::Values v = values_;
  form_->Store(v);
  v.insert(QStringLiteral("Naps2_Profil"), cbox_naps2_profil->currentText());
  v.insert(QStringLiteral("Naps2_Driver"), cbox_naps2_driver->currentText());
  if (v.value(QStringLiteral("CurDir")).toString().trimmed().isEmpty())
    v.insert(QStringLiteral("CurDir"), app().dataDir);
  // A file that cannot be written is reported; the run keeps the new options.
  sy_opt_logic::Save(v);
  accept();
}
