#include "partners/forms/mp_e_part1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_iban.h"
#include "partners/forms/mp_e_part_bugo.h"
#include "partners/forms/rowdialogs.h"
#include "partners/reckoning/contracts.h"
#include "partners/registers/registers.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_completion.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;

// The pages of the partner dialog, their named controls and the settings that shape them.
namespace {

choices::Choices numbered(std::initializer_list<const char*> texts, int first) {
  choices::Choices c;
  int v = first;
  for (const char* t : texts) c.append({v++, QString::fromUtf8(t)});
  return c;
}

// A working list with the columns of the table but its key and owner.
QWidget* page(QTabWidget* tabs, const char* key, const QString& caption) {
  auto* p = new QWidget;
  p->setObjectName(QLatin1String(key));
  tabs->addTab(p, caption);
  return p;
}

}  // namespace

void mp_e_part1::buildGeneral() {
  auto* form = new QFormLayout(page(TabOne1, "OSNOVNO", QStringLiteral("&Općenito")));
  addText(form, "tdbt_part_sn", "PART_SN", QStringLiteral("Skraćeni naziv:"));
  addText(form, "tdbt_part_naz", "PART_NAZ", QStringLiteral("Naziv*:"));
  addText(form, "tdbt_part_opi", "PART_OPI", QStringLiteral("Opis:"));
  addCheck(form, "chkb_part_akt", "PART_AKT", QStringLiteral("&Neaktivan"));
  addText(form, "tdbt_part_uli", "PART_ULI", QStringLiteral("Ulica i kbr:"));
  tdbt_part_drz = addText(form, "tdbt_part_drz", "PART_DRZ", QStringLiteral("Drž/Ptt/Mjesto:"));
  auto* ptt = addText(form, "tdbt_part_ptt", "PART_PTT", QString());
  addText(form, "tdbt_part_mje", "PART_MJE", QString());
  addText(form, "tdbt_part_ndrz", "PART_NDRZ", QStringLiteral("Naziv države:"));
  addText(form, "tdbt_part_kos", "PART_KOS", QStringLiteral("Kontakt osoba:"));
  addText(form, "tdbt_part_tel", "PART_TEL", QStringLiteral("Telefon:"));
  addText(form, "tdbt_part_fax", "PART_FAX", QStringLiteral("Fax:"));
  addText(form, "tdbt_part_gsm", "PART_GSM", QStringLiteral("Gsm:"));
  auto* ban = addText(form, "tdbt_part_ban", "PART_BAN", QStringLiteral("Banka"));
  auto* zrn = addText(form, "tdbt_part_zrn", "PART_ZRN", QStringLiteral("Žiro-račun:"));
  addText(form, "tdbt_part_iban", "PART_IBAN", QStringLiteral("IBAN:"));
  addText(form, "tdbt_part_bic", "PART_BIC", QStringLiteral("S.W.I.F.T./BIC:"));
  auto* oib = addText(form, "tdbt_part_oib", "PART_OIB", QStringLiteral("OIB*:"));
  auto* oibButton = Named<QPushButton>(this, "cmdb_part_oib");
  oibButton->setText(QStringLiteral("0..."));
  form->addRow(QString(), oibButton);
  addText(form, "tdbt_part_mbr", "PART_MBR", QStringLiteral("Matični broj:"));
  addText(form, "tdbt_part_pdvid", "PART_PDVID", QStringLiteral("PDV broj:"));
  cmdb_part_pdvid = Named<QPushButton>(this, "cmdb_part_pdvid");
  cmdb_part_pdvid->setText(QStringLiteral("VIES"));
  cmdb_sudreg_api = Named<QPushButton>(this, "cmdb_sudreg_api");
  cmdb_sudreg_api->setText(QStringLiteral("Sudski registar..."));
  auto* outside = new QHBoxLayout;
  outside->addWidget(cmdb_part_pdvid);
  outside->addWidget(cmdb_sudreg_api);
  form->addRow(QString(), outside);
  addText(form, "tdbt_part_srb", "PART_SRB", QStringLiteral("Sud.reg.broj:"));
  addText(form, "tdbt_part_sud", "PART_SUD", QStringLiteral("Naziv suda:"));
  addText(form, "tdbt_part_sdj", "PART_SDJ", QStringLiteral("Šifra djelatnosti:"));
  addText(form, "tdbt_part_ema", "PART_EMA", QStringLiteral("E-mail:"));
  addText(form, "tdbt_part_www", "PART_WWW", QStringLiteral("Web adresa:"));
  cbox_part_pfo =
      addItems(form, "cbox_part_pfo", "PART_OTPAD_PARSTR", QStringLiteral("Pravna/fizička osoba:"),
               numbered({"1 - Pravna osoba", "2 - Fizička osoba"}, 1), false);
  addItems(form, "cbox_part_vrs", "PART_VRS", QStringLiteral("Vrsta partnera:"),
           numbered({"0 - Kupac i dobavljač", "1 - Kupac", "2 - Dobavljač"}, 0), false);
  addItems(form, "cbox_part_vrn", "PART_VRN", QStringLiteral("Vrsta računa:"),
           numbered({"0 - Nije u sustavu PDV-a", "1 - R1", "2 - R2"}, 0), false);

  addLookup(tdbt_part_drz, "DZEM", QStringLiteral("SELECT * FROM DZEM ORDER BY DZEM_OZN"),
            "DZEM_OZN");
  addLookup(ptt, "DPTT", QStringLiteral("SELECT * FROM DPTT ORDER BY DPTT_BROJ"), "DPTT_BROJ");
  addLookup(ban, "DBAN", QStringLiteral("SELECT * FROM DBAN ORDER BY DBAN_SIF"), "DBAN_SIF");
  connect(oibButton, &QPushButton::clicked, this, [this, oib] {
    if (app().euro.DCFG_DRZ != 1) return;
    if (oib->text().trimmed().isEmpty())
      oib->setValue(QStringLiteral("00000000001"));
    else
      QApplication::beep();
  });
  zrn->installEventFilter(this);
  ptt->installEventFilter(this);
  // Countries, post codes and places complete from what is stored, when the workstation
  // wants it.
  const std::pair<const char*, const char*> completions[] = {
      {"tdbt_part_drz", "SELECT DZEM_OZN FROM DZEM WHERE DZEM_OZN LIKE ? ORDER BY DZEM_OZN"},
      {"tdbt_part_ptt",
       "SELECT DISTINCT PART_PTT FROM PART WHERE PART_PTT LIKE ? ORDER BY PART_PTT"},
      {"tdbt_part_mje",
       "SELECT DISTINCT PART_MJE FROM PART WHERE PART_MJE LIKE ? ORDER BY PART_MJE"},
      {"tdbt_part_ndrz",
       "SELECT DISTINCT DZEM_NAZ FROM DZEM WHERE DZEM_NAZ LIKE ? ORDER BY DZEM_NAZ"}};
  for (const auto& [name, sql] : completions) {
    auto* box = findChild<TdbText*>(QLatin1String(name));
    box->installEventFilter(this);
    const QString query = QString::fromLatin1(sql);
    const QString field = query.section(QLatin1Char(' '), 1, 1) == QLatin1String("DISTINCT")
                              ? query.section(QLatin1Char(' '), 2, 2)
                              : query.section(QLatin1Char(' '), 1, 1);
    connect(box, &QLineEdit::textEdited, this, [box, query, field] {
      if (app().options.Unos_AutoComplete == 1 && !box->text().isEmpty())
        sy_util::AutoCompleteText(box, query, field);
    });
  }
}

