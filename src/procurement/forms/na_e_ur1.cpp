#include "procurement/forms/na_e_ur1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "procurement/forms/procforms.h"
#include "stock/documents/stockdocument.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using procforms::Number;
using procforms::Text;

namespace {

const char* const kAmount = "###,###,##0.00";
const char* const kRate = "###,##0.00####";

}  // namespace

na_e_ur1::na_e_ur1(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("na_e_ur1"));
  auto* box = new QVBoxLayout(this);
  Toolbar1 = Named<QToolBar>(this, "Toolbar1");
  QAction* ok = Toolbar1->addAction(QStringLiteral("&Pohrani"));
  ok->setObjectName(QStringLiteral("tbok"));
  ok->setToolTip(QStringLiteral("Pohrani i zatvori"));
  QAction* cancel = Toolbar1->addAction(QStringLiteral("&Odustani"));
  cancel->setObjectName(QStringLiteral("tbcancel"));
  cancel->setToolTip(QStringLiteral("Odustani"));
  connect(ok, &QAction::triggered, this, &na_e_ur1::Pohrani);
  connect(cancel, &QAction::triggered, this, &na_e_ur1::Isprava_Izlaz);
  box->addWidget(Toolbar1);
  box->addWidget(new QLabel(QStringLiteral("Kalkulacija:"), this));
  TabOne_Zaglavlje = Named<QTabWidget>(this, "TabOne_Zaglavlje");
  TabOne_Zaglavlje->addTab(buildBasicTab(), QStringLiteral("&Osnovno"));
  TabOne_Zaglavlje->addTab(buildCostTab(), QStringLiteral("&Troškovi nabave"));
  TabOne_Zaglavlje->addTab(buildCommissionTab(), QStringLiteral("&Komisija"));
  TabOne_Zaglavlje->addTab(buildPaymentTab(), QStringLiteral("&Naplata"));
  const SessionSettings& settings = app().session.settings;
  TabOne_Zaglavlje->setTabVisible(2, settings.DCFG_TRG_KOMISIJA == 1);
  TabOne_Zaglavlje->setTabVisible(3, settings.DCFG_TRG_NAPLATARAC == 1);
  box->addWidget(TabOne_Zaglavlje);

  tdbn_pjed_tip = Number(this, "tdbn_pjed_tip", "#####0");
  tdbn_risp_tip = Number(this, "tdbn_risp_tip", "#####0");
  chkb_update = Named<QCheckBox>(this, "chkb_update");
  chkb_update->setText(QStringLiteral("update"));
  chkb_kal_chpzu = Named<QCheckBox>(this, "chkb_kal_chpzu");
  chkb_kal_chanv = Named<QCheckBox>(this, "chkb_kal_chanv");
  for (QWidget* w : {(QWidget*)tdbn_pjed_tip, (QWidget*)tdbn_risp_tip, (QWidget*)chkb_update,
                     (QWidget*)chkb_kal_chpzu, (QWidget*)chkb_kal_chanv})
    w->hide();
  buildLines();
  box->addWidget(TDBGrid1->parentWidget(), 1);

  // The input order of Enter and Down.
  for (QWidget* w :
       {(QWidget*)tdbt_znab_jed, (QWidget*)tdbt_znab_isp, (QWidget*)tdbn_znab_rbr,
        (QWidget*)tdbd_znab_dat, (QWidget*)tdbt_znab_par, (QWidget*)tdbt_znab_pri,
        (QWidget*)tdbt_znab_bpi, (QWidget*)tdbd_znab_dpi, (QWidget*)tdbn_znab_bdan,
        (QWidget*)tdbd_znab_vpi, (QWidget*)cbox_znab_pdvk_1pdvobr, (QWidget*)cbox_znab_pdvk_z})
    CtrlArray.Add(w);
  for (int a : {vatsummary::T, vatsummary::N, vatsummary::B5, vatsummary::B10, vatsummary::B13,
                vatsummary::B25, vatsummary::S, vatsummary::V5, vatsummary::V10, vatsummary::V13,
                vatsummary::V25})
    CtrlArray.Add(pdvk[a]);
  for (QWidget* w : {(QWidget*)tdbt_znab_val, (QWidget*)tdbn_znab_tec, (QWidget*)tdbn_znab_iruv,
                     (QWidget*)tdbn_znab_ozt})
    CtrlArray.Add(w);
  CtrlArray.Add(tdbt_znab_kom);
  for (TdbNumber* n : costAmount) CtrlArray.Add(n);
  if (settings.DCFG_TRG_KOMISIJA == 1) CtrlArray.Add(tdbt_znab_kik);
  if (settings.DCFG_TRG_NAPLATARAC == 1) {
    CtrlArray.Add(tdbn_znab_iznpla);
    CtrlArray.Add(tdbd_znab_datpla);
  }
  CtrlArray.Add(cmdb_poz_add);

  // Change rules run for what the user types and what the form writes.
  connect(tdbt_znab_jed, &QLineEdit::textChanged, this, &na_e_ur1::jedChanged);
  connect(tdbt_znab_isp, &QLineEdit::textChanged, this, &na_e_ur1::ispChanged);
  connect(tdbt_znab_par, &QLineEdit::textChanged, this, &na_e_ur1::parChanged);
  connect(tdbt_znab_val, &QLineEdit::textChanged, this, &na_e_ur1::valChanged);
  connect(tdbt_znab_kom, &QLineEdit::textChanged, this, &na_e_ur1::komChanged);
  connect(tdbt_znab_kik, &QLineEdit::textChanged, this, [this] {
    tdbt_work_nkik->setValue(stockdoc::NazivKomisije(tdbt_znab_kik->value().toString()));
  });
  connect(tdbt_znab_pri, &QLineEdit::textChanged, this, [this] {
    tdbt_znab_npri->setValue(procheader::NazivPosiljatelja(tdbt_znab_par->value().toString(),
                                                           tdbt_znab_pri->value().toString()));
  });
  connect(pdvk[vatsummary::T], &TdbInputBox::changed, this, [this] {
    if (preparing_ || rules_) return;
    readPdv();
    vatsummary::TotalChanged(pdv_);
    // The total's change rule runs on every keystroke: the total keeps what is being typed.
    showPdv(vatsummary::T);
  });
  for (TdbNumber* n : QVector<TdbNumber*>{tdbn_znab_iruv, tdbn_znab_ozt} + costAmount)
    connect(n, &TdbInputBox::changed, this, [this, n] { costChanged(n); });
  const auto due = [this] {
    if (preparing_ || rules_ || tdbd_znab_dpi->isNull()) return;
    tdbd_znab_vpi->setValue(tdbd_znab_dpi->date().addDays(qint64(tdbn_znab_bdan->toDouble())));
  };
  connect(tdbd_znab_dpi, &TdbInputBox::changed, this, due);
  connect(tdbn_znab_bdan, &TdbInputBox::changed, this, due);
  // Any edit of the header marks the document changed, so leaving asks before dropping it.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textEdited, this, &na_e_ur1::changed);
  for (QComboBox* c : {cbox_znab_pdvk_1pdvobr, cbox_znab_pdvk_z})
    connect(c, &QComboBox::activated, this, &na_e_ur1::changed);

  lines_ = procdoc::TmpRs991();
  quantities_ = procdoc::TmpRs992();
  gridColumns();
  sy_util::FormSize(this, 11600, 7600, 1);
  sy_util::FormTopRight(this);
  sy_cont::FormStyle(this);
}

