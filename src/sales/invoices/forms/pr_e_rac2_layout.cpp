// The fields, the price-list panel and the buttons of the invoice line editor, their layout
// and their keyboard order by the company's settings.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "sales/invoices/forms/invoiceforms.h"
#include "sales/invoices/forms/pr_e_rac2.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

const char* const kQty = "###,###,##0.000";
const char* const kPrice = "###,###,##0.00##";
const char* const kAmount = "###,###,##0.00";
const char* const kRate = "###,##0.00####";

using invoiceforms::Number;
using invoiceforms::Text;

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QLatin1String(name));
  return l;
}

}  // namespace

void pr_e_rac2::buildFields() {
  tdbn_ppro_poz = Number(this, "tdbn_ppro_poz", "#####0");
  tdbn_ppro_poz->setReadOnly(true);
  tdbt_ppro_tart = Text(this, "tdbt_ppro_tart", 1);
  tdbt_ppro_tart->setReadOnly(true);
  tdbt_ppro_art = Text(this, "tdbt_ppro_art", 25);
  tdbt_ppro_nart = Text(this, "tdbt_ppro_nart", 800);
  tdbt_ppro_kart = Text(this, "tdbt_ppro_kart", 40);
  tdbt_ppro_kpdart = Text(this, "tdbt_ppro_kpdart", 10);
  tdbt_ppro_jart = Text(this, "tdbt_ppro_jart", 4);
  tdbn_ppro_part = Number(this, "tdbn_ppro_part", kQty);
  tdbt_ppro_por = Text(this, "tdbt_ppro_por", 3);
  tdbn_ppro_stp = Number(this, "tdbn_ppro_stp", kAmount);
  tdbn_ppro_pak = Number(this, "tdbn_ppro_pak", kQty);
  tdbn_ppro_kol = Number(this, "tdbn_ppro_kol", kQty);
  tdbn_ppro_nc = Number(this, "tdbn_ppro_nc", kPrice);
  tdbn_ppro_nv = Number(this, "tdbn_ppro_nv", kAmount);
  tdbn_ppro_pcbp = Number(this, "tdbn_ppro_pcbp", kPrice);
  tdbn_ppro_pvbp = Number(this, "tdbn_ppro_pvbp", kAmount);
  tdbn_ppro_pcbpv = Number(this, "tdbn_ppro_pcbpv", "###,###,##0.00####");
  tdbn_ppro_pvbpv = Number(this, "tdbn_ppro_pvbpv", kAmount);
  tdbn_ppro_sr = Number(this, "tdbn_ppro_sr", kRate);
  tdbn_ppro_ir = Number(this, "tdbn_ppro_ir", kAmount);
  tdbn_ppro_cr = Number(this, "tdbn_ppro_cr", kPrice);
  tdbn_ppro_ssr = Number(this, "tdbn_ppro_ssr", kRate);
  tdbn_ppro_isr = Number(this, "tdbn_ppro_isr", kAmount);
  tdbn_ppro_cbp = Number(this, "tdbn_ppro_cbp", kPrice);
  tdbn_ppro_vbp = Number(this, "tdbn_ppro_vbp", kAmount);
  tdbn_ppro_ip = Number(this, "tdbn_ppro_ip", kAmount);
  tdbn_ppro_cpn = Number(this, "tdbn_ppro_cpn", kPrice);
  tdbn_ppro_vpn = Number(this, "tdbn_ppro_vpn", kAmount);
  tdbn_ppro_csp = Number(this, "tdbn_ppro_csp", kPrice);
  tdbn_ppro_vsp = Number(this, "tdbn_ppro_vsp", kAmount);
  tdbn_ppro_pcsp = Number(this, "tdbn_ppro_pcsp", kPrice);
  tdbn_ppro_pvsp = Number(this, "tdbn_ppro_pvsp", kAmount);
  tdbn_ppro_smpr = Number(this, "tdbn_ppro_smpr", kRate);
  tdbn_ppro_impr = Number(this, "tdbn_ppro_impr", kAmount);
  tdbn_ppro_mcpn = Number(this, "tdbn_ppro_mcpn", kPrice);
  tdbn_ppro_mvpn = Number(this, "tdbn_ppro_mvpn", kAmount);
  // Values of the chain the user does not type.
  for (TdbNumber* n : {tdbn_ppro_nv, tdbn_ppro_isr, tdbn_ppro_vbp, tdbn_ppro_vpn, tdbn_ppro_vsp,
                       tdbn_ppro_mvpn, tdbn_ppro_cpn, tdbn_ppro_stp})
    n->setReadOnly(true);
  tdbt_ppro_add = Text(this, "tdbt_ppro_add", 800);
  for (int i = 1; i <= 8; ++i)
    tdbt_ppro_a << Text(
        this, QStringLiteral("tdbt_ppro_a%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), 32);
  for (int i = 1; i <= 10; ++i)
    tdbn_ppro_v << Number(
        this, QStringLiteral("tdbn_ppro_v%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), kQty);
  tdbt_work_vps = Text(this, "tdbt_work_vps", 32);
  tdbt_ppro_trid = Text(this, "tdbt_ppro_trid", 40);
  tdbt_ppro_job = Text(this, "tdbt_ppro_job", 20);
  tdbt_dart_gru = Text(this, "tdbt_dart_gru", 25);
  tdbn_dart_zpna = Number(this, "tdbn_dart_zpna", "#####0");
  tdbt_dart_sn = Text(this, "tdbt_dart_sn", 25);
  for (QWidget* w : {(QWidget*)tdbt_dart_gru, (QWidget*)tdbn_dart_zpna, (QWidget*)tdbt_dart_sn})
    w->hide();
  tdbn_work_osm = Number(this, "tdbn_work_osm", kAmount);
  tdbn_work_osm->setReadOnly(true);
  tdbn_work_osm->setToolTip(QStringLiteral("Ostvarena marža"));

  tdbt_lager_art_sifra = Text(this, "tdbt_lager_art_sifra", 40);
  tdbn_lager_kol_iznos = Number(this, "tdbn_lager_kol_iznos", kQty);
  tdbn_lager_ruc_stopa = Number(this, "tdbn_lager_ruc_stopa", kAmount);
  tdbn_lager_dsr_stopa = Number(this, "tdbn_lager_dsr_stopa", kAmount);
  tdbn_lager_webmsr_stopa = Number(this, "tdbn_lager_webmsr_stopa", kAmount);
  tdbn_lager_znc_iznos = Number(this, "tdbn_lager_znc_iznos", kPrice);
  tdbn_lager_cbp_iznos = Number(this, "tdbn_lager_cbp_iznos", kPrice);
  tdbn_lager_stp_stopa = Number(this, "tdbn_lager_stp_stopa", kAmount);
  tdbn_lager_csp_iznos = Number(this, "tdbn_lager_csp_iznos", kPrice);
  const auto button = [this](const char* name, const char* caption) {
    return invoiceforms::Button(this, name, caption);
  };
  cmdb_lager_art_stanje = button("cmdb_lager_art_stanje", "Stanje artikla");
  cmdb_lager_art_kartica = button("cmdb_lager_art_kartica", "Kartica artikla");
  cmdb_poz_atrib = button("cmdb_poz_atrib", "Atributi [F6] >");
  cmdb_poz_size = button("cmdb_poz_size", "Veličine [F6] >");
  cmdb_poz_serbroj = button("cmdb_poz_serbroj", "Ser.brojevi [F7] >");
  cmdb_nart_mtxt = button("cmdb_nart_mtxt", "...");
  label_pcbp = Label(this, "label_pcbp", QStringLiteral("Pr.cij.bez poreza"));
  label_sr = Label(this, "label_sr", QStringLiteral("Rabat"));
  label_ssr = Label(this, "label_ssr", QStringLiteral("Super rabat"));
  label_pcbpv = Label(this, "label_pcbpv", QStringLiteral("Cij.u valuti"));
}

void pr_e_rac2::buildLayout() {
  const SessionSettings& s = app().session.settings;
  auto* box = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  box->addLayout(top);
  auto* g = new QGridLayout;
  top->addLayout(g, 3);
  int r = 0;
  const auto row = [&](QWidget* caption, std::initializer_list<QWidget*> ws) {
    g->addWidget(caption, r, 0);
    int c = 1;
    for (QWidget* w : ws) g->addWidget(w, r, c++);
    ++r;
  };
  const auto text = [this](const char* caption) {
    return new QLabel(QString::fromUtf8(caption), this);
  };
  row(text("Pozicija"), {tdbn_ppro_poz, tdbt_ppro_tart, tdbt_ppro_kpdart, tdbt_ppro_kart});
  row(text("Šifra artikla"), {tdbt_ppro_art, tdbt_ppro_jart, tdbn_ppro_part});
  row(text("Naziv artikla"), {tdbt_ppro_nart, cmdb_nart_mtxt});
  auto* kol = text("Količina");
  row(kol, {tdbn_ppro_kol, tdbn_ppro_pak});
  row(text("Nabavna cijena"), {tdbn_ppro_nc, tdbn_ppro_nv});
  row(text("Pr.cij.s porezom"), {tdbn_ppro_pcsp, tdbn_ppro_pvsp});
  row(label_pcbpv, {tdbn_ppro_pcbpv, tdbn_ppro_pvbpv});
  row(label_pcbp, {tdbn_ppro_pcbp, tdbn_ppro_pvbp});
  row(label_sr, {tdbn_ppro_smpr, tdbn_ppro_sr, tdbn_ppro_impr, tdbn_ppro_ir, tdbn_ppro_cr});
  row(label_ssr, {tdbn_ppro_mcpn, tdbn_ppro_ssr, tdbn_ppro_mvpn, tdbn_ppro_isr});
  row(text("Cijena bez poreza"), {tdbn_ppro_cbp, tdbn_ppro_vbp, tdbn_work_osm});
  row(text("Porez"), {tdbt_ppro_por, tdbn_ppro_stp, tdbn_ppro_ip});
  row(text("Pov.naknada"), {tdbn_ppro_cpn, tdbn_ppro_vpn});
  row(text("Cijena s porezom"), {tdbn_ppro_csp, tdbn_ppro_vsp});
  auto* tridLabel = text("TRID/Ugovor");
  row(tridLabel, {tdbt_ppro_trid, tdbt_ppro_job});
  auto* vpsLabel = text("Vozilo");
  row(vpsLabel, {tdbt_work_vps});
  auto* side = new QHBoxLayout;
  for (QPushButton* b : {cmdb_poz_atrib, cmdb_poz_size, cmdb_poz_serbroj}) side->addWidget(b);
  g->addLayout(side, r++, 0, 1, 5);

  auto* panel = form_parts::Named<QGroupBox>(this, "ElasticOne_Lager");
  auto* p = new QGridLayout(panel);
  int pr = 0;
  const auto prow = [&](const char* caption, QWidget* w) {
    p->addWidget(new QLabel(QString::fromUtf8(caption), panel), pr, 0);
    p->addWidget(w, pr++, 1);
  };
  prow("Artikl:", tdbt_lager_art_sifra);
  prow("Zaliha:", tdbn_lager_kol_iznos);
  prow("Marža %:", tdbn_lager_ruc_stopa);
  prow("Dozv.rabat %:", tdbn_lager_dsr_stopa);
  prow("Web popust %:", tdbn_lager_webmsr_stopa);
  prow(s.TRGPROSNC == 1 ? "Prosj.nab.cijena:" : "Zadnja nab.cijena:", tdbn_lager_znc_iznos);
  prow("Cijena bez poreza:", tdbn_lager_cbp_iznos);
  prow("Porez %:", tdbn_lager_stp_stopa);
  prow("Cijena s porezom:", tdbn_lager_csp_iznos);
  p->addWidget(cmdb_lager_art_stanje, pr, 0);
  p->addWidget(cmdb_lager_art_kartica, pr, 1);
  for (QWidget* w : panel->findChildren<TdbInputBox*>())
    static_cast<QLineEdit*>(w)->setReadOnly(true);
  top->addWidget(panel, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = form_parts::Named<QPushButton>(this, "cmdb_uredu");
  ok->setText(QStringLiteral("&U redu"));
  auto* cancel = form_parts::Named<QPushButton>(this, "cmdb_odustani");
  cancel->setText(QStringLiteral("&Odustani"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  box->addLayout(buttons);
  setButtons(ok, cancel);

  // What the settings show once for the life of the form.
  tdbt_ppro_add->hide();
  tdbt_ppro_add->setEnabled(false);
  for (QWidget* w : tdbt_ppro_a) {
    w->hide();
    w->setEnabled(false);
  }
  for (QWidget* w : tdbn_ppro_v) {
    w->hide();
    w->setEnabled(false);
  }
  cmdb_poz_atrib->hide();
  cmdb_poz_size->hide();
  cmdb_poz_serbroj->setVisible(s.DCFG_TRG_SERBROJ != 0);
  cmdb_poz_serbroj->setEnabled(s.DCFG_TRG_SERBROJ != 0);
  const bool vpn = s.DCFG_TRG_VPN == 1;
  for (QWidget* w : {tdbn_ppro_cpn, tdbn_ppro_mcpn, tdbn_ppro_mvpn}) w->setVisible(vpn);
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  tdbn_ppro_part->setVisible(packages);
  tdbn_ppro_pak->setVisible(packages);
  tdbn_ppro_pak->setEnabled(packages);
  if (packages) kol->setText(QStringLiteral("Kol:"));
  tdbn_lager_cbp_iznos->setDisplayFormat(
      QLatin1String(s.DCFG_KOR == 55 ? "###,###,##0.000000" : "###,###,##0.00##"));
  tdbn_lager_csp_iznos->setDisplayFormat(tdbn_lager_cbp_iznos->displayFormat());
  const bool nnc = app().session.user.SUSR_NNC == 1;
  for (QWidget* w : {(QWidget*)cmdb_lager_art_stanje, (QWidget*)cmdb_lager_art_kartica,
                     (QWidget*)tdbn_lager_znc_iznos, (QWidget*)tdbn_lager_ruc_stopa})
    w->setVisible(!nnc);
  tdbn_lager_dsr_stopa->setVisible(s.DCFG_TRG_DSR == 1);
  tdbn_lager_webmsr_stopa->setVisible(s.DCFG_KOR == 20);
  vpsLabel->setVisible(s.DCFG_TRG_ADDVPS == 1);
  tdbt_work_vps->setVisible(s.DCFG_TRG_ADDVPS == 1);
  tdbt_work_vps->setEnabled(s.DCFG_TRG_ADDVPS == 1);
  tdbn_ppro_csp->setReadOnly(s.DCFG_TRG_VCSP != 1);
  tdbt_ppro_kart->setVisible(s.DCFG_KOR == 14 || s.DCFG_KOR == 31);
  const bool perUnit = s.DCFG_KOR == 11 || s.DCFG_KOR == 14 || s.DCFG_KOR == 20 ||
                       s.DCFG_KOR == 31 || s.DCFG_KOR == 33 || s.DCFG_KOR == 62;
  tdbn_ppro_cr->setVisible(perUnit);
  tdbn_ppro_cr->setEnabled(perUnit);
  tdbn_work_osm->setVisible(s.DCFG_KOR == 20 || s.TRGNEGRUC != 2);
  const int dec = s.DCFG_TRG_BRDECMJE;
  if (dec > 1) {
    const QString part = dec > 2 ? QStringLiteral("00") + QString(dec - 2, QLatin1Char('#'))
                                 : QStringLiteral("00##");
    for (TdbNumber* n : {tdbn_ppro_pcbp, tdbn_ppro_pcbpv, tdbn_ppro_pcsp})
      n->setDisplayFormat(QStringLiteral("###,###,##0.") + part);
  }
  if (s.DCFG_KOR == 11 || s.DCFG_KOR == 33 || s.DCFG_KOR == 62) {
    tdbn_ppro_smpr->setDisplayFormat(QStringLiteral("##0.00####%"));
    tdbn_ppro_sr->setDisplayFormat(QStringLiteral("##0.00####%"));
  } else {
    tdbn_ppro_impr->setReadOnly(true);
    tdbn_ppro_ir->setReadOnly(true);
  }
  if (s.DCFG_TRG_USSR == 1) {
    tdbn_ppro_ssr->setReadOnly(true);
    tdbn_ppro_isr->setEnabled(false);
  }
  const bool contracts = s.DCFG_FIN_UKAL == 1;
  for (QWidget* w : {(QWidget*)tridLabel, (QWidget*)tdbt_ppro_trid, (QWidget*)tdbt_ppro_job}) {
    w->setVisible(contracts);
    w->setEnabled(contracts);
  }
  keyboardOrder();
  sy_util::FormSize(this, 11600, 8600, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void pr_e_rac2::keyboardOrder() {
  const SessionSettings& s = app().session.settings;
  const int kor = s.DCFG_KOR;
  QList<QWidget*> order{tdbt_ppro_art};
  if (s.DCFG_TRG_UNAZ == 1) order << tdbt_ppro_nart << tdbt_ppro_jart;
  if (s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1) order << tdbn_ppro_pak;
  order << tdbn_ppro_kol;
  if (kor != 14) order << tdbn_ppro_pcsp << tdbn_ppro_pvsp;
  // The currency fields are skipped while they are hidden.
  order << tdbn_ppro_pcbpv << tdbn_ppro_pvbpv;
  if (kor != 14) order << tdbn_ppro_pcbp;
  order << tdbn_ppro_smpr << tdbn_ppro_sr;
  if (kor == 11 || kor == 33) order << tdbn_ppro_impr << tdbn_ppro_ir;
  if (kor == 62) order << tdbn_ppro_impr << tdbn_ppro_ir << tdbn_ppro_cr;
  if (s.DCFG_TRG_VPN == 1) order << tdbn_ppro_mcpn;
  if (s.DCFG_TRG_USSR != 1) order << tdbn_ppro_ssr;
  if (kor != 14) order << tdbt_ppro_por;
  if (s.DCFG_TRG_VCSP == 1) order << tdbn_ppro_csp;
  if (s.DCFG_FIN_UKAL == 1) order << tdbt_ppro_trid << tdbt_ppro_job;
  order << cmdb_uredu;
  for (QWidget* w : order) CtrlArray.Add(w);
}