void mp_e_part1::buildMore() {
  auto* form = new QFormLayout(page(TabOne1, "DODATNO", QStringLiteral("&Dodatno")));
  auto* gru = addText(form, "tdbt_part_gru", "PART_GRU", QStringLiteral("Grupa partnera:"));
  auto* lin = addText(form, "tdbt_part_lin", "PART_LIN", QStringLiteral("Šifra linije/terena:"));
  tdbt_part_bugo = Named<TdbText>(this, "tdbt_part_bugo");
  tdbt_part_bugo->setMaxLength(20);
  form->addRow(QStringLiteral("Broj ugovora:"), tdbt_part_bugo);
  CtrlArray.Add(tdbt_part_bugo);
  tdbt_part_bugo_add = Named<TdbText>(this, "tdbt_part_bugo_add");
  tdbt_part_bugo_add->setMaxLength(235);
  auto* more = new QHBoxLayout;
  more->addWidget(tdbt_part_bugo_add, 1);
  auto* addbugo = Named<QPushButton>(this, "cmdb_part_bugo_addbugo");
  addbugo->setText(QStringLiteral("..."));
  addbugo->setToolTip(QStringLiteral("Dodavanje više ugovora..."));
  more->addWidget(addbugo);
  form->addRow(QStringLiteral("Broj ugovora (add):"), more);
  connect(addbugo, &QPushButton::clicked, this, &mp_e_part1::FurtherContracts);
  auto* vpl = addText(form, "tdbt_part_vpl", "PART_VPL", QStringLiteral("Vrsta (način) plaćanja:"));
  addText(form, "tdbt_part_opl", "PART_OPL", QStringLiteral("Opis plaćanja:"));
  const auto number = [&](const char* name, const char* field, const QString& caption,
                          const char* format) {
    auto* n = Named<TdbNumber>(this, name);
    if (format) n->setDisplayFormat(QLatin1String(format));
    form->addRow(caption, n);
    bind(n, field);
    return n;
  };
  const auto date = [&](const char* name, const char* field, const QString& caption) {
    auto* d = Named<TdbDate>(this, name);
    form->addRow(caption, d);
    bind(d, field);
  };
  number("tdbn_part_bdan", "PART_BDAN", QStringLiteral("Broj dana za plaćanje:"), nullptr);
  auto* val = addText(form, "tdbt_part_val", "PART_VAL", QStringLiteral("Valuta:"));
  choices::Choices systems =
      numbered({"1 - sustav rabatne stope", "2 - sustav rabatnih grupa",
                "3 - sustav posebnog cjenika", "4 - sustav posebnih cijena",
                "5 - sustav posebnih rabata", "6 - sustav posebnih cijena i rabata"},
               1);
  // Customer profile 13 keeps special price lists per partner group as well.
  if (app().session.settings.DCFG_KOR == 13)
    systems.append({7, QStringLiteral("7 - sustav posebnog cjenika za grupu partnera")});
  addItems(form, "cbox_part_rsustav", "PART_RSUSTAV", QStringLiteral("Rabatni sustav:"), systems,
           false);
  number("tdbn_part_orab", "PART_ORAB", QStringLiteral("Odobreni rabat kupcu:"), "##0.00");
  choices::Choices groups;
  for (int g = 1; g <= 20; ++g)
    groups.append({g, QStringLiteral("%1 - Grupa %2").arg(g, 2, 10, QLatin1Char('0')).arg(g)});
  addItems(form, "cbox_part_rgru", "PART_RGRU", QStringLiteral("Rabatna grupa:"), groups, false);
  choices::Choices status;
  for (const char* s : {"P - Predopomena", "O - Opomena", "T - Tužba", "I - Inkaso", "Z - Zaštićen",
                        "K - Kompenzacija", "S - Predstečaj/Stečaj"})
    status.append({QString::fromUtf8(s).left(1), QString::fromUtf8(s)});
  addItems(form, "cbox_part_ista", "PART_ISTA", QStringLiteral("Status partnera:"), status, false);
  date("tdbd_part_dsta", "PART_DSTA", QStringLiteral("Datum promjene statusa:"));
  addText(form, "tdbt_part_nsta", "PART_NSTA", QStringLiteral("Napomena statusa:"));
  auto* irtg = number("tdbn_part_irtg", "PART_IRTG", QStringLiteral("Rejting partnera:"), nullptr);
  date("tdbd_part_drtg", "PART_DRTG", QStringLiteral("Datum promjene rejtinga:"));
  number("tdbn_part_ikrl", "PART_IKRL", QStringLiteral("Kreditni limit:"), "###,###,##0.00");
  date("tdbd_part_dkrl", "PART_DKRL", QStringLiteral("Datum promjene limita:"));
  number("tdbn_part_lim", "PART_LIM", QStringLiteral("Limit isporuke:"), "###,###,##0.00");
  auto* limitHelp = Named<QPushButton>(this, "cmdb_part_lim");
  limitHelp->setText(QStringLiteral("?"));
  form->addRow(QString(), limitHelp);
  connect(limitHelp, &QPushButton::clicked, this, [] {
    app().msg.MsgBox(
        QStringLiteral("ukoliko je uključena ova operacija i unešen iznos limita\r\n"
                       "program će kod izrade isprava (otpremnice,računi) kontrolirati\r\n"
                       "da iznos otvorenog duga partnera + iznos isprave ne prelazi iznos "
                       "unešenog limita"),
        SyLibClsMsg::Information, app().appTitle);
  });
  addItems(
      form, "cbox_part_opz", "PART_OPZ", QStringLiteral("Obrazac OPZ:"),
      numbered({"0 - Prikazuje se pojedinačno", "1 - Prikazuje se skupno", "2 - Ne prikazuje se"},
               0),
      false);
  addCheck(form, "chkb_part_azr", "PART_AZR",
           QStringLiteral("&Uključi automatsko zatvaranje računa u fin.knjigovodstvu:"));
  addCheck(form, "chkb_part_nofak", "PART_NOFAK",
           QStringLiteral("&Uključi nefakturiranje otpremnica:"));
  addCheck(form, "chkb_part_kupgra", "PART_KUPGRA",
           QStringLiteral("&Ovo je skupna šifra partnera za kupac-građanin:"));
  addLookup(
      gru, "DSIFPART_GRU",
      QStringLiteral("SELECT * FROM DSIF WHERE DSIF_VRS = 'PART_GRU' ORDER BY DSIF_VRS,DSIF_SIF"),
      "DSIF_SIF");
  addLookup(lin, "DLIN", QStringLiteral("SELECT * FROM DLIN ORDER BY DLIN_SIF"), "DLIN_SIF");
  addLookup(vpl, "DVPL", QStringLiteral("SELECT * FROM DVPL ORDER BY DVPL_ORD,AUTOID"), "DVPL_NAZ");
  addLookup(val, "DVAL", QStringLiteral("SELECT * FROM DVAL ORDER BY DVAL_SIF"), "DVAL_OZN");
  addLookup(irtg, "DRTG", QStringLiteral("SELECT * FROM DRTG ORDER BY DRTG_SIF"), "DRTG_SIF");
}