na_e_ur1::~na_e_ur1() = default;

QWidget* na_e_ur1::buildBasicTab() {
  auto* tab = new QWidget;
  auto* g = new QGridLayout(tab);
  tdbt_znab_jed = Text(this, "tdbt_znab_jed", 4);
  tdbt_znab_isp = Text(this, "tdbt_znab_isp", 3);
  tdbn_znab_rbr = Number(this, "tdbn_znab_rbr", "#####0");
  tdbd_znab_dat = Named<TdbDate>(this, "tdbd_znab_dat");
  tdbt_znab_par = Text(this, "tdbt_znab_par", 10);
  tdbt_znab_npar = Text(this, "tdbt_znab_npar", 80);
  tdbt_znab_pri = Text(this, "tdbt_znab_pri", 10);
  tdbt_znab_npri = Text(this, "tdbt_znab_npri", 80);
  tdbt_znab_bpi = Text(this, "tdbt_znab_bpi", 40);
  tdbd_znab_dpi = Named<TdbDate>(this, "tdbd_znab_dpi");
  tdbn_znab_bdan = Number(this, "tdbn_znab_bdan", "#####0");
  tdbd_znab_vpi = Named<TdbDate>(this, "tdbd_znab_vpi");
  for (TdbDate* d : {tdbd_znab_dat, tdbd_znab_dpi, tdbd_znab_vpi})
    d->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  int r = 0;
  const auto row = [&](const char* caption, QWidget* w, QWidget* second = nullptr) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), tab), r, 0);
    g->addWidget(w, r, 1);
    if (second) g->addWidget(second, r, 2);
    ++r;
  };
  row("Šifra jedinice*:", tdbt_znab_jed);
  row("Šifra isprave*:", tdbt_znab_isp);
  row("Redni broj*:", tdbn_znab_rbr);
  row("Datum isprave:", tdbd_znab_dat);
  row("Šifra dobavljača:", tdbt_znab_par, tdbt_znab_npar);
  row("Šifra pošiljatelja:", tdbt_znab_pri, tdbt_znab_npri);
  row("Broj ul.isprave:", tdbt_znab_bpi);
  row("Datum ul.isprave:", tdbd_znab_dpi);
  row("Broj dana za plaćanje:", tdbn_znab_bdan);
  row("Valuta plaćanja:", tdbd_znab_vpi);
  cbox_znab_pdvk_1pdvobr = Named<QComboBox>(this, "cbox_znab_pdvk_1pdvobr");
  cbox_znab_pdvk_1pdvobr->addItems(vatsummary::RowItems());
  cbox_znab_pdvk_z = Named<QComboBox>(this, "cbox_znab_pdvk_z");
  cbox_znab_pdvk_z->addItems({QStringLiteral("1 - Može se odbiti"),
                              QStringLiteral("2 - Može se odbiti po plaćanju"),
                              QStringLiteral("3 - Ne može se odbiti")});
  g->addWidget(cbox_znab_pdvk_1pdvobr, r++, 0, 1, 4);
  g->addWidget(cbox_znab_pdvk_z, r++, 0, 1, 2);
  const std::pair<const char*, const char*> amounts[vatsummary::AmountCount] = {
      {"tdbn_znab_pdvk_1racuk", "Izn.računa:"},  {"tdbn_znab_pdvk_1osnno", "Por.osn.n.o.:"},
      {"tdbn_znab_pdvk_1osn05", "Por.osn.5%:"},  {"tdbn_znab_pdvk_1osn10", "Por.osn.10%:"},
      {"tdbn_znab_pdvk_1osn13", "Por.osn.13%:"}, {"tdbn_znab_pdvk_1osn25", "Por.osn.25%:"},
      {"tdbn_znab_pdvk_1p05mo", "Iz.por.5%:"},   {"tdbn_znab_pdvk_1p10mo", "Iz.por.10%:"},
      {"tdbn_znab_pdvk_1p13mo", "Iz.por.13%:"},  {"tdbn_znab_pdvk_1p25mo", "Iz.por.25%:"},
      {"tdbn_znab_pdvk_1poruk", "Uk.poreza:"}};
  for (int i = 0; i < vatsummary::AmountCount; ++i) {
    pdvk << Number(this, amounts[i].first, kAmount);
    const int col = i < vatsummary::V5 ? 2 : 4;
    const int line = i < vatsummary::V5 ? i : i - vatsummary::V5 + 1;
    g->addWidget(new QLabel(QString::fromUtf8(amounts[i].second), tab), line, col + 1);
    g->addWidget(pdvk.back(), line, col + 2);
  }
  // The rates of the country and year: 13 % from 2014, 10 % before.
  const bool from2014 = procdoc::Year() >= 2014;
  pdvk[vatsummary::B10]->setVisible(!from2014);
  pdvk[vatsummary::V10]->setVisible(!from2014);
  pdvk[vatsummary::B13]->setVisible(from2014);
  pdvk[vatsummary::V13]->setVisible(from2014);
  return tab;
}

