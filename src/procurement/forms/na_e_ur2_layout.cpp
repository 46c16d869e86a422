// The fields, panels and buttons of the procurement line editor and their layout by the
// company's settings.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "core/sy_util_money.h"
#include "procurement/forms/na_e_ur2.h"
#include "procurement/forms/procforms.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

const char* const kQty = "###,###,##0.000";
const char* const kPrice = "###,###,##0.00##";
const char* const kAmount = "###,###,##0.00";
const char* const kRate = "###,##0.00####";

}  // namespace

na_e_ur2::na_e_ur2(QWidget* parent) : DocLineForm(parent) {
  SetPageDownConfirms(true);
  setObjectName(QStringLiteral("na_e_ur2"));
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  box->addLayout(g);
  using procforms::Number;
  using procforms::Text;
  tdbn_pnab_poz = Number(this, "tdbn_pnab_poz", "#####0");
  tdbt_pnab_art = Text(this, "tdbt_pnab_art", 25);
  tdbt_pnab_nart = Text(this, "tdbt_pnab_nart", 800);
  tdbt_pnab_kart = Text(this, "tdbt_pnab_kart", 40);
  tdbt_pnab_kpdart = Text(this, "tdbt_pnab_kpdart", 10);
  tdbt_pnab_jart = Text(this, "tdbt_pnab_jart", 4);
  tdbt_pnab_tart = Text(this, "tdbt_pnab_tart", 1);
  tdbn_pnab_part = Number(this, "tdbn_pnab_part", kQty);
  tdbn_pnab_pak = Number(this, "tdbn_pnab_pak", kQty);
  tdbn_pnab_kol = Number(this, "tdbn_pnab_kol", kQty);
  tdbt_pnab_por = Text(this, "tdbt_pnab_por", 3);
  tdbn_pnab_stp = Number(this, "tdbn_pnab_stp", kAmount);
  tdbn_pnab_bfcv = Number(this, "tdbn_pnab_bfcv", "###,###,##0.00####");
  tdbn_pnab_bfvv = Number(this, "tdbn_pnab_bfvv", kAmount);
  tdbn_pnab_bfc = Number(this, "tdbn_pnab_bfc", "###,###,##0.00####");
  tdbn_pnab_bfv = Number(this, "tdbn_pnab_bfv", "###,###,##0.00####");
  tdbn_pnab_sr = Number(this, "tdbn_pnab_sr", kRate);
  tdbn_pnab_ir = Number(this, "tdbn_pnab_ir", kAmount);
  for (int i = 1; i <= 5; ++i) {
    tdbn_pnab_srn << Number(this, ("tdbn_pnab_sr" + QByteArray::number(i)).constData(), kRate);
    tdbn_pnab_irn << Number(this, ("tdbn_pnab_ir" + QByteArray::number(i)).constData(), kAmount);
    tdbn_pnab_srn.back()->hide();
    tdbn_pnab_irn.back()->hide();
  }
  tdbn_pnab_nfc = Number(this, "tdbn_pnab_nfc", kPrice);
  tdbn_pnab_nfv = Number(this, "tdbn_pnab_nfv", kAmount);
  tdbn_pnab_szt = Number(this, "tdbn_pnab_szt", kRate);
  tdbn_pnab_izt = Number(this, "tdbn_pnab_izt", kAmount);
  tdbn_pnab_nc = Number(this, "tdbn_pnab_nc", kPrice);
  tdbn_pnab_nv = Number(this, "tdbn_pnab_nv", kAmount);
  tdbn_pnab_sm = Number(this, "tdbn_pnab_sm", kRate);
  tdbn_pnab_im = Number(this, "tdbn_pnab_im", kAmount);
  tdbn_pnab_cbp = Number(this, "tdbn_pnab_cbp", kPrice);
  tdbn_pnab_vbp = Number(this, "tdbn_pnab_vbp", kAmount);
  tdbn_pnab_ip = Number(this, "tdbn_pnab_ip", kAmount);
  tdbn_pnab_cpn = Number(this, "tdbn_pnab_cpn", kAmount);
  tdbn_pnab_vpn = Number(this, "tdbn_pnab_vpn", kAmount);
  tdbn_pnab_csp = Number(this, "tdbn_pnab_csp", kPrice);
  tdbn_pnab_vsp = Number(this, "tdbn_pnab_vsp", kAmount);
  tdbn_pnab_dsr = Number(this, "tdbn_pnab_dsr", kAmount);
  tdbt_pnab_trid = Text(this, "tdbt_pnab_trid", 40);
  tdbt_pnab_job = Text(this, "tdbt_pnab_job", 20);
  tdbn_pnab_dobznar = Number(this, "tdbn_pnab_dobznar", "#####0");
  tdbn_pnab_skalo = Number(this, "tdbn_pnab_skalo", kRate);
  tdbn_pnab_kkalo = Number(this, "tdbn_pnab_kkalo", kQty);
  tdbn_pnab_ikalo = Number(this, "tdbn_pnab_ikalo", kAmount);
  tdbn_kelmar_sm = Number(this, "tdbn_kelmar_sm", kRate);
  tdbn_kelmar_csp = Number(this, "tdbn_kelmar_csp", kAmount);
  tdbn_periodindeuro_csp = Number(this, "tdbn_periodindeuro_csp", kAmount);
  label_bfcv = new QLabel(QStringLiteral("Cijena u valuti"), this);
  label_bfcv->setObjectName(QStringLiteral("label_bfcv"));
  for (QWidget* w :
       {(QWidget*)tdbn_pnab_skalo, (QWidget*)tdbn_pnab_kkalo, (QWidget*)tdbn_pnab_ikalo})
    w->hide();

  int r = 0;
  const auto row = [&](const QString& caption, std::initializer_list<QWidget*> ws) {
    g->addWidget(new QLabel(caption, this), r, 0);
    int c = 1;
    for (QWidget* w : ws) g->addWidget(w, r, c++);
    ++r;
  };
  row(QStringLiteral("Pozicija:"), {tdbn_pnab_poz, tdbt_pnab_tart, tdbt_pnab_trid, tdbt_pnab_job});
  cmdb_poz_dartdcij = form_parts::Named<QPushButton>(this, "cmdb_poz_dartdcij");
  cmdb_poz_dartdcij->setText(QStringLiteral("Cjenik"));
  cmdb_nart_mtxt = form_parts::Named<QPushButton>(this, "cmdb_nart_mtxt");
  cmdb_nart_mtxt->setText(QStringLiteral("..."));
  row(QStringLiteral("Artikl:"), {tdbt_pnab_art, tdbt_pnab_nart, tdbt_pnab_jart, tdbt_pnab_kart,
                                  cmdb_nart_mtxt, cmdb_poz_dartdcij});
  for (int i = 1; i <= 8; ++i) {
    tdbt_pnab_a << Text(
        this, QStringLiteral("tdbt_pnab_a%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), 32);
    tdbt_pnab_a.back()->hide();
    tdbt_pnab_a.back()->setEnabled(false);
  }
  for (int i = 1; i <= 10; ++i) {
    tdbn_pnab_v << Number(
        this, QStringLiteral("tdbn_pnab_v%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(), kQty);
    tdbn_pnab_v.back()->hide();
    tdbn_pnab_v.back()->setEnabled(false);
  }
  row(QStringLiteral("Pak. / Kol:"),
      {tdbn_pnab_part, tdbn_pnab_pak, tdbn_pnab_kol, tdbt_pnab_kpdart});
  g->addWidget(label_bfcv, r, 0);
  g->addWidget(tdbn_pnab_bfcv, r, 1);
  g->addWidget(tdbn_pnab_bfvv, r++, 2);
  row(QStringLiteral("Fakturna cijena:"), {tdbn_pnab_bfc, tdbn_pnab_bfv});
  cmdb_sr = form_parts::Named<QPushButton>(this, "cmdb_sr");
  cmdb_sr->setText(QStringLiteral("Rabati>"));
  row(QStringLiteral("Rabat:"), {tdbn_pnab_sr, tdbn_pnab_ir, cmdb_sr});
  row(QStringLiteral("Fakt.cij.bez rabata:"), {tdbn_pnab_nfc, tdbn_pnab_nfv});
  row(QStringLiteral("Zavisni troškovi:"), {tdbn_pnab_szt, tdbn_pnab_izt});
  row(QStringLiteral("Nabavna cijena:"), {tdbn_pnab_nc, tdbn_pnab_nv});
  row(QStringLiteral("Marža:"), {tdbn_pnab_sm, tdbn_pnab_im});
  row(QStringLiteral("Cijena bez poreza:"), {tdbn_pnab_cbp, tdbn_pnab_vbp});
  row(QStringLiteral("Porez:"), {tdbt_pnab_por, tdbn_pnab_stp, tdbn_pnab_ip});
  row(QStringLiteral("Pov. naknada:"), {tdbn_pnab_cpn, tdbn_pnab_vpn});
  row(QStringLiteral("Cijena s porezom:"), {tdbn_pnab_csp, tdbn_pnab_vsp});
  row(QStringLiteral("Dozvoljeni rabat"), {tdbn_pnab_dsr, tdbn_pnab_dobznar});
  row(QStringLiteral("Cijena s porezom -5% / Marža -5%"), {tdbn_kelmar_csp, tdbn_kelmar_sm});
  row(QStringLiteral("Cijena s porezom (EUR)"), {tdbn_periodindeuro_csp});

  auto* panel = form_parts::Named<QGroupBox>(this, "ElasticOne_Lager");
  panel->setTitle(QStringLiteral("Cjenik"));
  auto* pg = new QGridLayout(panel);
  tdbt_lager_art_sifra = Text(panel, "tdbt_lager_art_sifra");
  tdbn_lager_kol_iznos = Number(panel, "tdbn_lager_kol_iznos", kQty);
  tdbn_lager_znc_iznos = Number(panel, "tdbn_lager_znc_iznos", kPrice);
  tdbn_lager_csp_iznos = Number(panel, "tdbn_lager_csp_iznos", kAmount);
  int pr = 0;
  for (const auto& [caption, w] :
       {std::pair<const char*, QWidget*>{"Artikl:", tdbt_lager_art_sifra},
        {"Zaliha:", tdbn_lager_kol_iznos},
        {"Zadnja nab.cijena:", tdbn_lager_znc_iznos},
        {"Cijena s porezom:", tdbn_lager_csp_iznos}}) {
    pg->addWidget(new QLabel(QString::fromUtf8(caption), panel), pr, 0);
    pg->addWidget(w, pr++, 1);
    w->setEnabled(false);
  }
  cmdb_lager_art_stanje = form_parts::Named<QPushButton>(panel, "cmdb_lager_art_stanje");
  cmdb_lager_art_stanje->setText(QStringLiteral("Stanje artikla"));
  cmdb_lager_art_kartica = form_parts::Named<QPushButton>(panel, "cmdb_lager_art_kartica");
  cmdb_lager_art_kartica->setText(QStringLiteral("Kartica artikla"));
  pg->addWidget(cmdb_lager_art_stanje, pr, 0);
  pg->addWidget(cmdb_lager_art_kartica, pr, 1);
  box->addWidget(panel);

  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdb_poz_atrib", QStringLiteral("Atributi [F6] >")},
                                              {"cmdb_poz_size", QStringLiteral("Veličine [F6] >")},
                                              {"cmdb_poz_kalo", QStringLiteral("Kalo [F6] >")},
                                              {"cmdb_uredu", QStringLiteral("U redu")},
                                              {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_poz_atrib = buttons[0];
  cmdb_poz_size = buttons[1];
  cmdb_poz_kalo = buttons[2];
  setButtons(buttons[3], buttons[4]);
  for (QPushButton* b : {cmdb_poz_atrib, cmdb_poz_size}) {
    b->hide();
    b->setEnabled(false);
  }
  connect(cmdb_poz_atrib, &QPushButton::clicked, this, &na_e_ur2::Stavka_Atributi);
  connect(cmdb_poz_size, &QPushButton::clicked, this, &na_e_ur2::Stavka_Size);
  connect(cmdb_poz_dartdcij, &QPushButton::clicked, this, &na_e_ur2::CjenikLookUp);
  connect(cmdb_nart_mtxt, &QPushButton::clicked, this, [this] {
    rk_e_mtxt editor(this);
    editor.Isprava_Mtxt_Edit(tdbt_pnab_nart);
  });
  connect(cmdb_lager_art_stanje, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("mp_e_art91"),
                                {tdbt_pnab_art->value().toString().trimmed()});
  });
  connect(cmdb_lager_art_kartica, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("rk_p_aka"),
                                {0, doc_.header.jed, tdbt_pnab_art->value().toString().trimmed()});
  });
  setArticleField(tdbt_pnab_art, tdbn_pnab_kol);
  connect(cmdb_sr, &QPushButton::clicked, this, &na_e_ur2::Stavka_Rabati);
  connect(cmdb_poz_kalo, &QPushButton::clicked, this, &na_e_ur2::Stavka_Kalo);
  connect(tdbt_pnab_por, &QLineEdit::textChanged, this, &na_e_ur2::taxChanged);
  connect(tdbt_pnab_tart, &QLineEdit::textChanged, this, &na_e_ur2::kindChanged);
  layoutBySettings();
  sy_util::FormSize(this, 11600, 8600, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void na_e_ur2::layoutBySettings() {
  const SessionSettings& s = app().session.settings;
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  CtrlArray.Add(tdbt_pnab_art);
  if (s.DCFG_TRG_UNAZ == 1) {
    CtrlArray.Add(tdbt_pnab_nart);
    CtrlArray.Add(tdbt_pnab_jart);
  }
  if (packages) CtrlArray.Add(tdbn_pnab_pak);
  for (QWidget* w :
       {tdbn_pnab_kol, tdbn_pnab_bfcv, tdbn_pnab_bfvv, tdbn_pnab_bfc, tdbn_pnab_bfv, tdbn_pnab_sr,
        tdbn_pnab_ir, tdbn_pnab_szt, tdbn_pnab_izt, tdbn_pnab_sm, tdbn_pnab_cbp})
    CtrlArray.Add(w);
  if (s.DCFG_TRG_UNAZ == 1) CtrlArray.Add(tdbt_pnab_por);
  CtrlArray.Add(tdbn_pnab_cpn);
  CtrlArray.Add(tdbn_pnab_csp);
  if (s.DCFG_FIN_UKAL == 1 || s.TRGLOT == 1) CtrlArray.Add(tdbt_pnab_job);
  if (s.DCFG_TRG_DSR == 1) CtrlArray.Add(tdbn_pnab_dsr);
  const bool profile14 = s.DCFG_KOR == 14;
  const bool euro = !profile14 && sy_util::IsGodinaPrijeEura();
  if (profile14) {
    CtrlArray.Add(tdbn_kelmar_sm);
    CtrlArray.Add(tdbn_kelmar_csp);
  }
  if (euro) CtrlArray.Add(tdbn_periodindeuro_csp);
  CtrlArray.Add(cmdb_uredu);
  for (QWidget* w : {(QWidget*)tdbn_pnab_poz, (QWidget*)tdbn_pnab_stp, (QWidget*)tdbn_pnab_nfc,
                     (QWidget*)tdbn_pnab_nfv, (QWidget*)tdbn_pnab_nc, (QWidget*)tdbn_pnab_nv,
                     (QWidget*)tdbn_pnab_im, (QWidget*)tdbn_pnab_vbp, (QWidget*)tdbn_pnab_ip,
                     (QWidget*)tdbn_pnab_vpn, (QWidget*)tdbn_pnab_vsp, (QWidget*)tdbt_pnab_tart,
                     (QWidget*)tdbn_pnab_part, (QWidget*)tdbt_pnab_trid})
    static_cast<QLineEdit*>(w)->setReadOnly(true);
  tdbn_pnab_cpn->setEnabled(s.DCFG_TRG_VPN == 1);
  tdbn_pnab_dsr->setVisible(s.DCFG_TRG_DSR == 1);
  tdbn_pnab_dsr->setEnabled(s.DCFG_TRG_DSR == 1);
  tdbn_pnab_part->setVisible(packages);
  tdbn_pnab_pak->setVisible(packages);
  tdbn_pnab_pak->setEnabled(packages);
  cmdb_poz_kalo->setVisible(s.DCFG_KOR == 2);
  cmdb_poz_kalo->setEnabled(s.DCFG_KOR == 2);
  tdbt_pnab_kart->setVisible(profile14);
  for (QWidget* w : {tdbn_kelmar_sm, tdbn_kelmar_csp}) {
    w->setVisible(profile14);
    w->setEnabled(profile14);
  }
  tdbn_periodindeuro_csp->setVisible(euro);
  tdbn_periodindeuro_csp->setEnabled(euro);
  const bool job = s.DCFG_FIN_UKAL == 1;
  tdbt_pnab_trid->setVisible(job);
  tdbt_pnab_job->setVisible(job);
  tdbt_pnab_job->setEnabled(job);
  tdbn_pnab_dobznar->setVisible(s.TRGDOBNAR == 1);
  tdbn_pnab_dobznar->setEnabled(s.TRGDOBNAR == 1);
}