void mp_e_part1::buildContacts() {
  auto* grid = new QGridLayout(page(TabOne1, "KONTAKTI", QStringLiteral("&Kontakti")));
  const char* columns[] = {"Kontakt osoba", "Telefon", "Fax", "E-mail"};
  for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(QString::fromUtf8(columns[c])), 0, c + 1);
  const std::pair<const char*, const char*> groups[] = {
      {"DIR", "Direktor"}, {"KOM", "Komercijala"}, {"RAC", "Računovodstvo"}, {"SKL", "Skladište"}};
  int row = 1;
  for (const auto& [code, caption] : groups) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
    int c = 1;
    for (const char* suffix : {"KOS", "TEL", "FAX", "EMA"}) {
      const QString field = QStringLiteral("PART_") + QLatin1String(code) + QLatin1String(suffix);
      const QByteArray name = ("tdbt_" + field.toLower()).toLatin1();
      auto* t = Named<TdbText>(this, name.constData());
      grid->addWidget(t, row, c++);
      bind(t, field.toLatin1().constData());
    }
    ++row;
  }
  grid->setRowStretch(row, 1);
}

void mp_e_part1::buildNotesPage() {
  auto* form = new QFormLayout(page(TabOne1, "NAPOMENA", QStringLiteral("&Napomene")));
  auto* ractxt =
      addCheck(form, "chkb_part_ractxt", "PART_RACTXT", QStringLiteral("Ispis poruke na računu:"));
  auto* txtsif =
      addText(form, "tdbt_part_ractxtsif", "PART_RACTXTSIF", QStringLiteral("Šifra poruke:"));
  addCheck(form, "chkb_part_racdug", "PART_RACDUG", QStringLiteral("Ispis duga na računu:"));
  addItems(form, "cbox_part_racdugtip", "PART_RACDUGTIP", QStringLiteral("Vrsta duga:"),
           {{QStringLiteral("1"), QStringLiteral("1 - Dospjeli dug")},
            {QStringLiteral("2"), QStringLiteral("2 - Otvoreni dug")}},
           false);
  addItems(form, "cbox_part_racdugkon", "PART_RACDUGKON", QStringLiteral("Konto:"),
           {{QStringLiteral("<Svi>"), QStringLiteral("<Svi>")}}, false);
  addCheck(form, "chkb_part_rackatbroj", "PART_RACKATBROJ",
           QStringLiteral("Uključi ispis kat. broja:"));
  auto* txt = Named<TdbTextMulti>(this, "tdbt_part_txt");
  txt->setMaxLength(800);
  form->addRow(QStringLiteral("Napomena"), txt);
  bind(txt, "PART_TXT");
  addLookup(txtsif, "DTXT", QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF"), "DTXT_SIF");
  connect(ractxt, &QCheckBox::toggled, txtsif, &QWidget::setEnabled);
}

void mp_e_part1::buildLists() {
  struct Tab {
    const char* key;
    const char* caption;
    const char* grid;
    SyGrid** member;
    QVector<SyGridColumn> columns;
  };
  const bool ibanOnly = app().session.settings.DCFG_NZP_IBAN == 1;
  QVector<SyGridColumn> banks = {{QStringLiteral("Banka"), QStringLiteral("DZRN_BAN"), 2000},
                                 {QStringLiteral("Račun"), QStringLiteral("DZRN_ZRN"), 2600},
                                 {QStringLiteral("IBAN"), QStringLiteral("DZRN_IBAN"), 3000}};
  banks[1].visible = !ibanOnly;
  const Tab tabs[] = {
      {"RACUNI", "&Računi", "TDBGrid_Zrn", &TDBGrid_Zrn, banks},
      {"OTPREMA",
       "&Primatelji",
       "TDBGrid_Aot",
       &TDBGrid_Aot,
       {{QStringLiteral("Šifra"), QStringLiteral("DAOT_SIF"), 700},
        {QStringLiteral("Naziv"), QStringLiteral("DAOT_NAZ"), 2500},
        {QStringLiteral("Ulica"), QStringLiteral("DAOT_ULI"), 2000},
        {QStringLiteral("PTT"), QStringLiteral("DAOT_PTT"), 700},
        {QStringLiteral("Mjesto"), QStringLiteral("DAOT_MJE"), 1500},
        {QStringLiteral("Telefon"), QStringLiteral("DAOT_TEL"), 1200},
        {QStringLiteral("Kontakt osoba"), QStringLiteral("DAOT_KOS"), 1500},
        {QStringLiteral("Kategorija"), QStringLiteral("DAOT_LIN"), 900},
        {QStringLiteral("Županija"), QStringLiteral("DAOT_SZUP"), 1500},
        {QStringLiteral("Općina"), QStringLiteral("DAOT_SOPC"), 1500},
        {QStringLiteral("e-RAČUN (PJ)"), QStringLiteral("DAOT_ERACUNPJ"), 1200},
        {QStringLiteral("e-RAČUN (GLN)"), QStringLiteral("DAOT_ERACUNGLN"), 1200}}},
      {"VOZILA",
       "&Vozila",
       "TDBGrid_Vozila",
       &TDBGrid_Vozila,
       {{QStringLiteral("Šifra"), QStringLiteral("DVPS_SIF"), 1200},
        {QStringLiteral("Marka"), QStringLiteral("DVPS_NAZ"), 1800},
        {QStringLiteral("Model"), QStringLiteral("DVPS_MOD"), 1800},
        {QStringLiteral("Reg.broj"), QStringLiteral("DVPS_REG"), 1400},
        {QStringLiteral("Ser.broj"), QStringLiteral("DVPS_SBR"), 1400},
        {QStringLiteral("Napomena"), QStringLiteral("DVPS_NAP"), 2500}}},
      {"BILJESKE",
       "&Bilješke",
       "TDBGrid_Bilj",
       &TDBGrid_Bilj,
       {{QStringLiteral("Datum"), QStringLiteral("DBIL_DAT"), 1200},
        {QStringLiteral("Napomena"), QStringLiteral("DBIL_MTXT"), 6000},
        {QStringLiteral("Korisnik"), QStringLiteral("DBIL_USR"), 1200}}},
  };
  int i = 0;
  for (const Tab& t : tabs) {
    QWidget* p = page(TabOne1, t.key, QString::fromUtf8(t.caption));
    auto* v = new QVBoxLayout(p);
    auto* g = Named<SyGrid>(p, t.grid);
    g->setRecordset(lists_[i].get());
    g->setColumns(t.columns);
    *t.member = g;
    v->addWidget(g);
    connect(g, &QAbstractItemView::doubleClicked, this, &mp_e_part1::ListEdit);
    const QString prefix = QStringLiteral("cmdb_") + QString::fromLatin1(t.key).toLower();
    const auto buttons =
        form_parts::ButtonRow(p, v,
                              {{QString(prefix + QStringLiteral("_dodaj")).toLatin1().constData(),
                                QStringLiteral("&Dodaj [F9]")},
                               {QString(prefix + QStringLiteral("_ispravi")).toLatin1().constData(),
                                QStringLiteral("&Ispravi [F4]")},
                               {QString(prefix + QStringLiteral("_obrisi")).toLatin1().constData(),
                                QStringLiteral("&Obriši [F8]")}});
    connect(buttons[0], &QPushButton::clicked, this, &mp_e_part1::ListAdd);
    connect(buttons[1], &QPushButton::clicked, this, &mp_e_part1::ListEdit);
    connect(buttons[2], &QPushButton::clicked, this, &mp_e_part1::ListDel);
    if (i == 1) {
      // The first delivery address when the list is left empty.
      auto* first = new QFormLayout;
      v->addLayout(first);
      for (const auto& [name, caption] :
           {std::pair{"tdbt_daot_naz", "Naziv:"}, std::pair{"tdbt_daot_opi", "Opis:"},
            std::pair{"tdbt_daot_uli", "Ulica i kućni broj:"},
            std::pair{"tdbt_daot_drz", "Država:"}, std::pair{"tdbt_daot_ptt", "Ptt:"},
            std::pair{"tdbt_daot_mje", "Mjesto:"}})
        first->addRow(QString::fromUtf8(caption), Named<TdbText>(this, name));
    }
    ++i;
  }
}

void mp_e_part1::buildWebAndInvoice() {
  auto* web = new QFormLayout(page(TabOne1, "WEB", QStringLiteral("&Web")));
  addCheck(web, "chkb_part_web", "PART_WEB", QStringLiteral("Uključi web prijavu:"));
  addText(web, "tdbt_part_weblog", "PART_WEBLOG", QStringLiteral("Korisničko ime"));
  tdbt_part_webpas = Named<TdbText>(this, "tdbt_part_webpas");
  tdbt_part_webpas->setEchoMode(QLineEdit::Password);
  tdbt_part_webpas->setMaxLength(20);
  web->addRow(QStringLiteral("Lozinka"), tdbt_part_webpas);
  CtrlArray.Add(tdbt_part_webpas);
  addItems(web, "cbox_part_webtip", "PART_WEBTIP", QStringLiteral("Tip partnera"),
           {{QStringLiteral("M"), QStringLiteral("M-Maloprodajni kupac")},
            {QStringLiteral("V"), QStringLiteral("V-Veloprodajni kupac")}},
           false);
  auto* webid = Named<TdbNumber>(this, "tdbn_part_webid");
  web->addRow(QStringLiteral("Web ID:"), webid);
  bind(webid, "PART_WEBID");

  auto* inv = new QFormLayout(page(TabOne1, "ERACUN", QStringLiteral("&e-Račun")));
  auto* on =
      addCheck(inv, "chkb_part_eracun", "PART_ERACUN", QStringLiteral("Uključi slanje e-računa:"));
  QWidget* dependent[] = {
      addText(inv, "tdbt_part_eracunemail", "PART_ERACUNEMAIL",
              QStringLiteral("E-mail adresa primatelja:")),
      addText(inv, "tdbt_part_eracunpj", "PART_ERACUNPJ", QStringLiteral("ID poslovne jedinice:")),
      addText(inv, "tdbt_part_eracungln", "PART_ERACUNGLN",
              QStringLiteral("GLN (Global Location Number)"))};
  for (QWidget* w : dependent) connect(on, &QCheckBox::toggled, w, &QWidget::setEnabled);
  cmdb_part_eracun_getsubjectinformation =
      Named<QPushButton>(this, "cmdb_part_eracun_getsubjectinformation");
  cmdb_part_eracun_getsubjectinformation->setText(QStringLiteral("MPS (metapodatkovni servis)"));
  cmdb_part_eracun_ams_check = Named<QPushButton>(this, "cmdb_part_eracun_ams_check");
  cmdb_part_eracun_ams_check->setText(QStringLiteral("AMS (adresar metapodatkovnih servisa)"));
  inv->addRow(cmdb_part_eracun_getsubjectinformation);
  inv->addRow(cmdb_part_eracun_ams_check);
  for (const auto& [name, field, caption] :
       {std::tuple{"tdbt_part_eracunskur", "PART_ERACUNSKUR", "Predložak knjiženja (U-R):"},
        std::tuple{"tdbt_part_eracunskir", "PART_ERACUNSKIR", "Predložak knjiženja (I-R):"}}) {
    auto* code = addText(inv, name, field, QString::fromUtf8(caption));
    auto* shown = Named<TdbText>(this, (QByteArray(name) + "_naz").constData());
    shown->setReadOnly(true);
    inv->addRow(QString(), shown);
    addLookup(code, "DZSK", QStringLiteral("SELECT * FROM DZSK ORDER BY DZSK_SIF"), "DZSK_SIF");
    connect(code, &QLineEdit::textChanged, shown, [shown](const QString& typed) {
      SyLibClsDataBase* db = app().dbCompany;
      const QString c = typed.trimmed();
      shown->setText(
          !db || c.isEmpty()
              ? QString()
              : QueryFirstRow(db->Connection(),
                              QStringLiteral("SELECT DZSK_NAZ FROM DZSK WHERE DZSK_SIF = ?"), {c})
                    .value(0)
                    .toString()
                    .trimmed());
    });
  }
}

void mp_e_part1::buildWaste() {
  QWidget* p = page(TabOne1, "OTPAD", QStringLiteral("&Otpad"));
  auto* form = new QFormLayout(p);
  obtn_part_otpad_parstr_par = Named<QRadioButton>(this, "obtn_part_otpad_parstr_par");
  obtn_part_otpad_parstr_par->setText(QStringLiteral("&1-Pravna osoba"));
  obtn_part_otpad_parstr_str = Named<QRadioButton>(this, "obtn_part_otpad_parstr_str");
  obtn_part_otpad_parstr_str->setText(QStringLiteral("&2-Fizička osoba"));
  form->addRow(obtn_part_otpad_parstr_par);
  form->addRow(obtn_part_otpad_parstr_str);
  // The options and the person-kind list of the first page show one choice.
  connect(obtn_part_otpad_parstr_par, &QRadioButton::toggled, this, [this](bool on) {
    if (on) cbox_part_pfo->setCurrentIndex(0);
  });
  connect(obtn_part_otpad_parstr_str, &QRadioButton::toggled, this, [this](bool on) {
    if (on) cbox_part_pfo->setCurrentIndex(1);
  });
  connect(cbox_part_pfo, &QComboBox::currentIndexChanged, this, [this](int i) {
    (i == 1 ? obtn_part_otpad_parstr_str : obtn_part_otpad_parstr_par)->setChecked(true);
  });
  addItems(form, "cbox_part_otpad_poobrt", "PART_OTPAD_POOBRT",
           QStringLiteral("Pravna osoba/Obrt:"), numbered({"1-Pravna osoba", "2-Obrt"}, 1), false);
  addCheck(form, "chkb_part_otpad_eonto_aktivan", "PART_OTPAD_EONTO_AKTIVAN",
           QStringLiteral("&eOnto aktivnost:"));
  auto* vdj = Named<TdbNumber>(this, "tdbn_part_otpad_vdj");
  form->addRow(QStringLiteral("eOnto vrsta djelatnosti:"), vdj);
  bind(vdj, "PART_OTPAD_VDJ");
  auto* nkd =
      addText(form, "tdbt_part_otpad_nkd", "PART_OTPAD_NKD", QStringLiteral("eOnto NKD razred:"));
  addText(form, "tdbt_part_otpad_ovl", "PART_OTPAD_OVL", QStringLiteral("eOnto ovlast:"));
  addText(form, "tdbt_part_otpad_oos", "PART_OTPAD_OOS", QStringLiteral("eOnto odgovorna osoba:"));
  addText(form, "tdbt_part_otpad_kos", "PART_OTPAD_KOS", QStringLiteral("eOnto kontakt osoba:"));
  addText(form, "tdbt_part_otpad_kpo", "PART_OTPAD_KPO", QStringLiteral("eOnto kontakt podaci:"));
  addText(form, "tdbt_part_otpad_boi", "PART_OTPAD_BOI", QStringLiteral("Broj osobne iskaznice:"));
  auto* drod = Named<TdbDate>(this, "tdbd_part_otpad_drod");
  form->addRow(QStringLiteral("Datum rodjenja:"), drod);
  bind(drod, "PART_OTPAD_DROD");
  auto* opc = addText(form, "tdbt_part_otpad_opcpre", "PART_OTPAD_OPCPRE",
                      QStringLiteral("Općina/grad prebivališta:"));
  cmdb_part_orpad_eonto = Named<QPushButton>(this, "cmdb_part_orpad_eonto");
  cmdb_part_orpad_eonto->setText(QStringLiteral("eOnto provjera"));
  form->addRow(cmdb_part_orpad_eonto);
  addLookup(vdj, "OTPADTVDJ",
            QStringLiteral("SELECT * FROM OTPADTVDJ ORDER BY OTPADTVDJ_ONTO_VRSTADJELATNOSTIID"),
            "OTPADTVDJ_ONTO_VRSTADJELATNOSTIID");
  addLookup(nkd, "OTPADTNKD", QStringLiteral("SELECT * FROM OTPADTNKD ORDER BY OTPADTNKD_SIF"),
            "OTPADTNKD_SIF");
  addLookup(opc, "ODTOPC", QStringLiteral("SELECT * FROM ODTOPC ORDER BY ODTOPC_SIF"),
            "ODTOPC_SIF");
}

void mp_e_part1::enablingRules() {
  const auto follow = [this](const char* box, std::initializer_list<const char*> names) {
    auto* check = findChild<QCheckBox*>(QLatin1String(box));
    for (const char* name : names)
      if (QWidget* w = findChild<QWidget*>(QLatin1String(name)))
        connect(check, &QCheckBox::toggled, w, &QWidget::setEnabled);
  };
  follow("chkb_part_racdug", {"cbox_part_racdugtip", "cbox_part_racdugkon"});
  follow("chkb_part_web", {"tdbt_part_weblog", "tdbt_part_webpas", "cbox_part_webtip"});
  // The discount system decides between the discount and the discount group.
  auto* system = findChild<QComboBox*>(QStringLiteral("cbox_part_rsustav"));
  connect(system, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0 || i > 5) return;
    findChild<QWidget*>(QStringLiteral("tdbn_part_orab"))->setEnabled(i == 0);
    findChild<QWidget*>(QStringLiteral("cbox_part_rgru"))->setEnabled(i == 1);
  });
}

