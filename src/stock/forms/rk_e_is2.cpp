#include "stock/forms/rk_e_is2.h"
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_size.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "codes/sy_tmprs.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "lookup/sy_brtra.h"
#include "stock/forms/stockforms.h"
#include "trade/linechecks.h"
#include "trade/openitems.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using linecalc::Field;

namespace {

const QString kModule = QStringLiteral("rk_e_is2");

QString textOf(const TdbText* t) {
  return t->value().toString();
}

QVariant money(Currency c) {
  return QVariant::fromValue(c);
}

}  // namespace

rk_e_is2::rk_e_is2(QWidget* parent) : DocLineForm(parent) {
  setObjectName(kModule);
  auto* box = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  box->addLayout(g);
  const auto text = [this](const char* name, int length = 0) {
    auto* t = Named<TdbText>(this, name);
    if (length) t->setMaxLength(length);
    return t;
  };
  const auto num = [this](const char* name, const char* format) {
    auto* n = Named<TdbNumber>(this, name);
    n->setDisplayFormat(QLatin1String(format));
    return n;
  };
  const char* qty = "###,###,##0.000";
  const char* amount = "###,###,##0.00";
  tdbn_pdok_poz = num("tdbn_pdok_poz", "#####0");
  tdbt_pdok_art = text("tdbt_pdok_art", 25);
  tdbt_work_nart = text("tdbt_work_nart");
  tdbt_work_jart = text("tdbt_work_jart");
  tdbn_work_part = num("tdbn_work_part", qty);
  tdbt_pdok_tart = text("tdbt_pdok_tart");
  tdbt_pdok_por = text("tdbt_pdok_por", 3);
  tdbn_pdok_stp = num("tdbn_pdok_stp", amount);
  tdbn_pdok_pak = num("tdbn_pdok_pak", qty);
  tdbn_pdok_kol = num("tdbn_pdok_kol", qty);
  tdbn_pdok_nc = num("tdbn_pdok_nc", "###,###,##0.0000");
  tdbn_pdok_nv = num("tdbn_pdok_nv", amount);
  tdbn_pdok_sm = num("tdbn_pdok_sm", "###,##0.000000");
  tdbn_pdok_im = num("tdbn_pdok_im", amount);
  tdbn_pdok_cbp = num("tdbn_pdok_cbp", amount);
  tdbn_pdok_vbp = num("tdbn_pdok_vbp", amount);
  tdbn_pdok_ip = num("tdbn_pdok_ip", amount);
  tdbn_pdok_cpn = num("tdbn_pdok_cpn", amount);
  tdbn_pdok_vpn = num("tdbn_pdok_vpn", amount);
  tdbn_pdok_csp = num("tdbn_pdok_csp", amount);
  tdbn_pdok_vsp = num("tdbn_pdok_vsp", amount);
  tdbt_pdok_trid = text("tdbt_pdok_trid", 40);
  tdbt_pdok_job = text("tdbt_pdok_job", 20);
  tdbn_pdok_dsr = num("tdbn_pdok_dsr", amount);
  tdbt_pdok_skl = text("tdbt_pdok_skl", 4);
  tdbn_kelmar_csp = num("tdbn_kelmar_csp", amount);
  tdbn_kelmar_sm = num("tdbn_kelmar_sm", "###,##0.000000");
  for (int i = 1; i <= 8; ++i)
    tdbt_pdok_a << text(QStringLiteral("tdbt_pdok_a%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(),
                        32);
  for (int i = 1; i <= 10; ++i)
    tdbn_pdok_v << num(QStringLiteral("tdbn_pdok_v%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1(),
                       qty);
  label_dsr = new QLabel(QStringLiteral("Dozvoljeni rabat"), this);
  label_dsr->setObjectName(QStringLiteral("label_dsr"));
  label_pdok_tridjob = new QLabel(QStringLiteral("TRID/Ugovor"), this);
  label_pdok_tridjob->setObjectName(QStringLiteral("label_pdok_tridjob"));
  label_kelmar_sm = new QLabel(QStringLiteral("Marža -5%"), this);
  label_kelmar_sm->setObjectName(QStringLiteral("label_kelmar_sm"));
  label_kelmar_csp = new QLabel(QStringLiteral("Cijena s PDV -5%"), this);
  label_kelmar_csp->setObjectName(QStringLiteral("label_kelmar_csp"));

  int r = 0;
  const auto row = [&](const char* caption, std::initializer_list<QWidget*> ws) {
    g->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
    int c = 1;
    for (QWidget* w : ws) g->addWidget(w, r, c++);
    ++r;
  };
  row("Pozicija:", {tdbn_pdok_poz, tdbt_pdok_tart});
  row("Artikl:", {tdbt_pdok_art, tdbt_work_nart, tdbt_work_jart});
  row("Pakiranje / Kol:", {tdbn_work_part, tdbn_pdok_pak, tdbn_pdok_kol});
  row("Nab.cijena / vrijednost:", {tdbn_pdok_nc, tdbn_pdok_nv});
  row("Marža % / iznos:", {tdbn_pdok_sm, tdbn_pdok_im});
  row("Porez / stopa / iznos:", {tdbt_pdok_por, tdbn_pdok_stp, tdbn_pdok_ip});
  row("Cijena / vrijednost bez poreza:", {tdbn_pdok_cbp, tdbn_pdok_vbp});
  row("Povratna naknada / vrijednost:", {tdbn_pdok_cpn, tdbn_pdok_vpn});
  row("Cijena / vrijednost s porezom:", {tdbn_pdok_csp, tdbn_pdok_vsp});
  g->addWidget(label_pdok_tridjob, r, 0);
  g->addWidget(tdbt_pdok_trid, r, 1);
  g->addWidget(tdbt_pdok_job, r++, 2);
  g->addWidget(label_dsr, r, 0);
  g->addWidget(tdbn_pdok_dsr, r++, 1);
  g->addWidget(label_kelmar_csp, r, 0);
  g->addWidget(tdbn_kelmar_csp, r++, 1);
  g->addWidget(label_kelmar_sm, r, 0);
  g->addWidget(tdbn_kelmar_sm, r++, 1);
  row("Skladište:", {tdbt_pdok_skl});
  auto* extra = new QHBoxLayout;
  for (TdbText* a : tdbt_pdok_a) extra->addWidget(a);
  for (TdbNumber* v : tdbn_pdok_v) extra->addWidget(v);
  box->addLayout(extra);

  ElasticOne_Lager = Named<QGroupBox>(this, "ElasticOne_Lager");
  ElasticOne_Lager->setTitle(QStringLiteral("Cjenik"));
  auto* lg = new QGridLayout(ElasticOne_Lager);
  tdbt_lager_art_sifra = text("tdbt_lager_art_sifra");
  tdbn_lager_kol_iznos = num("tdbn_lager_kol_iznos", qty);
  tdbn_lager_ruc_stopa = num("tdbn_lager_ruc_stopa", amount);
  tdbn_lager_dsr_stopa = num("tdbn_lager_dsr_stopa", amount);
  tdbn_lager_webmsr_stopa = num("tdbn_lager_webmsr_stopa", amount);
  tdbn_lager_znc_iznos = num("tdbn_lager_znc_iznos", "###,###,##0.0000");
  tdbn_lager_cbp_iznos = num("tdbn_lager_cbp_iznos", amount);
  tdbn_lager_stp_stopa = num("tdbn_lager_stp_stopa", amount);
  tdbn_lager_csp_iznos = num("tdbn_lager_csp_iznos", amount);
  label_lager_znc = new QLabel(QStringLiteral("Zadnja nab.cijena:"), ElasticOne_Lager);
  const std::pair<const char*, QWidget*> panel[] = {{"Artikl:", tdbt_lager_art_sifra},
                                                    {"Zaliha:", tdbn_lager_kol_iznos},
                                                    {"Marža %:", tdbn_lager_ruc_stopa},
                                                    {"Dozv. rabat %:", tdbn_lager_dsr_stopa},
                                                    {"Web rabat %:", tdbn_lager_webmsr_stopa},
                                                    {nullptr, tdbn_lager_znc_iznos},
                                                    {"Cijena bez poreza:", tdbn_lager_cbp_iznos},
                                                    {"Stopa poreza:", tdbn_lager_stp_stopa},
                                                    {"Cijena s porezom:", tdbn_lager_csp_iznos}};
  int pr = 0;
  for (const auto& [caption, w] : panel) {
    lg->addWidget(
        caption ? new QLabel(QString::fromUtf8(caption), ElasticOne_Lager) : label_lager_znc, pr,
        0);
    lg->addWidget(w, pr++, 1);
    w->setEnabled(false);
  }
  cmdb_lager_art_stanje = Named<QPushButton>(this, "cmdb_lager_art_stanje");
  cmdb_lager_art_stanje->setText(QStringLiteral("Stanje artikla"));
  cmdb_lager_art_kartica = Named<QPushButton>(this, "cmdb_lager_art_kartica");
  cmdb_lager_art_kartica->setText(QStringLiteral("Kartica artikla"));
  lg->addWidget(cmdb_lager_art_stanje, pr, 0);
  lg->addWidget(cmdb_lager_art_kartica, pr, 1);
  box->addWidget(ElasticOne_Lager);
  connect(cmdb_lager_art_stanje, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("mp_e_art91"), {textOf(tdbt_pdok_art)});
  });
  connect(cmdb_lager_art_kartica, &QPushButton::clicked, this, [this] {
    FormRegistry::Current().Run(QStringLiteral("rk_p_aka"),
                                {0, doc_.header.jed, textOf(tdbt_pdok_art)});
  });

  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdb_poz_atrib", QStringLiteral("Atributi [F6] >")},
                                              {"cmdb_poz_size", QStringLiteral("Veličine [F6] >")},
                                              {"cmdb_uredu", QStringLiteral("U redu")},
                                              {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_poz_atrib = buttons[0];
  cmdb_poz_size = buttons[1];
  setButtons(buttons[2], buttons[3]);
  setArticleField(tdbt_pdok_art, tdbn_pdok_kol);
  connect(cmdb_poz_atrib, &QPushButton::clicked, this, &rk_e_is2::Stavka_Atributi);
  connect(cmdb_poz_size, &QPushButton::clicked, this, &rk_e_is2::Stavka_Size);

  // The price chain runs when a field is left (eventFilter: the dialog sees every event of its
  // controls while it is shown).
  connect(tdbt_pdok_por, &QLineEdit::textChanged, this, &rk_e_is2::taxGroupChanged);

  settingsOnLoad();
  sy_util::FormSize(this, 11600, 8800, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void rk_e_is2::settingsOnLoad() {
  const SessionSettings& s = app().session.settings;
  CtrlArray.Add(tdbt_pdok_art);
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  if (packages) CtrlArray.Add(tdbn_pdok_pak);
  for (QWidget* w : {(QWidget*)tdbn_pdok_kol, (QWidget*)tdbn_pdok_nc, (QWidget*)tdbn_pdok_nv,
                     (QWidget*)tdbn_pdok_sm, (QWidget*)tdbn_pdok_cbp, (QWidget*)tdbn_pdok_cpn,
                     (QWidget*)tdbn_pdok_csp})
    CtrlArray.Add(w);
  if (s.DCFG_FIN_UKAL == 1) {
    CtrlArray.Add(tdbt_pdok_trid);
    CtrlArray.Add(tdbt_pdok_job);
  }
  if (s.DCFG_TRG_DSR == 1) CtrlArray.Add(tdbn_pdok_dsr);
  if (s.DCFG_KOR == 14) {
    CtrlArray.Add(tdbn_kelmar_sm);
    CtrlArray.Add(tdbn_kelmar_csp);
  }
  CtrlArray.Add(cmdb_uredu);
  for (QWidget* w : {(QWidget*)tdbn_pdok_poz, (QWidget*)tdbt_work_nart, (QWidget*)tdbt_work_jart,
                     (QWidget*)tdbt_pdok_tart, (QWidget*)tdbt_pdok_por, (QWidget*)tdbn_pdok_stp,
                     (QWidget*)tdbn_pdok_im, (QWidget*)tdbn_pdok_vbp, (QWidget*)tdbn_pdok_ip,
                     (QWidget*)tdbn_pdok_vpn, (QWidget*)tdbn_pdok_vsp, (QWidget*)tdbn_work_part})
    w->setEnabled(false);
  tdbn_pdok_cpn->setEnabled(s.DCFG_TRG_VPN == 1);
  for (QWidget* w : {(QWidget*)cmdb_poz_atrib, (QWidget*)cmdb_poz_size}) {
    w->hide();
    w->setEnabled(false);
  }
  for (TdbText* a : tdbt_pdok_a) a->hide();
  for (TdbNumber* v : tdbn_pdok_v) v->hide();
  tdbn_work_part->setVisible(packages);
  tdbn_pdok_pak->setVisible(packages);
  tdbn_pdok_pak->setEnabled(packages);
  const bool nnc = app().session.user.SUSR_NNC == 1;
  for (QWidget* w :
       {(QWidget*)cmdb_lager_art_stanje, (QWidget*)cmdb_lager_art_kartica,
        (QWidget*)tdbn_lager_znc_iznos, (QWidget*)label_lager_znc, (QWidget*)tdbn_lager_ruc_stopa})
    w->setVisible(!nnc);
  tdbn_lager_dsr_stopa->setVisible(s.DCFG_TRG_DSR == 1);
  tdbn_lager_webmsr_stopa->setVisible(s.DCFG_KOR == 20);
  const bool ukal = s.DCFG_FIN_UKAL == 1;
  for (QWidget* w :
       {(QWidget*)tdbt_pdok_trid, (QWidget*)tdbt_pdok_job, (QWidget*)label_pdok_tridjob})
    w->setVisible(ukal);
}

bool rk_e_is2::Stavka_Add(int callMode, Recordset& lines, const Dokument& doc) {
  setWindowTitle(QStringLiteral("Dodavanje..."));
  return open(2, false, callMode, lines, doc);
}

bool rk_e_is2::Stavka_Edit(int callMode, Recordset& lines, const Dokument& doc) {
  setWindowTitle(QStringLiteral("Ispravak..."));
  return open(1, false, callMode, lines, doc);
}

bool rk_e_is2::Stavka_Shift_Edit(int callMode, Recordset& lines, const Dokument& doc) {
  setWindowTitle(QStringLiteral("Ispravak..."));
  return open(1, true, callMode, lines, doc);
}

bool rk_e_is2::open(int mode, bool correction, int callMode, Recordset& lines,
                    const Dokument& doc) {
  adding_ = mode == 2;
  callMode_ = callMode;
  lines_ = &lines;
  doc_ = doc;
  calc_ = linecalc::Context();
  calc_.unitType = doc.pjedTip;
  calc_.packages = app().session.settings.DCFG_TRG_PAKIRANJE == 1;
  calc_.correction = correction;
  const SessionSettings& s = app().session.settings;
  const bool incoming = doc.header.smjer == 1;
  for (QWidget* w : {(QWidget*)tdbn_pdok_dsr, (QWidget*)label_dsr}) {
    w->setVisible(s.DCFG_TRG_DSR == 1 && incoming);
    w->setEnabled(s.DCFG_TRG_DSR == 1 && incoming);
  }
  for (QWidget* w : {(QWidget*)tdbn_kelmar_csp, (QWidget*)tdbn_kelmar_sm,
                     (QWidget*)label_kelmar_csp, (QWidget*)label_kelmar_sm}) {
    w->setVisible(s.DCFG_KOR == 14 && incoming);
    w->setEnabled(s.DCFG_KOR == 14 && incoming);
  }
  Stavka_Init();
  if (!adding_) Stavka_Ucitaj();
  byCallMode();
  exec();
  return saved_;
}

void rk_e_is2::byCallMode() {
  const bool prices = callMode_ == 4 || callMode_ == 5 || callMode_ == 6 || calc_.correction;
  for (QWidget* w : {(QWidget*)tdbt_pdok_por, (QWidget*)tdbn_pdok_sm, (QWidget*)tdbn_pdok_cbp,
                     (QWidget*)tdbn_pdok_csp})
    w->setEnabled(prices);
  tdbn_pdok_cpn->setEnabled(prices &&
                            (app().session.settings.DCFG_TRG_VPN == 1 || calc_.correction));
  for (QWidget* w : {(QWidget*)tdbn_pdok_sm, (QWidget*)tdbn_pdok_im, (QWidget*)tdbn_pdok_cbp,
                     (QWidget*)tdbn_pdok_vbp, (QWidget*)tdbt_pdok_por, (QWidget*)tdbn_pdok_stp,
                     (QWidget*)tdbn_pdok_ip, (QWidget*)tdbn_pdok_cpn, (QWidget*)tdbn_pdok_vpn,
                     (QWidget*)tdbn_pdok_csp, (QWidget*)tdbn_pdok_vsp})
    w->setVisible(prices);
  for (TdbNumber* n : {tdbn_pdok_im, tdbn_pdok_vbp, tdbn_pdok_ip, tdbn_pdok_vpn, tdbn_pdok_vsp}) {
    n->setEnabled(calc_.correction);
    n->setReadOnly(!calc_.correction);
  }
}

void rk_e_is2::Stavka_Init() {
  loading_ = true;
  show(stockline::Stavka());
  for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_pdok_tart, tdbt_lager_art_sifra})
    t->setValue(QString());
  lastLoaded_.clear();
  artikl_ = stockline::Artikl();
  for (TdbNumber* n :
       {tdbn_lager_kol_iznos, tdbn_lager_ruc_stopa, tdbn_lager_dsr_stopa, tdbn_lager_webmsr_stopa,
        tdbn_lager_znc_iznos, tdbn_lager_cbp_iznos, tdbn_lager_stp_stopa, tdbn_lager_csp_iznos})
    n->setValue(0);
  cmdb_lager_art_stanje->setEnabled(false);
  cmdb_lager_art_kartica->setEnabled(false);
  if (adding_) {
    tdbn_pdok_poz->setValue(stockline::SljedecaPozicija(*lines_));
    if (doc_.header.smjer == 1) tdbt_pdok_trid->setValue(stockline::NoviTrid(doc_.header, *lines_));
  }
  loading_ = false;
}

void rk_e_is2::Stavka_Ucitaj() {
  const stockline::Stavka s = stockline::Procitaj(*lines_);
  tdbt_pdok_art->setValue(s.art);
  Artikl_Ucitaj();
  loading_ = true;
  show(s);
  tdbt_pdok_tart->setValue(s.vp);
  calc_.valueLine = s.vp.trimmed().toUpper() == QLatin1String("V");
  linecalc::Line l = stockline::Cijene(s);
  linecalc::LoadedDisplays(l, calc_);
  displays(l);
  lastLoaded_ = s.art;
  loading_ = false;
}

stockline::Stavka rk_e_is2::fields() const {
  stockline::Stavka s;
  s.poz = int(tdbn_pdok_poz->toDouble());
  s.vp = textOf(tdbt_pdok_tart);
  s.art = textOf(tdbt_pdok_art);
  s.nart = textOf(tdbt_work_nart);
  s.jart = textOf(tdbt_work_jart);
  s.part = tdbn_work_part->toDouble();
  s.por = textOf(tdbt_pdok_por);
  s.stp = tdbn_pdok_stp->toDouble();
  s.pak = tdbn_pdok_pak->toDouble();
  s.kol = tdbn_pdok_kol->toDouble();
  s.nc = tdbn_pdok_nc->toCurrency();
  s.nv = tdbn_pdok_nv->toCurrency();
  s.cbp = tdbn_pdok_cbp->toCurrency();
  s.vbp = tdbn_pdok_vbp->toCurrency();
  s.cpn = tdbn_pdok_cpn->toCurrency();
  s.vpn = tdbn_pdok_vpn->toCurrency();
  s.csp = tdbn_pdok_csp->toCurrency();
  s.vsp = tdbn_pdok_vsp->toCurrency();
  for (int i = 0; i < 8; ++i) s.a[size_t(i)] = textOf(tdbt_pdok_a[i]);
  for (int i = 0; i < 10; ++i) s.v[size_t(i)] = tdbn_pdok_v[i]->toDouble();
  s.trid = textOf(tdbt_pdok_trid);
  s.job = textOf(tdbt_pdok_job);
  s.dsr = tdbn_pdok_dsr->toDouble();
  s.skl = textOf(tdbt_pdok_skl);
  return s;
}

void rk_e_is2::show(const stockline::Stavka& s) {
  tdbn_pdok_poz->setValue(s.poz);
  tdbt_pdok_tart->setValue(s.vp);
  tdbt_pdok_art->setValue(s.art);
  tdbt_work_nart->setValue(s.nart);
  tdbt_work_jart->setValue(s.jart);
  tdbn_work_part->setValue(s.part);
  tdbt_pdok_por->setValue(s.por);
  tdbn_pdok_stp->setValue(s.stp);
  tdbn_pdok_pak->setValue(s.pak);
  tdbn_pdok_kol->setValue(s.kol);
  tdbn_pdok_nc->setValue(money(s.nc));
  tdbn_pdok_nv->setValue(money(s.nv));
  tdbn_pdok_cbp->setValue(money(s.cbp));
  tdbn_pdok_vbp->setValue(money(s.vbp));
  tdbn_pdok_cpn->setValue(money(s.cpn));
  tdbn_pdok_vpn->setValue(money(s.vpn));
  tdbn_pdok_csp->setValue(money(s.csp));
  tdbn_pdok_vsp->setValue(money(s.vsp));
  for (int i = 0; i < 8; ++i) tdbt_pdok_a[i]->setValue(s.a[size_t(i)]);
  for (int i = 0; i < 10; ++i) tdbn_pdok_v[i]->setValue(s.v[size_t(i)]);
  tdbt_pdok_trid->setValue(s.trid);
  tdbt_pdok_job->setValue(s.job);
  tdbn_pdok_dsr->setValue(s.dsr);
  tdbt_pdok_skl->setValue(s.skl);
}

void rk_e_is2::displays(const linecalc::Line& l) {
  tdbn_pdok_sm->setValue(l.sm);
  tdbn_pdok_im->setValue(money(l.im));
  tdbn_pdok_ip->setValue(money(l.ip));
  tdbn_kelmar_csp->setValue(money(l.kcsp));
  tdbn_kelmar_sm->setValue(l.ksm);
}

void rk_e_is2::recompute() {
  stockline::Stavka s = fields();
  linecalc::Line l = stockline::Cijene(s);
  linecalc::Stavka_Izracun(l, calc_);
  stockline::UCijene(s, l);
  const bool was = loading_;
  loading_ = true;
  show(s);
  displays(l);
  loading_ = was;
  lastLoaded_ = s.art;
}

void rk_e_is2::rule(Field f) {
  stockline::Stavka s = fields();
  linecalc::Line l = stockline::Cijene(s);
  l.sm = tdbn_pdok_sm->toDouble();
  l.kcsp = tdbn_kelmar_csp->toCurrency();
  l.ksm = tdbn_kelmar_sm->toDouble();
  linecalc::FieldLeft(l, calc_, f);
  stockline::UCijene(s, l);
  const bool was = loading_;
  loading_ = true;
  show(s);
  displays(l);
  loading_ = was;
}

void rk_e_is2::taxGroupChanged() {
  if (loading_) return;
  tdbn_pdok_stp->setValue(stockline::StopaPoreza(textOf(tdbt_pdok_por)));
  recompute();
}

void rk_e_is2::Artikl_Ucitaj() {
  const QString code = textOf(tdbt_pdok_art).trimmed();
  if (!code.isEmpty() && code == lastLoaded_.trimmed()) return;
  loading_ = true;
  for (TdbText* t : {tdbt_work_nart, tdbt_work_jart, tdbt_pdok_tart, tdbt_pdok_por})
    t->setValue(QString());
  tdbn_work_part->setValue(0);
  loading_ = false;
  if (code.isEmpty()) return;
  const stockline::Unos found = stockline::Artikl_Ucitaj(code, &artikl_);
  if (found == stockline::Unos::NemaArtikla) {
    QApplication::beep();
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos šifre artikla."));
    tdbt_pdok_art->setFocus();
    return;
  }
  loading_ = true;
  tdbt_pdok_art->setValue(artikl_.sif.trimmed());
  tdbt_work_nart->setValue(artikl_.naz);
  tdbt_work_jart->setValue(artikl_.jm);
  tdbn_work_part->setValue(artikl_.pak);
  tdbt_pdok_tart->setValue(artikl_.tip);
  tdbt_pdok_por->setValue(artikl_.por);
  loading_ = false;
  if (found == stockline::Unos::VrstaNedozvoljena) {
    codelookup::warn(QStringLiteral("Vrsta artikla ") + artikl_.tip +
                     QStringLiteral(" nije dozvoljena?"));
    tdbt_pdok_art->setValue(QString());
    lastLoaded_.clear();
    tdbt_pdok_art->setFocus();
    return;
  }
  const SessionSettings& s = app().session.settings;
  const bool attributes = artikl_.vapi && s.DCFG_TRG_ATRIB == 1;
  const bool sizes = artikl_.vspi && s.DCFG_TRG_SIZE == 1;
  cmdb_poz_atrib->setVisible(attributes);
  cmdb_poz_atrib->setEnabled(attributes);
  cmdb_poz_size->setVisible(sizes);
  cmdb_poz_size->setEnabled(sizes);
  calc_.valueLine = artikl_.tip.toUpper() == QLatin1String("V");
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  if (artikl_.pak != 0 && packages) {
    tdbn_pdok_pak->setEnabled(true);
    tdbn_pdok_pak->show();
    tdbn_pdok_pak->setFocus();
  } else {
    tdbn_pdok_pak->setEnabled(false);
    tdbn_pdok_pak->setVisible(packages);
    tdbn_pdok_pak->setValue(s.DCFG_TRG_KOMADI == 1 ? 0 : 1);
  }
  Cjenik_Ucitaj();
}

void rk_e_is2::Cjenik_Ucitaj() {
  cmdb_lager_art_stanje->setEnabled(false);
  cmdb_lager_art_kartica->setEnabled(false);
  const QString art = textOf(tdbt_pdok_art);
  const stockline::Cjenik p = stockline::Cjenik_Ucitaj(doc_.header.jed, art);
  if (p.found) {
    loading_ = true;
    if (!p.por.trimmed().isEmpty()) tdbt_pdok_por->setValue(p.por);
    loading_ = false;
    tdbn_pdok_nc->setValue(money(doc_.pjedMnv == 3 ? p.nc2 : p.nc));
    tdbn_pdok_cbp->setValue(money(p.cbp));
    tdbn_pdok_csp->setValue(money(p.csp));
    tdbn_pdok_dsr->setValue(p.dsr);
    tdbt_lager_art_sifra->setValue(doc_.header.jed.trimmed() + QLatin1Char('/') + art.trimmed());
    tdbn_lager_kol_iznos->setValue(p.zal);
    tdbn_lager_ruc_stopa->setValue(double(sy_utrg::PostotakRazlike(p.nc, p.cbp)));
    tdbn_lager_dsr_stopa->setValue(p.dsr);
    tdbn_lager_webmsr_stopa->setValue(p.webmsr);
    const bool planned = doc_.pjedMnv == 3;
    label_lager_znc->setText(planned ? QStringLiteral("Plan.nab.cijena:")
                                     : QStringLiteral("Zadnja nab.cijena:"));
    tdbn_lager_znc_iznos->setValue(money(planned ? p.nc2 : p.nc));
    tdbn_lager_cbp_iznos->setValue(money(p.cbp));
    tdbn_lager_stp_stopa->setValue(p.stp);
    tdbn_lager_csp_iznos->setValue(money(p.csp));
    const FormRegistry& forms = FormRegistry::Current();
    cmdb_lager_art_stanje->setEnabled(forms.Has(QStringLiteral("mp_e_art91")));
    cmdb_lager_art_kartica->setEnabled(forms.Has(QStringLiteral("rk_p_aka")));
  }
  tdbn_pdok_stp->setValue(stockline::StopaPoreza(textOf(tdbt_pdok_por)));
  recompute();
}

void rk_e_is2::fieldLeft(QObject* w) {
  if (loading_ || closing_ || !isVisible()) return;
  if (w == tdbt_pdok_art) return Artikl_Ucitaj();
  if (w == tdbt_pdok_job) {
    if (app().session.settings.DCFG_FIN_UKAL == 1 && tdbt_pdok_job->isEnabled() &&
        !textOf(tdbt_pdok_job).trimmed().isEmpty() &&
        !sy_util::CheckSifUgovor(textOf(tdbt_pdok_job))) {
      tdbt_pdok_job->setValue(QString());
      tdbt_pdok_job->setFocus();
    }
    return;
  }
  const std::pair<QObject*, Field> rules[] = {
      {tdbn_pdok_kol, Field::Kol},    {tdbn_pdok_pak, Field::Pak}, {tdbn_pdok_nc, Field::Nc},
      {tdbn_pdok_nv, Field::Nv},      {tdbn_pdok_sm, Field::Sm},   {tdbn_pdok_cbp, Field::Cbp},
      {tdbn_pdok_cpn, Field::Cpn},    {tdbn_pdok_csp, Field::Csp}, {tdbn_pdok_vsp, Field::Vsp},
      {tdbn_kelmar_csp, Field::Kcsp}, {tdbn_kelmar_sm, Field::Ksm}};
  for (const auto& [widget, f] : rules)
    if (widget == w) return rule(f);
}

bool rk_e_is2::Pohrani() {
  // The field being edited counts as left.
  if (QWidget* f = QApplication::focusWidget()) fieldLeft(f);
  loading_ = true;
  tdbt_pdok_art->setValue(textOf(tdbt_pdok_art).trimmed());
  tdbt_pdok_por->setValue(textOf(tdbt_pdok_por).trimmed());
  loading_ = false;
  recompute();
  const stockline::Stavka s = fields();
  const std::optional<stockline::Polje> refused = stockline::Pohrani_Provjera(
      doc_.header, s, artikl_.vspi, *lines_, doc_.quantities, adding_, tdbt_pdok_por->isVisible());
  if (refused) {
    QWidget* target = *refused == stockline::Polje::Art   ? (QWidget*)tdbt_pdok_art
                      : *refused == stockline::Polje::Por ? (QWidget*)tdbt_pdok_por
                      : *refused == stockline::Polje::Job ? (QWidget*)tdbt_pdok_job
                                                          : (QWidget*)tdbn_pdok_kol;
    if (target->isEnabled()) target->setFocus();
    return false;
  }
  stockline::Pohrani(*lines_, s, adding_, doc_.header);
  saved_ = true;
  accept();
  return true;
}

void rk_e_is2::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_pdok_trid) return OtvoreneStavke_LookUp();
  const auto& h = doc_.header;
  const bool priced = app().session.settings.DCFG_TRG_AUUC == 1;
  const char* id = ctrl == tdbt_pdok_art   ? (priced ? "DARTDCIJ" : "DART")
                   : ctrl == tdbt_pdok_por ? "DPOR"
                   : ctrl == tdbt_pdok_job && app().session.settings.DCFG_FIN_UKAL == 1 ? "DUGO"
                                                                                        : "";
  const stockforms::Picker p = stockforms::LinePicker(id, h.jed, h.par);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void rk_e_is2::OtvoreneStavke_LookUp() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto open = sy_tmprs::TmpRsROST();
  if (open && !open->IsOpen() && !open->Open()) open.reset();
  const auto& h = doc_.header;
  auto own = stockline::Kretanja(h, *lines_);
  // Up to the end of the booking period.
  const QString rdo = app().company ? app().company->CompanyRDo : QString();
  const QDate limit(rdo.mid(6, 4).toInt(), rdo.mid(3, 2).toInt(), rdo.left(2).toInt());
  if (open)
    sy_utrg::OtvoreneStavkeRost(*open, h.jed, textOf(tdbt_pdok_art), limit, QString(), 1, h.jed,
                                h.isp, h.rbr, own.get());
  if (tdbt_pdok_trid->isEnabled()) tdbt_pdok_trid->setFocus();
  QApplication::restoreOverrideCursor();
  if (open)
    sy_brtra::LookUpTra(QStringLiteral("ROSTXXXX"), open.get(), this,
                        {{tdbt_pdok_trid->objectName(), QStringLiteral("ROST_TRID")},
                         {tdbn_pdok_kol->objectName(), QStringLiteral("ROST_SKOL")},
                         {tdbn_pdok_nc->objectName(), QStringLiteral("ROST_NC")}});
  // Chosen or not, the value follows the quantity and the price.
  rule(Field::Nc);
}