QWidget* na_e_ur1::buildCostTab() {
  auto* tab = new QWidget;
  auto* g = new QGridLayout(tab);
  tdbt_znab_val = Text(this, "tdbt_znab_val", 3);
  tdbn_znab_tec = Number(this, "tdbn_znab_tec", "###,##0.000000");
  tdbn_znab_iruv = Number(this, "tdbn_znab_iruv", kAmount);
  tdbn_znab_ozt = Number(this, "tdbn_znab_ozt", kAmount);
  g->addWidget(new QLabel(QStringLiteral("Šifra valute:"), tab), 0, 0);
  g->addWidget(tdbt_znab_val, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Tečaj valute(1):"), tab), 0, 2);
  g->addWidget(tdbn_znab_tec, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Izn.net.rač.u valuti:"), tab), 1, 0);
  g->addWidget(tdbn_znab_iruv, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Osn.za obr.troš.:"), tab), 1, 2);
  g->addWidget(tdbn_znab_ozt, 1, 3);
  const char* const names[depcosts::CostCount][4] = {
      {"Carina:", "tdbt_znab_tcar", "tdbn_znab_icar", "tdbn_znab_scar"},
      {"Špedicija:", "tdbt_znab_tspe", "tdbn_znab_ispe", "tdbn_znab_sspe"},
      {"Transport:", "tdbt_znab_ttra", "tdbn_znab_itra", "tdbn_znab_stra"},
      {"", "tdbt_znab_tot1", "tdbn_znab_iot1", "tdbn_znab_sot1"},
      {"", "tdbt_znab_tot2", "tdbn_znab_iot2", "tdbn_znab_sot2"},
      {"", "tdbt_znab_tot3", "tdbn_znab_iot3", "tdbn_znab_sot3"},
      {"", "tdbt_znab_tot4", "tdbn_znab_iot4", "tdbn_znab_sot4"},
      {"Ostalo:", "tdbt_znab_tost", "tdbn_znab_iost", "tdbn_znab_sost"}};
  const QStringList extra = procheader::NaziviTroskova();
  int r = 2;
  for (int i = 0; i < depcosts::CostCount; ++i, ++r) {
    const QString caption = i >= depcosts::Ot1 && i <= depcosts::Ot4
                                ? extra.value(i - depcosts::Ot1)
                                : QString::fromUtf8(names[i][0]);
    g->addWidget(new QLabel(caption, tab), r, 0);
    costText << Text(this, names[i][1], 40);
    costAmount << Number(this, names[i][2], kAmount);
    costRate << Number(this, names[i][3], kRate);
    costRate.back()->setReadOnly(true);
    g->addWidget(costText.back(), r, 1);
    g->addWidget(costAmount.back(), r, 2);
    g->addWidget(costRate.back(), r, 3);
  }
  tdbn_znab_izt = Number(this, "tdbn_znab_izt", kAmount);
  tdbn_znab_szt = Number(this, "tdbn_znab_szt", kRate);
  tdbn_znab_izt->setReadOnly(true);
  tdbn_znab_szt->setReadOnly(true);
  g->addWidget(new QLabel(QStringLiteral("Ukupno:"), tab), r, 0);
  g->addWidget(tdbn_znab_izt, r, 2);
  g->addWidget(tdbn_znab_szt, r++, 3);
  tdbt_znab_kom = Text(this, "tdbt_znab_kom", 4);
  tdbt_work_nkom = Text(this, "tdbt_work_nkom");
  tdbt_work_nkom->setReadOnly(true);
  g->addWidget(new QLabel(QStringLiteral("Komercijalist"), tab), r, 0);
  g->addWidget(tdbt_znab_kom, r, 1);
  g->addWidget(tdbt_work_nkom, r, 2);
  cmdb_znab_szt = Named<QPushButton>(this, "cmdb_znab_szt");
  cmdb_znab_szt->setText(QStringLiteral("&Ažuriranje pozicija"));
  g->addWidget(cmdb_znab_szt, r, 3);
  connect(cmdb_znab_szt, &QPushButton::clicked, this, &na_e_ur1::AzuriranjePozicija);
  return tab;
}

QWidget* na_e_ur1::buildCommissionTab() {
  auto* tab = new QWidget;
  auto* g = new QGridLayout(tab);
  tdbt_znab_kik = Text(this, "tdbt_znab_kik", 10);
  tdbt_work_nkik = Text(this, "tdbt_work_nkik");
  tdbt_work_nkik->setReadOnly(true);
  g->addWidget(new QLabel(QStringLiteral("Šifra komisije"), tab), 0, 0);
  g->addWidget(tdbt_znab_kik, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Naziv komisije"), tab), 1, 0);
  g->addWidget(tdbt_work_nkik, 1, 1);
  return tab;
}

QWidget* na_e_ur1::buildPaymentTab() {
  auto* tab = new QWidget;
  auto* g = new QGridLayout(tab);
  cbox_znab_vrspla = Named<QComboBox>(this, "cbox_znab_vrspla");
  cbox_znab_vrspla->addItems({QStringLiteral("1 - u gotovini"),
                              QStringLiteral("2 - preko žiro-računa"),
                              QStringLiteral("3 - u naravi")});
  cbox_znab_vrspla->setCurrentIndex(1);
  tdbd_znab_datpla = Named<TdbDate>(this, "tdbd_znab_datpla");
  tdbd_znab_datpla->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  tdbn_znab_iznpla = Number(this, "tdbn_znab_iznpla", kAmount);
  cmdb_znab_datpla = Named<QPushButton>(this, "cmdb_znab_datpla");
  cmdb_znab_datpla->setText(QStringLiteral("Dat.plaćanja:"));
  cmdb_znab_iznpla = Named<QPushButton>(this, "cmdb_znab_iznpla");
  cmdb_znab_iznpla->setText(QStringLiteral("Izn.plaćanja:"));
  g->addWidget(new QLabel(QStringLiteral("Vrsta plaćanja:"), tab), 0, 0);
  g->addWidget(cbox_znab_vrspla, 0, 1);
  g->addWidget(cmdb_znab_datpla, 1, 0);
  g->addWidget(tdbd_znab_datpla, 1, 1);
  g->addWidget(cmdb_znab_iznpla, 2, 0);
  g->addWidget(tdbn_znab_iznpla, 2, 1);
  connect(cmdb_znab_datpla, &QPushButton::clicked, this, [this] {
    tdbd_znab_datpla->setValue(QDate::currentDate());
    changed();
  });
  connect(cmdb_znab_iznpla, &QPushButton::clicked, this, [this] {
    tdbn_znab_iznpla->setValue(pdvk[vatsummary::T]->value());
    changed();
  });
  return tab;
}

void na_e_ur1::buildLines() {
  auto* frame = Named<QWidget>(this, "Frame_pozicije");
  auto* v = new QVBoxLayout(frame);
  auto* row = new QHBoxLayout;
  TDBGrid1 = Named<SyGrid>(frame, "TDBGrid1");
  row->addWidget(TDBGrid1, 1);
  auto* buttons = new QVBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = Named<QPushButton>(frame, name);
    b->setText(QString::fromUtf8(caption));
    buttons->addWidget(b);
    return b;
  };
  cmdb_poz_add = button("cmdb_poz_add", "&Dodaj [F9]");
  cmdb_poz_edit = button("cmdb_poz_edit", "&Ispravi [F4]");
  cmdb_poz_del = button("cmdb_poz_del", "&Obriši [F8]");
  cmdb_poz_obrulpdv = button("cmdb_poz_obrulpdv", "Obrač. ulazni PDV na temelju pozicija");
  buttons->addStretch(1);
  row->addLayout(buttons);
  v->addLayout(row, 1);
  connect(cmdb_poz_add, &QPushButton::clicked, this, &na_e_ur1::Stavka_Add);
  connect(cmdb_poz_edit, &QPushButton::clicked, this, &na_e_ur1::Stavka_Edit);
  connect(cmdb_poz_del, &QPushButton::clicked, this, &na_e_ur1::Stavka_Del);
  connect(cmdb_poz_obrulpdv, &QPushButton::clicked, this, &na_e_ur1::ObracunUlaznogPdv);
  connect(TDBGrid1, &SyGrid::doubleClicked, this, &na_e_ur1::Stavka_Edit);

  const std::pair<const char*, const char*> sums[procdoc::TotalCount] = {
      {"tdbn_uk_bfvv", "Br.fakt.vr. u valuti:"},
      {"tdbn_uk_bfv", "Bruto fakt.vr.:"},
      {"tdbn_uk_ir", "Rabat:"},
      {"tdbn_uk_nfv", "Neto fak.vr.:"},
      {"tdbn_uk_izt", "Zav.troškovi:"},
      {"tdbn_uk_nv", "Nab.vrijednost:"},
      {"tdbn_uk_im", "Marža:"},
      {"tdbn_uk_vbp", "Vrij.bez poreza:"},
      {"tdbn_uk_ip", "Porez:"},
      {"tdbn_uk_vpn", "Pov.naknada:"},
      {"tdbn_uk_vsp", "Vrij.s porezom"}};
  auto* g = new QGridLayout;
  for (int i = 0; i < procdoc::TotalCount; ++i) {
    uk << Number(frame, sums[i].first, kAmount);
    uk.back()->setReadOnly(true);
    g->addWidget(new QLabel(QString::fromUtf8(sums[i].second), frame), i / 4, (i % 4) * 2);
    g->addWidget(uk.back(), i / 4, (i % 4) * 2 + 1);
  }
  tdbn_uk_nfvv = Number(frame, "tdbn_uk_nfvv", kAmount);
  tdbn_uk_nfvv->setReadOnly(true);
  g->addWidget(new QLabel(QStringLiteral("Ne.fakt.vr.u valuti:"), frame), 3, 0);
  g->addWidget(tdbn_uk_nfvv, 3, 1);
  uk[procdoc::Vpn]->hide();
  v->addLayout(g);
}

void na_e_ur1::gridColumns() {
  TDBGrid1->setRecordset(lines_.get());
  const QString price = QStringLiteral("###,###,##0.00##;;#;#"),
                value = QStringLiteral("###,###,##0.00;;#;#");
  const auto col = [](const char* caption, const char* f, double width, const QString& fmt) {
    SyGridColumn c(QString::fromUtf8(caption), QLatin1String(f), width);
    c.numberFormat = fmt;
    return c;
  };
  const SessionSettings& s = app().session.settings;
  QVector<SyGridColumn> cols = {
      col("Poz.", "PNAB_POZ", 500, {}),
      col("VP", "PNAB_VP", 400, {}),
      col("Šifra artikla", "PNAB_ART", s.TRGMAXLENSIFART > 19 ? 2800 : 1500, {}),
      col("Naziv artikla", "PNAB_NART", 3000, {}),
      col("JM", "PNAB_JART", 500, {}),
      col(s.DCFG_TRG_KOMADI == 1 ? "Komadi" : "Pak.", "PNAB_PAK", 800, {}),
      col("Količina", "PNAB_KOL", 1100, {}),
      col("Br.fak.cijena", "PNAB_BFC", 1200, price),
      col("Rabat(%)", "PNAB_SR", 900, value),
      col("Neto fak.cijena", "PNAB_NFC", 1200, price),
      col("Zav.trošak", "PNAB_SZT", 900, value),
      col("Nab.cijena", "PNAB_NC", 1200, price),
      col("Marža(%)", "PNAB_SM", 900, value),
      col("Cijena bez PDV", "PNAB_CBP", 1200, price),
      col("Š.poreza", "PNAB_POR", 600, {}),
      col("St.poreza(%)", "PNAB_STP", 900, QStringLiteral("Standard")),
      col("Pov.naknada", "PNAB_CPN", 900, value),
      col("Cijena s PDV", "PNAB_CSP", 1200, value),
      col("Cijena u valuti", "PNAB_BFCV", 1200, price),
      col("Dozv.rabat", "PNAB_DSR", 900, value),
      col("Kat.broj", "PNAB_KART", 1200, {}),
      col("KPD šifra", "PNAB_KPDART", 1000, {}),
      col("TRID", "PNAB_TRID", 2500, {}),
      col(s.TRGLOT == 1 ? "Serija(Lot)" : "Ugovor/Posao", "PNAB_JOB", 1500, {}),
      col("Narudžba", "PNAB_DOBZNAR", 900, {})};
  for (SyGridColumn& c : cols) {
    const QString f = c.dataField;
    if (f == QLatin1String("PNAB_PAK"))
      c.visible = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
    if (f == QLatin1String("PNAB_TRID") || f == QLatin1String("PNAB_JOB"))
      c.visible = s.DCFG_FIN_UKAL == 1 || s.TRGLOT == 1;
    if (f == QLatin1String("PNAB_DOBZNAR")) c.visible = s.TRGDOBNAR == 1;
  }
  // The catalogue number right behind the article code.
  if (s.DCFG_TRG_ADDKAT == 1) cols.move(20, 3);
  TDBGrid1->setColumns(cols);
  TDBGrid1->setLayoutKey(QStringLiteral("PNAB"), procdoc::PnabTable());
  PopUpMenuPoz = new syLibClsPopUpMenu(this);
  connect(PopUpMenuPoz, &syLibClsPopUpMenu::ItemClick, this, &na_e_ur1::PopUpMenuPoz_ItemClick);
  TDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TDBGrid1, &QWidget::customContextMenuRequested, this,
          [this] { PopUpMenuPoz->PopupMenu(this); });
}

void na_e_ur1::PopUpMenuPoz_ItemClick(const QString& key) {
  if (key == QLatin1String("add"))
    Stavka_Add();
  else if (key == QLatin1String("edit"))
    Stavka_Edit();
  else if (key == QLatin1String("del"))
    Stavka_Del();
  else if (key == QLatin1String("obrulpdv"))
    ObracunUlaznogPdv();
  else if (key == QLatin1String("copypoz"))
    sy_util::GridToClipboard(TDBGrid1, lines_.get());
}

void na_e_ur1::Isprava_Add(Recordset& list, const QString& filterJed, const QString& filterIsp) {
  setWindowTitle(QStringLiteral("DODAVANJE KALKULACIJE"));
  open(procdoc::New, list, filterJed, filterIsp);
}

void na_e_ur1::Isprava_Edit(Recordset& list) {
  setWindowTitle(QStringLiteral("ISPRAVAK KALKULACIJE"));
  open(procdoc::Edit, list, {}, {});
}

void na_e_ur1::Isprava_View(Recordset& list) {
  setWindowTitle(QStringLiteral("Uvid u kalkulaciju"));
  open(procdoc::View, list, {}, {});
}

void na_e_ur1::open(int mode, Recordset& list, const QString& filterJed, const QString& filterIsp) {
  mode_ = mode;
  list_ = &list;
  preparing_ = true;
  clearHeader();
  const bool onRow = list.IsOpen() && list.RecordCount() > 0 && !list.Eof() && !list.Bof();
  if (mode == procdoc::New) {
    QString jed = filterJed.left(4).trimmed(), isp = filterIsp.left(3).trimmed();
    if (jed.isEmpty() && onRow) jed = list.Fields(QStringLiteral("ZNAB_JED")).Value().toString();
    if (isp.isEmpty() && onRow) isp = list.Fields(QStringLiteral("ZNAB_ISP")).Value().toString();
    tdbt_znab_jed->setValue(jed.trimmed());
    tdbt_znab_isp->setValue(isp.trimmed());
    proposeNumber();
    tdbd_znab_dat->setValue(procdoc::DanasUGodini());
  } else {
    Zaglavlje_Prikazi();
    QString error;
    if (!procdoc::Stavke_Ucitaj(
            tdbt_znab_jed->value().toString(), tdbt_znab_isp->value().toString(),
            qint32(tdbn_znab_rbr->toDouble()), *lines_, *quantities_, &totals_, &error))
      app().err.Log(0, error, QStringLiteral("na_e_ur1"), QStringLiteral("Stavke_Ucitaj"),
                    QStringLiteral("na_e_ur1"));
  }
  for (QWidget* w : {(QWidget*)tdbt_znab_jed, (QWidget*)tdbt_znab_isp, (QWidget*)tdbn_znab_rbr})
    w->setEnabled(mode == procdoc::New);
  postavke_ = procheader::Postavke_Ucitaj();
  chkb_kal_chpzu->setChecked(postavke_.chpzu);
  chkb_kal_chanv->setChecked(postavke_.chanv);
  pdv_.totalMode = postavke_.chanv;
  showTotals();
  const bool view = mode == procdoc::View;
  // The save of a procurement document is not built yet: nothing can be stored.
  Toolbar1->actions().first()->setEnabled(false);
  for (QPushButton* b :
       {cmdb_poz_add, cmdb_poz_edit, cmdb_poz_del, cmdb_poz_obrulpdv, cmdb_znab_szt})
    b->setEnabled(!view);
  const int greyed = view ? syLibClsPopUpMenu::Greyed : 0;
  PopUpMenuPoz->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku [F9]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu stavku [F4]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu stavku [F8]"), 0,
                        greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("obrulpdv"),
                        QStringLiteral("&Obračunaj ulazni PDV na temelju pozicija"), 0, greyed);
  PopUpMenuPoz->AddItem({}, {}, syLibClsPopUpMenu::Separator);
  PopUpMenuPoz->AddItem(QStringLiteral("copypoz"), QStringLiteral("&Kopiraj stavke u međuspremnik"),
                        0, greyed);
  chkb_update->setChecked(false);
  preparing_ = false;
  closing_ = false;
  exec();
}

void na_e_ur1::clearHeader() {
  for (TdbText* t :
       {tdbt_znab_jed, tdbt_znab_isp, tdbt_znab_par, tdbt_znab_npar, tdbt_znab_pri, tdbt_znab_npri,
        tdbt_znab_bpi, tdbt_znab_kom, tdbt_work_nkom, tdbt_znab_kik, tdbt_work_nkik})
    t->setValue(QString());
  for (TdbText* t : costText) t->setValue(QString());
  tdbn_znab_rbr->setValue(0);
  tdbn_znab_bdan->setValue(0);
  tdbn_znab_iznpla->setValue(0);
  for (TdbDate* d : {tdbd_znab_dat, tdbd_znab_dpi, tdbd_znab_vpi, tdbd_znab_datpla})
    d->setValue(QVariant());
  pdv_ = vatsummary::PdvRekap();
  costs_ = depcosts::ZavisniTroskovi();
  costs_.year = procdoc::Year();
  tdbt_znab_val->setValue(costs_.year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN"));
  tdbn_znab_tec->setValue(1);
  costs_.tec = 1;
  showPdv();
  showCosts();
  cbox_znab_pdvk_1pdvobr->setCurrentIndex(0);
  cbox_znab_pdvk_z->setCurrentIndex(
      app().company && app().company->CompanyOrac == QLatin1String("2") ? 1 : 0);
  lines_->Close();
  lines_->Open();
  quantities_->Close();
  quantities_->Open();
  totals_ = procdoc::Totals();
}

void na_e_ur1::Zaglavlje_Prikazi() {
  Recordset& l = *list_;
  const auto f = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  const auto text = [&](const char* name) { return tradedb::text(f(name)); };
  const auto date = [&](const char* name) {
    const QDate d = tradedb::date(f(name));
    return d.isValid() && d != QDate(1899, 12, 30) ? QVariant(d) : QVariant();
  };
  tdbt_znab_jed->setValue(text("ZNAB_JED").trimmed());
  tdbt_znab_isp->setValue(text("ZNAB_ISP").trimmed());
  tdbn_znab_rbr->setValue(tradedb::whole(f("ZNAB_RBR")));
  tdbd_znab_dat->setValue(date("ZNAB_DAT"));
  tdbt_znab_npar->setValue(text("ZNAB_NPAR"));
  tdbt_znab_par->setValue(text("ZNAB_PAR").trimmed());
  tdbt_znab_pri->setValue(text("ZNAB_PRI").trimmed());
  tdbt_znab_bpi->setValue(text("ZNAB_BPI"));
  tdbn_znab_bdan->setValue(tradedb::whole(f("ZNAB_BDAN")));
  tdbd_znab_dpi->setValue(date("ZNAB_DPI"));
  tdbd_znab_vpi->setValue(date("ZNAB_VPI"));
  tdbt_znab_kom->setValue(text("ZNAB_KOM").trimmed());
  tdbt_znab_kik->setValue(text("ZNAB_KIK").trimmed());
  tdbd_znab_datpla->setValue(date("ZNAB_DATPLA"));
  tdbn_znab_iznpla->setValue(
      QVariant::fromValue(Currency::fromDouble(tradedb::num(f("ZNAB_IZNPLA")))));
  cbox_znab_pdvk_z->setCurrentIndex(qMax(0, tradedb::whole(f("ZNAB_PDVK_Z")) - 1));
  cbox_znab_pdvk_1pdvobr->setCurrentIndex(qMax(0, tradedb::whole(f("ZNAB_PDVK_1PDVOBR")) - 1));
  const char* const vat[vatsummary::AmountCount] = {
      "ZNAB_PDVK_1RACUK", "ZNAB_PDVK_1OSNNO", "ZNAB_PDVK_1OSN05", "ZNAB_PDVK_1OSN10",
      "ZNAB_PDVK_1OSN13", "ZNAB_PDVK_1OSN25", "ZNAB_PDVK_1P05MO", "ZNAB_PDVK_1P10MO",
      "ZNAB_PDVK_1P13MO", "ZNAB_PDVK_1P25MO", "ZNAB_PDVK_1PORUK"};
  for (int i = 0; i < vatsummary::AmountCount; ++i)
    pdv_.a[i] = pdv_.remembered[i] = Currency::fromDouble(tradedb::num(f(vat[i])));
  pdv_.row = cbox_znab_pdvk_1pdvobr->currentIndex();
  showPdv();
  tdbt_znab_val->setValue(text("ZNAB_VAL").trimmed());
  tdbn_znab_tec->setValue(tradedb::num(f("ZNAB_TEC")));
  const char* const costCols[depcosts::CostCount][3] = {
      {"ZNAB_TCAR", "ZNAB_ICAR", "ZNAB_SCAR"}, {"ZNAB_TSPE", "ZNAB_ISPE", "ZNAB_SSPE"},
      {"ZNAB_TTRA", "ZNAB_ITRA", "ZNAB_STRA"}, {"ZNAB_TOT1", "ZNAB_IOT1", "ZNAB_SOT1"},
      {"ZNAB_TOT2", "ZNAB_IOT2", "ZNAB_SOT2"}, {"ZNAB_TOT3", "ZNAB_IOT3", "ZNAB_SOT3"},
      {"ZNAB_TOT4", "ZNAB_IOT4", "ZNAB_SOT4"}, {"ZNAB_TOST", "ZNAB_IOST", "ZNAB_SOST"}};
  costs_.tec = tradedb::num(f("ZNAB_TEC"));
  costs_.iruv = Currency::fromDouble(tradedb::num(f("ZNAB_IRUV")));
  costs_.ozt = Currency::fromDouble(tradedb::num(f("ZNAB_OZT")));
  for (int i = 0; i < depcosts::CostCount; ++i) {
    costText[i]->setValue(text(costCols[i][0]));
    costs_.amount[i] = Currency::fromDouble(tradedb::num(f(costCols[i][1])));
    costs_.rate[i] = tradedb::num(f(costCols[i][2]));
  }
  costs_.izt = Currency::fromDouble(tradedb::num(f("ZNAB_IZT")));
  costs_.szt = tradedb::num(f("ZNAB_SZT"));
  showCosts();
  // A due date before the supplier's document date is taken as that date.
  if (!tdbd_znab_dpi->isNull()) {
    if (tdbd_znab_vpi->isNull() || tdbd_znab_vpi->date() < tdbd_znab_dpi->date())
      tdbd_znab_vpi->setValue(tdbd_znab_dpi->date());
    tdbn_znab_bdan->setValue(tdbd_znab_dpi->date().daysTo(tdbd_znab_vpi->date()));
  }
}

procline::Zaglavlje na_e_ur1::Zaglavlje() const {
  procline::Zaglavlje h;
  h.jed = tdbt_znab_jed->value().toString().trimmed();
  h.isp = tdbt_znab_isp->value().toString().trimmed();
  h.rbr = qint32(tdbn_znab_rbr->toDouble());
  h.dat = tdbd_znab_dat->date();
  h.par = tdbt_znab_par->value().toString().trimmed();
  h.val = tdbt_znab_val->value().toString().trimmed();
  h.tec = tdbn_znab_tec->toDouble();
  h.szt = tdbn_znab_szt->toDouble();
  h.kik = tdbt_znab_kik->value().toString().trimmed();
  h.smjer = int(tdbn_risp_tip->toDouble());
  return h;
}

void na_e_ur1::changed() {
  if (!preparing_ && mode_ != procdoc::View) chkb_update->setChecked(true);
}

bool na_e_ur1::Pohrani() {
  return false;
}

void na_e_ur1::Isprava_Izlaz() {
  if (mode_ != procdoc::View && chkb_update->isChecked()) {
    const int answer = app().msg.MsgBox(
        QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?"),
        SyLibClsMsg::YesNo + SyLibClsMsg::Question, app().appTitle);
    if (answer == SyLibClsMsg::Yes) {
      if (Pohrani()) accept();
      return;
    }
  }
  chkb_update->setChecked(false);
  closing_ = true;
  SyFormDialog::Cancel();
}

void na_e_ur1::firstActivation() {
  if (lines_->RecordCount() > 0)
    TDBGrid1->setFocus();
  else
    tdbd_znab_dat->setFocus();
}

void na_e_ur1::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier);
  const int code = sy_keys::KeyCode(e->key());
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier) && shift == 0)
    return Stavka_Add();
  if (shift == 0 && code == sy_keys::F9) return Stavka_Add();
  if (shift == 0 && code == sy_keys::F4) return Stavka_Edit();
  if (shift == 0 && code == sy_keys::F8) return Stavka_Del();
  SyFormDialog::keyPressEvent(e);
}

void na_e_ur1::keyReleaseEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers());
  if (shift == sy_keys::ShiftMask && sy_keys::KeyCode(e->key()) == sy_keys::F2) {
    Pohrani();
    return;
  }
  SyFormDialog::keyReleaseEvent(e);
}