void mp_e_part1::applySettings() {
  const SessionSettings& s = app().session.settings;
  const int drz = app().euro.DCFG_DRZ;
  if (drz == 2)
    for (const char* name : {"tdbt_part_oib", "cmdb_part_oib", "tdbt_part_pdvid"})
      if (auto* w = findChild<QWidget*>(QLatin1String(name))) {
        w->setVisible(false);
        w->setEnabled(false);
      }
  auto* sn = findChild<QWidget*>(QStringLiteral("tdbt_part_sn"));
  sn->setVisible(s.DCFG_TRG_PAR_SN == 1);
  sn->setEnabled(s.DCFG_TRG_PAR_SN == 1);
  findChild<QWidget*>(QStringLiteral("tdbn_part_lim"))->setEnabled(s.DCFG_TRG_PAR_LIM == 1);
  const int waste = TabOne1->indexOf(findChild<QWidget*>(QStringLiteral("OTPAD")));
  TabOne1->setTabVisible(waste, s.TRGOTPAD == 1);
  TabOne1->setTabEnabled(waste, s.TRGOTPAD == 1);
  const QString lo = s.DCFG_TRG_MINSIFPAR.trimmed(), hi = s.DCFG_TRG_MAXSIFPAR.trimmed();
  if (!lo.isEmpty() || !hi.isEmpty())
    findChild<QLabel*>(QStringLiteral("label_part_sif_min_max"))
        ->setText(QStringLiteral("Dozvoljene šifre partnera:") + lo + QLatin1Char('-') + hi);
  // The outside registers answer through their clients; without one the buttons stay off.
  const bool registers = partner_registers::Current().registers != nullptr;
  for (QPushButton* b : {cmdb_part_pdvid, cmdb_sudreg_api, cmdb_part_eracun_getsubjectinformation,
                         cmdb_part_eracun_ams_check})
    b->setEnabled(registers);
  connect(cmdb_sudreg_api, &QPushButton::clicked, this, &mp_e_part1::BusinessRegister);
  connect(cmdb_part_pdvid, &QPushButton::clicked, this, [this] {
    if (auto r = partner_registers::Current().registers)
      r->Vies(findChild<TdbText*>(QStringLiteral("tdbt_part_pdvid"))->text());
  });
  connect(cmdb_part_eracun_getsubjectinformation, &QPushButton::clicked, this, [this] {
    auto r = partner_registers::Current().registers;
    if (!r) return;
    const QStringList answer =
        r->SubjectInformation(tdbt_part_sif->text(), fieldText("PART_NAZ"), fieldText("PART_OIB"));
    auto* mail = findChild<TdbText*>(QStringLiteral("tdbt_part_eracunemail"));
    if (mail->text().trimmed().isEmpty() && !answer.isEmpty()) mail->setValue(answer.first());
  });
  connect(cmdb_part_eracun_ams_check, &QPushButton::clicked, this, [this] {
    if (auto r = partner_registers::Current().registers)
      r->AmsCheck(tdbt_part_sif->text(), fieldText("PART_NAZ"), fieldText("PART_OIB"),
                  fieldText("PART_ERACUNPJ"));
  });
  connect(cmdb_part_orpad_eonto, &QPushButton::clicked, this, &mp_e_part1::EOnto);
  TabOne1->setCurrentIndex(0);
}
