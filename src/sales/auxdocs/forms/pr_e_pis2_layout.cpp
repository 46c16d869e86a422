// The fields, panels and buttons of the auxiliary line editor, the input order and what the
// settings and the unit's price method show of them.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "sales/auxdocs/forms/auxforms.h"
#include "sales/auxdocs/forms/pr_e_pis2.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_cont.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using auxforms::Number;
using auxforms::Text;
using form_parts::Named;

namespace {

const char* const kQty = "###,###,##0.00#";
const char* const kPrice = "###,###,##0.00##";
const char* const kAmount = "###,###,##0.00";
const char* const kRate = "###,###,##0.00##";

const SessionSettings& settings() {
  return app().session.settings;
}

void showIf(QWidget* w, bool on) {
  w->setVisible(on);
  w->setEnabled(on);
}

}  // namespace

pr_e_pis2::pr_e_pis2(QWidget* parent) : DocLineForm(parent) {
  SetPageDownConfirms(true);
  setObjectName(QStringLiteral("pr_e_pis2"));
  auto* box = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  box->addLayout(top);
  auto* fields = Named<QWidget>(this, "ElasticOne1");
  auto* g = new QGridLayout(fields);
  top->addWidget(fields, 1);
  tdbn_ppis_poz = Number(this, "tdbn_ppis_poz", "###0");
  tdbt_ppis_tart = Text(this, "tdbt_ppis_tart", 1);
  tdbt_ppis_art = Text(this, "tdbt_ppis_art", 25);
  tdbt_ppis_nart = Text(this, "tdbt_ppis_nart", 800);
  tdbt_ppis_kart = Text(this, "tdbt_ppis_kart", 40);
  tdbt_ppis_jart = Text(this, "tdbt_ppis_jart", 4);
  tdbn_ppis_part = Number(this, "tdbn_ppis_part", kQty);
  tdbn_ppis_pak = Number(this, "tdbn_ppis_pak", kQty);
  tdbn_ppis_kol = Number(this, "tdbn_ppis_kol", kQty);
  tdbn_ppis_nc = Number(this, "tdbn_ppis_nc", kPrice);
  tdbn_ppis_nv = Number(this, "tdbn_ppis_nv", kAmount);
  tdbn_ppis_pcbp = Number(this, "tdbn_ppis_pcbp", kPrice);
  tdbn_ppis_pvbp = Number(this, "tdbn_ppis_pvbp", kAmount);
  tdbn_ppis_sr = Number(this, "tdbn_ppis_sr", kRate);
  tdbn_ppis_ir = Number(this, "tdbn_ppis_ir", kAmount);
  tdbn_ppis_ssr = Number(this, "tdbn_ppis_ssr", kRate);
  tdbn_ppis_isr = Number(this, "tdbn_ppis_isr", kAmount);
  tdbn_ppis_cbp = Number(this, "tdbn_ppis_cbp", kAmount);
  tdbn_ppis_vbp = Number(this, "tdbn_ppis_vbp", kAmount);
  tdbt_ppis_por = Text(this, "tdbt_ppis_por", 3);
  tdbn_ppis_stp = Number(this, "tdbn_ppis_stp", kAmount);
  tdbn_ppis_ip = Number(this, "tdbn_ppis_ip", kAmount);
  tdbn_ppis_cpn = Number(this, "tdbn_ppis_cpn", kAmount);
  tdbn_ppis_vpn = Number(this, "tdbn_ppis_vpn", kAmount);
  tdbn_ppis_csp = Number(this, "tdbn_ppis_csp", kAmount);
  tdbn_ppis_vsp = Number(this, "tdbn_ppis_vsp", kAmount);
  tdbn_ppis_pcsp = Number(this, "tdbn_ppis_pcsp", kPrice);
  tdbn_ppis_pvsp = Number(this, "tdbn_ppis_pvsp", kAmount);
  tdbn_ppis_smpr = Number(this, "tdbn_ppis_smpr", kRate);
  tdbn_ppis_impr = Number(this, "tdbn_ppis_impr", kAmount);
  tdbn_ppis_smpsr = Number(this, "tdbn_ppis_smpsr", kRate);
  tdbn_ppis_impsr = Number(this, "tdbn_ppis_impsr", kAmount);
  tdbn_ppis_pcbpv = Number(this, "tdbn_ppis_pcbpv", kPrice);
  tdbn_ppis_pvbpv = Number(this, "tdbn_ppis_pvbpv", kAmount);
  for (int i = 1; i <= 10; ++i) {
    tdbn_ppis_v << Number(
        this, QStringLiteral("tdbn_ppis_v%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), kQty);
    tdbn_ppis_v.back()->hide();
    tdbn_ppis_v.back()->setEnabled(false);
  }
  tdbt_ppis_picture = Text(this, "tdbt_ppis_picture", 120);
  chkb_ppis_picprint = Named<QCheckBox>(this, "chkb_ppis_picprint");
  chkb_ppis_picprint->setText(QStringLiteral("Ispis?"));
  tdbt_ppis_trid = Text(this, "tdbt_ppis_trid", 40);
  tdbt_ppis_job = Text(this, "tdbt_ppis_job", 20);
  tdbt_ppis_vuz_pos = Text(this, "tdbt_ppis_vuz_pos", 40);
  tdbt_dart_gru = Text(this, "tdbt_dart_gru");
  tdbt_dart_sn = Text(this, "tdbt_dart_sn");
  tdbn_dart_zpna = Number(this, "tdbn_dart_zpna", "##0");
  for (QWidget* w : {(QWidget*)tdbt_ppis_trid, (QWidget*)tdbt_ppis_job, (QWidget*)tdbt_dart_gru,
                     (QWidget*)tdbt_dart_sn, (QWidget*)tdbn_dart_zpna})
    showIf(w, false);
  const auto label = [this](const char* name, const char* caption) {
    auto* l = Named<QLabel>(this, name);
    l->setText(QString::fromUtf8(caption));
    return l;
  };
  label_pcbp = label("label_pcbp", "Pr.cij.bez poreza");
  label_sr = label("label_sr", "Rabat");
  label_ssr = label("label_ssr", "Super rabat");
  label_pcbpv = label("label_pcbpv", "Pr.cij.bez poreza");
  cmdb_nart_mtxt = Named<QPushButton>(this, "cmdb_nart_mtxt");
  cmdb_nart_mtxt->setText(QStringLiteral("..."));
  cmdb_poz_dartdcij = Named<QPushButton>(this, "cmdb_poz_dartdcij");
  cmdb_poz_dartdcij->setText(QStringLiteral("Cjenik [F3]"));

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
  row(text("Pozicija:"), {tdbn_ppis_poz, tdbt_ppis_tart, tdbt_ppis_trid, tdbt_ppis_job});
  row(text("Šifra artikla"), {tdbt_ppis_art, cmdb_poz_dartdcij, tdbt_ppis_kart});
  row(text("Naziv artikla"), {tdbt_ppis_nart, cmdb_nart_mtxt, tdbt_ppis_jart});
  row(text("Pak / Količina"), {tdbn_ppis_part, tdbn_ppis_pak, tdbn_ppis_kol, tdbt_ppis_vuz_pos});
  row(text("Nabavna cijena"), {tdbn_ppis_nc, tdbn_ppis_nv});
  row(text("Pr.cij.s porezom"), {tdbn_ppis_pcsp, tdbn_ppis_pvsp});
  row(text("Popust"), {tdbn_ppis_smpr, tdbn_ppis_impr, tdbn_ppis_smpsr, tdbn_ppis_impsr});
  row(label_pcbpv, {tdbn_ppis_pcbpv, tdbn_ppis_pvbpv});
  row(label_pcbp, {tdbn_ppis_pcbp, tdbn_ppis_pvbp});
  row(label_sr, {tdbn_ppis_sr, tdbn_ppis_ir});
  row(label_ssr, {tdbn_ppis_ssr, tdbn_ppis_isr});
  row(text("Cijena bez poreza"), {tdbn_ppis_cbp, tdbn_ppis_vbp});
  row(text("Porez"), {tdbt_ppis_por, tdbn_ppis_stp, tdbn_ppis_ip});
  row(text("Pov. naknada"), {tdbn_ppis_cpn, tdbn_ppis_vpn});
  row(text("Cijena s porezom"), {tdbn_ppis_csp, tdbn_ppis_vsp});

  auto* panel = Named<QGroupBox>(this, "ElasticOne_Lager");
  auto* pg = new QGridLayout(panel);
  tdbt_lager_art_sifra = Text(panel, "tdbt_lager_art_sifra");
  tdbn_lager_kol_iznos = Number(panel, "tdbn_lager_kol_iznos", "###,###,##0.###");
  tdbn_lager_ruc_stopa = Number(panel, "tdbn_lager_ruc_stopa", kAmount);
  tdbn_lager_dsr_stopa = Number(panel, "tdbn_lager_dsr_stopa", kAmount);
  tdbn_lager_znc_iznos = Number(panel, "tdbn_lager_znc_iznos", kPrice);
  tdbn_lager_cbp_iznos = Number(panel, "tdbn_lager_cbp_iznos", kPrice);
  tdbn_lager_csp_iznos = Number(panel, "tdbn_lager_csp_iznos", kPrice);
  tdbn_lager_webmsr_stopa = Number(panel, "tdbn_lager_webmsr_stopa", kAmount);
  tdbn_lager_stp_stopa = Number(panel, "tdbn_lager_stp_stopa", kAmount);
  tdbn_work_osm = Number(panel, "tdbn_work_osm", kAmount);
  tdbn_work_osm->setToolTip(QStringLiteral("Ostvarena marža"));
  label_lager_znc = Named<QLabel>(panel, "label_lager_znc");
  label_lager_znc->setText(settings().TRGPROSNC == 1 ? QStringLiteral("Prosj.nab.cijena:")
                                                     : QStringLiteral("Zadnja nab.cijena:"));
  int pr = 0;
  for (const auto& [caption, w] :
       {std::pair<const char*, QWidget*>{"Jedinica/Artikl:", tdbt_lager_art_sifra},
        {"Zaliha:", tdbn_lager_kol_iznos},
        {"Marža:", tdbn_lager_ruc_stopa},
        {"Dozvoljeni rabat:", tdbn_lager_dsr_stopa},
        {nullptr, tdbn_lager_znc_iznos},
        {"Cijena bez poreza:", tdbn_lager_cbp_iznos},
        {"Cijena s porezom:", tdbn_lager_csp_iznos},
        {"Web popust:", tdbn_lager_webmsr_stopa},
        {"Stopa poreza:", tdbn_lager_stp_stopa},
        {"Ostvarena marža", tdbn_work_osm}}) {
    pg->addWidget(caption ? new QLabel(QString::fromUtf8(caption), panel) : label_lager_znc, pr, 0);
    pg->addWidget(w, pr++, 1);
    static_cast<QLineEdit*>(w)->setReadOnly(true);
  }
  cmdb_lager_art_stanje = Named<QPushButton>(panel, "cmdb_lager_art_stanje");
  cmdb_lager_art_stanje->setText(QStringLiteral("Stanje artikla"));
  cmdb_lager_art_kartica = Named<QPushButton>(panel, "cmdb_lager_art_kartica");
  cmdb_lager_art_kartica->setText(QStringLiteral("Kartica artikla"));
  pg->addWidget(cmdb_lager_art_stanje, pr, 0);
  pg->addWidget(cmdb_lager_art_kartica, pr, 1);
  top->addWidget(panel);

  auto* pictures = Named<QGroupBox>(this, "ElasticOne_Picture");
  auto* pv = new QHBoxLayout(pictures);
  picture = Named<QLabel>(pictures, "picture");
  picture->setMinimumSize(120, 90);
  picture->setToolTip(QStringLiteral("Otvori sliku"));
  picture->installEventFilter(this);
  rtxt_picture_art_tehpod = Named<SyRichTextBox>(pictures, "rtxt_picture_art_tehpod");
  rtxt_picture_art_tehpod->setReadOnly(true);
  pv->addWidget(picture);
  pv->addWidget(tdbt_ppis_picture);
  pv->addWidget(chkb_ppis_picprint);
  pv->addWidget(rtxt_picture_art_tehpod, 1);
  box->addWidget(pictures);

  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdb_poz_size", QStringLiteral("Veličine [F6] >")},
                                              {"cmdb_uredu", QStringLiteral("&U redu")},
                                              {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_poz_size = buttons[0];
  showIf(cmdb_poz_size, false);
  setButtons(buttons[1], buttons[2]);
  connect(cmdb_poz_size, &QPushButton::clicked, this, &pr_e_pis2::Stavka_Size);
  connect(cmdb_poz_dartdcij, &QPushButton::clicked, this, &pr_e_pis2::CjenikLookUp);
  connect(cmdb_nart_mtxt, &QPushButton::clicked, this, [this] {
    rk_e_mtxt editor(this);
    editor.Isprava_Mtxt_Edit(tdbt_ppis_nart);
  });
  connect(cmdb_lager_art_stanje, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("mp_e_art91"),
                                {tdbt_ppis_art->value().toString().trimmed()});
  });
  connect(cmdb_lager_art_kartica, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("rk_p_aka"),
                                {0, cjenik_.jed, tdbt_ppis_art->value().toString().trimmed()});
  });
  connect(tdbt_ppis_por, &QLineEdit::textChanged, this, &pr_e_pis2::taxChanged);
  connect(tdbt_ppis_picture, &QLineEdit::textChanged, this, &pr_e_pis2::SlikaPrikazi);
  connect(tdbn_ppis_cbp, &TdbInputBox::changed, this, &pr_e_pis2::marginShown);
  connect(tdbn_lager_znc_iznos, &TdbInputBox::changed, this, &pr_e_pis2::marginShown);
  connect(tdbn_dart_zpna, &TdbInputBox::changed, this, [this] {
    // An article that forbids discounts takes the wholesale ones away at once.
    if (tdbn_dart_zpna->toDouble() != 1) return;
    tdbn_ppis_sr->setValue(0);
    tdbn_ppis_ssr->setValue(0);
  });
  setArticleField(tdbt_ppis_art, tdbn_ppis_kol);
  layoutBySettings();
  sy_util::FormSize(this, 11600, 8600, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void pr_e_pis2::layoutBySettings() {
  const SessionSettings& s = settings();
  const int k = s.DCFG_KOR;
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1 || k == 57;
  CtrlArray.Add(tdbt_ppis_art);
  if (s.DCFG_TRG_UNAZ == 1) {
    CtrlArray.Add(tdbt_ppis_nart);
    CtrlArray.Add(tdbt_ppis_jart);
  }
  if (packages) CtrlArray.Add(tdbn_ppis_pak);
  if (k == 51) CtrlArray.Add(tdbt_ppis_vuz_pos);
  CtrlArray.Add(tdbn_ppis_kol);
  if (k != 14) CtrlArray.Add(tdbn_ppis_pcsp);
  CtrlArray.Add(tdbn_ppis_pcbpv);
  if (k != 14) CtrlArray.Add(tdbn_ppis_pcbp);
  CtrlArray.Add(tdbn_ppis_smpr);
  if (k == 83) CtrlArray.Add(tdbn_ppis_smpsr);
  CtrlArray.Add(tdbn_ppis_sr);
  const bool amount = k == 11 || k == 33 || k == 62;
  if (amount) CtrlArray.Add(tdbn_ppis_ir);
  if (s.DCFG_TRG_USSR != 1) CtrlArray.Add(tdbn_ppis_ssr);
  CtrlArray.Add(tdbn_ppis_cbp);
  if (k != 14) CtrlArray.Add(tdbt_ppis_por);
  if (s.DCFG_TRG_VCSP == 1) CtrlArray.Add(tdbn_ppis_csp);
  CtrlArray.Add(cmdb_uredu);
  for (TdbNumber* n : {tdbn_ppis_poz, tdbn_ppis_part, tdbn_ppis_nc, tdbn_ppis_nv, tdbn_ppis_isr,
                       tdbn_ppis_vbp, tdbn_ppis_stp, tdbn_ppis_ip, tdbn_ppis_cpn, tdbn_ppis_vpn,
                       tdbn_ppis_vsp, tdbn_ppis_pvsp, tdbn_ppis_impr, tdbn_ppis_impsr})
    n->setReadOnly(true);
  tdbt_ppis_tart->setReadOnly(true);
  tdbn_ppis_ir->setReadOnly(!amount);
  tdbn_ppis_csp->setEnabled(s.DCFG_TRG_VCSP == 1);
  tdbn_ppis_part->setEnabled(false);
  tdbn_ppis_part->setVisible(packages);
  showIf(tdbn_ppis_pak, packages);
  showIf(tdbt_ppis_vuz_pos, k == 51);
  tdbt_ppis_kart->setVisible(k == 14 || k == 31 || k == 51);
  const bool pictures = s.DCFG_TRG_UPICTURE == 1;
  showIf(rtxt_picture_art_tehpod, !pictures);
  showIf(tdbt_ppis_picture, pictures);
  showIf(chkb_ppis_picprint, pictures);
  const bool prices = app().session.user.SUSR_NNC != 1;
  for (QWidget* w :
       {(QWidget*)cmdb_lager_art_stanje, (QWidget*)cmdb_lager_art_kartica,
        (QWidget*)tdbn_lager_znc_iznos, (QWidget*)tdbn_lager_ruc_stopa, (QWidget*)label_lager_znc})
    w->setVisible(prices);
  tdbn_lager_dsr_stopa->setVisible(s.DCFG_TRG_DSR == 1);
  tdbn_lager_webmsr_stopa->setVisible(k == 20);
  tdbn_work_osm->setVisible(k == 20 || s.TRGNEGRUC != 2);
  if (k == 55)
    for (TdbNumber* n : {tdbn_lager_cbp_iznos, tdbn_lager_csp_iznos})
      n->setDisplayFormat(QStringLiteral("###,###,##0.000000"));
  if (s.DCFG_TRG_BRDECMJE > 1) {
    const int d = s.DCFG_TRG_BRDECMJE;
    const QString fmt =
        QStringLiteral("###,###,##0.") +
        (d > 2 ? QStringLiteral("00") + QString(d - 2, QLatin1Char('#')) : QStringLiteral("00##"));
    tdbn_ppis_pcbp->setDisplayFormat(fmt);
    tdbn_ppis_pcbpv->setDisplayFormat(fmt);
  }
  if (amount) tdbn_ppis_sr->setDisplayFormat(QStringLiteral("##0.00####"));
  if (s.DCFG_TRG_USSR == 1) {
    tdbn_ppis_ssr->setEnabled(false);
    tdbn_ppis_isr->setEnabled(false);
  }
}

void pr_e_pis2::layoutByMethod() {
  const int nic = doc_.nic;
  const bool profile83 = settings().DCFG_KOR == 83;
  if (nic == 1) {
    label_pcbp->setText(QStringLiteral("Pr.cij.bez poreza"));
    label_sr->setText(QStringLiteral("Rabat"));
  } else if (nic == 2) {
    label_pcbp->setText(QStringLiteral("Pr.cij.s porezom"));
    label_sr->setText(QStringLiteral("Popust"));
    label_ssr->hide();
  }
  if (nic == 1 || nic == 2) {
    const bool wholesale = nic == 1;
    for (TdbNumber* n :
         {tdbn_ppis_pcbp, tdbn_ppis_sr, tdbn_ppis_ir, tdbn_ppis_ssr, tdbn_ppis_isr}) {
      n->setVisible(wholesale);
      n->setEnabled(wholesale);
    }
    tdbn_ppis_pvbp->setVisible(wholesale);
    for (TdbNumber* n : {tdbn_ppis_pcsp, tdbn_ppis_pvsp, tdbn_ppis_smpr, tdbn_ppis_impr})
      showIf(n, !wholesale);
    for (TdbNumber* n : {tdbn_ppis_smpsr, tdbn_ppis_impsr}) showIf(n, !wholesale && profile83);
    if (wholesale && settings().DCFG_TRG_USSR == 1) {
      tdbn_ppis_ssr->setEnabled(false);
      tdbn_ppis_isr->setEnabled(false);
    }
    if (profile83) {
      label_ssr->setText(QStringLiteral("Popust"));
      label_ssr->show();
    }
  }
  const bool currency = nic == 1 && ctx_.currencyShown;
  label_pcbpv->setText(QStringLiteral("Cij.u valuti (") + doc_.oval.trimmed() + QLatin1Char(')'));
  label_pcbpv->setVisible(currency);
  showIf(tdbn_ppis_pcbpv, currency);
  showIf(tdbn_ppis_pvbpv, currency);
  tdbn_ppis_pvbpv->setReadOnly(false);
}
