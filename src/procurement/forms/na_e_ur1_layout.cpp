// The tabs, the lines grid and the totals of the procurement header form.
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/procforms.h"
#include "ui/formparts.h"
#include "ui/sygrid.h"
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
  tdbt_znab_edok_internibroj = Text(this, "tdbt_znab_edok_internibroj", 40);
  tdbd_znab_edok_issuedate = Named<TdbDate>(this, "tdbd_znab_edok_issuedate");
  tdbt_znab_bpi = Text(this, "tdbt_znab_bpi", 40);
  tdbd_znab_dpi = Named<TdbDate>(this, "tdbd_znab_dpi");
  tdbn_znab_bdan = Number(this, "tdbn_znab_bdan", "#####0");
  tdbd_znab_vpi = Named<TdbDate>(this, "tdbd_znab_vpi");
  for (TdbDate* d : {tdbd_znab_dat, tdbd_znab_edok_issuedate, tdbd_znab_dpi, tdbd_znab_vpi})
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
  row("Veza (eDok.):", tdbt_znab_edok_internibroj, tdbd_znab_edok_issuedate);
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
  QList<QPushButton*> made;
  v->addLayout(
      linesRow(frame,
               {{"cmdb_poz_obrulpdv", QStringLiteral("Obrač. ulazni PDV na temelju pozicija")}},
               &made),
      1);
  cmdb_poz_obrulpdv = made[0];
  connect(cmdb_poz_obrulpdv, &QPushButton::clicked, this, &na_e_ur1::ObracunUlaznogPdv);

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
}