void rk_e_is2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (articleKey(ctrl, KeyCode, Shift)) return;
  if (Shift == 0 && KeyCode == sy_keys::Return &&
      ((ctrl == tdbt_pdok_por && textOf(tdbt_pdok_por).trimmed().isEmpty()) ||
       (ctrl == tdbt_pdok_job && textOf(tdbt_pdok_job).trimmed().isEmpty() &&
        app().session.settings.DCFG_FIN_UKAL == 1))) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

bool rk_e_is2::articleEntered() {
  Artikl_Ucitaj();
  return !textOf(tdbt_pdok_art).trimmed().isEmpty();
}

void rk_e_is2::Stavka_Atributi() {
  rk_e_atr::Stavka_Atributi(doc_.header.jed, float(tdbn_pdok_poz->toDouble()),
                            textOf(tdbt_pdok_art), QString(), QString(), textOf(tdbt_pdok_tart),
                            float(tdbn_pdok_kol->toDouble()), tdbt_pdok_a);
}

void rk_e_is2::Stavka_Size() {
  if (rk_e_size::Stavka_Size(doc_.header.jed, float(tdbn_pdok_poz->toDouble()),
                             textOf(tdbt_pdok_art), QString(), QString(), textOf(tdbt_pdok_tart),
                             tdbn_pdok_kol, tdbn_pdok_v))
    rule(Field::Kol);
  tdbn_pdok_kol->setFocus();
}

void rk_e_is2::keyPressEvent(QKeyEvent* e) {
  if (sy_keys::ShiftState(e->modifiers()) == 0 && sy_keys::KeyCode(e->key()) == sy_keys::F6) {
    const SessionSettings& s = app().session.settings;
    if (s.DCFG_TRG_ATRIB == 1 && cmdb_poz_atrib->isEnabled()) Stavka_Atributi();
    if (s.DCFG_TRG_SIZE == 1 && cmdb_poz_size->isEnabled()) Stavka_Size();
    return;
  }
  if (sy_keys::ShiftState(e->modifiers()) == 0 && sy_keys::KeyCode(e->key()) == sy_keys::F3) {
    const stockforms::Picker p = stockforms::LinePicker("DARTDCIJ", doc_.header.jed, {});
    if (p.list) {
      tdbt_pdok_art->setFocus();
      stockforms::Pick(p, this, tdbt_pdok_art);
    }
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
