#include "procurement/forms/na_e_ur2.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "procurement/forms/na_e_ur2_rabati.h"
#include "procurement/forms/na_e_ur5.h"
#include "procurement/forms/procforms.h"
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_size.h"
#include "trade/stockqueries.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using pricechain::Field;

namespace {

QString textOf(const TdbText* t) {
  return t->value().toString();
}

}  // namespace

std::optional<procdoc::Totals> na_e_ur2::Stavka_Add(Recordset& lines, const Dokument& doc) {
  setWindowTitle(QStringLiteral("Dodavanje stavke..."));
  return open(true, lines, doc);
}

std::optional<procdoc::Totals> na_e_ur2::Stavka_Edit(Recordset& lines, const Dokument& doc) {
  setWindowTitle(QStringLiteral("Ispravak stavke..."));
  return open(false, lines, doc);
}

std::optional<procdoc::Totals> na_e_ur2::open(bool adding, Recordset& lines, const Dokument& doc) {
  adding_ = adding;
  lines_ = &lines;
  doc_ = doc;
  written_.reset();
  closing_ = false;
  const SessionSettings& s = app().session.settings;
  ctx_ = pricechain::Context();
  ctx_.unitType = doc.pjedTip;
  ctx_.year = procdoc::Year();
  ctx_.yearBeforeEuro = sy_util::IsGodinaPrijeEura();
  ctx_.home = ctx_.year >= 2023 ? QStringLiteral("EUR") : QStringLiteral("KN");
  ctx_.currency = doc.header.val;
  ctx_.tec = doc.header.tec;
  ctx_.packages = s.DCFG_TRG_PAKIRANJE == 1;
  ctx_.profile = s.DCFG_KOR;
  ctx_.periodInEuro = app().euro.PERIODINDEURO == 1;
  ctx_.fixTecajEuro = app().euro.FIXTECAJEURO;
  const bool foreign = ctx_.foreign();
  tdbn_pnab_bfcv->setEnabled(foreign);
  tdbn_pnab_bfvv->setEnabled(foreign);
  label_bfcv->setText(foreign ? QStringLiteral("Cijena u valuti (") + doc.header.val.trimmed() +
                                    QLatin1Char(')')
                              : QStringLiteral("Cijena u valuti"));
  Stavka_Inicijaliziraj();
  if (!adding_) Stavka_Ucitaj();
  exec();
  return written_;
}

void na_e_ur2::Stavka_Inicijaliziraj() {
  loading_ = true;
  show(procline::Stavka());
  line_ = pricechain::Line();
  last_ = pricechain::LastSeen();
  artikl_ = procline::Artikl();
  snapshot_ = procline::Cjenik();
  minRuc_ = 0;
  tdbt_lager_art_sifra->setValue(QString());
  for (TdbNumber* n : {tdbn_lager_kol_iznos, tdbn_lager_znc_iznos, tdbn_lager_csp_iznos})
    n->setValue(0);
  tdbn_pnab_szt->setValue(doc_.header.szt);
  line_.szt = doc_.header.szt;
  if (adding_) {
    tdbn_pnab_poz->setValue(procline::SljedecaPozicija(*lines_));
    tdbt_pnab_trid->setValue(procline::NoviTrid(doc_.header, *lines_));
  }
  loading_ = false;
}

void na_e_ur2::Stavka_Ucitaj() {
  const int row = lines_->RowOfBookmark(lines_->Bookmark());
  if (row < 0) return;
  procline::Stavka s = procline::Procitaj(*lines_, row);
  snapshot_ = procline::Snapshot(*lines_, row);
  if (s.trid.trimmed().isEmpty()) s.trid = procline::NoviTrid(doc_.header, *lines_, false);
  loading_ = true;
  show(s);
  line_ = s.l;
  if (line_.vp.toUpper() == QLatin1String("K"))
    line_.normative = procline::Normativ(doc_.header.jed, line_.art);
  // The displays of a loaded line as the recompute would give them, without touching its
  // stored figures.
  const double udio = pricechain::Udio(line_.stp);
  line_.c5 = Round(0.95 * line_.csp, 2);
  const double v5 = Round(line_.kol * line_.c5, 2);
  const double t5 = Round(udio * (v5 - line_.vpn) / 100, 2);
  line_.m5 =
      line_.nv == 0
          ? 0
          : Round(100 * Currency::fromDouble(v5 - line_.vpn - t5 - line_.nv).toDouble() / line_.nv,
                  6);
  pricechain::CspChanged(line_, ctx_);
  showLine();
  pricechain::Remember(line_, last_);
  procline::Artikl a;
  const bool found = procline::Artikl_Pronadji(line_.art, &a) != procline::Nalaz::NemaArtikla;
  ArtiklOznake_Postavi(a, found);
  artikl_ = a;
  loading_ = false;
}

procline::Stavka na_e_ur2::fields() const {
  procline::Stavka s;
  s.poz = int(tdbn_pnab_poz->toDouble());
  s.l = line_;
  s.l.art = textOf(tdbt_pnab_art).trimmed();
  s.l.vp = textOf(tdbt_pnab_tart).trimmed();
  s.nart = textOf(tdbt_pnab_nart);
  s.kart = textOf(tdbt_pnab_kart);
  s.kpdart = textOf(tdbt_pnab_kpdart);
  s.jart = textOf(tdbt_pnab_jart);
  s.por = textOf(tdbt_pnab_por).trimmed();
  s.dsr = tdbn_pnab_dsr->toDouble();
  s.trid = textOf(tdbt_pnab_trid);
  s.job = textOf(tdbt_pnab_job);
  s.dobznar = qint32(tdbn_pnab_dobznar->toDouble());
  s.skalo = tdbn_pnab_skalo->toDouble();
  s.kkalo = tdbn_pnab_kkalo->toDouble();
  s.ikalo = tdbn_pnab_ikalo->toDouble();
  for (int i = 0; i < 8; ++i) s.a[size_t(i)] = textOf(tdbt_pnab_a[i]);
  for (int i = 0; i < 10; ++i) s.v[size_t(i)] = tdbn_pnab_v[i]->toDouble();
  return s;
}

void na_e_ur2::show(const procline::Stavka& s) {
  const bool was = loading_;
  loading_ = true;
  tdbn_pnab_poz->setValue(s.poz);
  tdbt_pnab_art->setValue(s.l.art);
  tdbt_pnab_tart->setValue(s.l.vp);
  tdbt_pnab_nart->setValue(s.nart);
  tdbt_pnab_kart->setValue(s.kart);
  tdbt_pnab_kpdart->setValue(s.kpdart);
  tdbt_pnab_jart->setValue(s.jart);
  tdbt_pnab_por->setValue(s.por);
  tdbn_pnab_dsr->setValue(s.dsr);
  tdbt_pnab_trid->setValue(s.trid);
  tdbt_pnab_job->setValue(s.job);
  tdbn_pnab_dobznar->setValue(s.dobznar);
  tdbn_pnab_skalo->setValue(s.skalo);
  tdbn_pnab_kkalo->setValue(s.kkalo);
  tdbn_pnab_ikalo->setValue(s.ikalo);
  for (int i = 0; i < 8; ++i) tdbt_pnab_a[i]->setValue(s.a[size_t(i)]);
  for (int i = 0; i < 10; ++i) tdbn_pnab_v[i]->setValue(s.v[size_t(i)]);
  line_ = s.l;
  showLine();
  loading_ = was;
}

namespace {

// The number fields of the price chain.
struct Binding {
  TdbNumber* na_e_ur2::*field;
  double pricechain::Line::*value;
};
const Binding kBindings[] = {
    {&na_e_ur2::tdbn_pnab_part, &pricechain::Line::part},
    {&na_e_ur2::tdbn_pnab_pak, &pricechain::Line::pak},
    {&na_e_ur2::tdbn_pnab_kol, &pricechain::Line::kol},
    {&na_e_ur2::tdbn_pnab_stp, &pricechain::Line::stp},
    {&na_e_ur2::tdbn_pnab_bfcv, &pricechain::Line::bfcv},
    {&na_e_ur2::tdbn_pnab_bfvv, &pricechain::Line::bfvv},
    {&na_e_ur2::tdbn_pnab_bfc, &pricechain::Line::bfc},
    {&na_e_ur2::tdbn_pnab_bfv, &pricechain::Line::bfv},
    {&na_e_ur2::tdbn_pnab_sr, &pricechain::Line::sr},
    {&na_e_ur2::tdbn_pnab_ir, &pricechain::Line::ir},
    {&na_e_ur2::tdbn_pnab_nfc, &pricechain::Line::nfc},
    {&na_e_ur2::tdbn_pnab_nfv, &pricechain::Line::nfv},
    {&na_e_ur2::tdbn_pnab_szt, &pricechain::Line::szt},
    {&na_e_ur2::tdbn_pnab_izt, &pricechain::Line::izt},
    {&na_e_ur2::tdbn_pnab_nc, &pricechain::Line::nc},
    {&na_e_ur2::tdbn_pnab_nv, &pricechain::Line::nv},
    {&na_e_ur2::tdbn_pnab_sm, &pricechain::Line::sm},
    {&na_e_ur2::tdbn_pnab_im, &pricechain::Line::im},
    {&na_e_ur2::tdbn_pnab_cbp, &pricechain::Line::cbp},
    {&na_e_ur2::tdbn_pnab_vbp, &pricechain::Line::vbp},
    {&na_e_ur2::tdbn_pnab_ip, &pricechain::Line::ip},
    {&na_e_ur2::tdbn_pnab_cpn, &pricechain::Line::cpn},
    {&na_e_ur2::tdbn_pnab_vpn, &pricechain::Line::vpn},
    {&na_e_ur2::tdbn_pnab_csp, &pricechain::Line::csp},
    {&na_e_ur2::tdbn_pnab_vsp, &pricechain::Line::vsp},
    {&na_e_ur2::tdbn_kelmar_csp, &pricechain::Line::c5},
    {&na_e_ur2::tdbn_kelmar_sm, &pricechain::Line::m5},
    {&na_e_ur2::tdbn_periodindeuro_csp, &pricechain::Line::eur},
};

}  // namespace

void na_e_ur2::readLine() {
  for (const Binding& b : kBindings) line_.*b.value = (this->*b.field)->toDouble();
  for (int i = 0; i < 5; ++i) {
    line_.srn[i] = tdbn_pnab_srn[i]->toDouble();
    line_.irn[i] = tdbn_pnab_irn[i]->toDouble();
  }
  line_.art = textOf(tdbt_pnab_art).trimmed();
  line_.vp = textOf(tdbt_pnab_tart).trimmed();
}

void na_e_ur2::showLine() {
  const bool was = loading_;
  loading_ = true;
  for (const Binding& b : kBindings) (this->*b.field)->setValue(line_.*b.value);
  for (int i = 0; i < 5; ++i) {
    tdbn_pnab_srn[i]->setValue(line_.srn[i]);
    tdbn_pnab_irn[i]->setValue(line_.irn[i]);
  }
  loading_ = was;
}

void na_e_ur2::taxChanged() {
  if (loading_) return;
  readLine();
  line_.stp = procline::StopaPoreza(textOf(tdbt_pnab_por));
  // A new tax rate always recomputes the line.
  pricechain::Stavka_Izracun(line_, ctx_, last_);
  showLine();
}

void na_e_ur2::kindChanged() {
  const bool composite = textOf(tdbt_pnab_tart).trimmed().toUpper() == QLatin1String("K");
  for (TdbNumber* n : {tdbn_pnab_sm, tdbn_pnab_cbp, tdbn_pnab_cpn, tdbn_pnab_csp})
    n->setReadOnly(composite);
  tdbt_pnab_por->setReadOnly(composite);
}

void na_e_ur2::ArtiklOznake_Postavi(const procline::Artikl& a, bool found) {
  const SessionSettings& s = app().session.settings;
  const bool attributes = found && a.vapi && s.DCFG_TRG_ATRIB == 1;
  const bool sizes = found && a.vspi && s.DCFG_TRG_SIZE == 1;
  cmdb_poz_atrib->setVisible(attributes);
  cmdb_poz_atrib->setEnabled(attributes);
  cmdb_poz_size->setVisible(sizes);
  cmdb_poz_size->setEnabled(sizes);
  tdbn_pnab_cpn->setReadOnly(found && !(a.vpn && s.DCFG_TRG_VPN == 1));
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  const bool pak = found && a.pak != 0 && packages;
  tdbn_pnab_pak->setVisible(pak);
  tdbn_pnab_pak->setEnabled(pak);
  if (!pak) {
    const bool was = loading_;
    loading_ = true;
    tdbn_pnab_pak->setValue(s.DCFG_TRG_KOMADI == 1 ? 0 : 1);
    line_.pak = tdbn_pnab_pak->toDouble();
    loading_ = was;
  }
  if (s.TRGLOT == 1) {
    tdbt_pnab_job->setVisible(found && a.lot);
    tdbt_pnab_job->setEnabled(found && a.lot);
  }
}

bool na_e_ur2::Artikl_Pronadji() {
  const QString code = textOf(tdbt_pnab_art).trimmed();
  if (!code.isEmpty() && code == last_.art.trimmed()) return true;
  loading_ = true;
  for (TdbText* t : {tdbt_pnab_nart, tdbt_pnab_kart, tdbt_pnab_kpdart, tdbt_pnab_jart,
                     tdbt_pnab_tart, tdbt_pnab_por})
    t->setValue(QString());
  tdbn_pnab_part->setValue(0);
  loading_ = false;
  minRuc_ = 0;
  if (code.isEmpty()) return false;
  procline::Artikl a;
  const procline::Nalaz found = procline::Artikl_Pronadji(code, &a);
  const auto refuse = [&](const QString& message, bool clear) {
    QApplication::beep();
    codelookup::warn(message);
    last_.art.clear();
    if (clear) tdbt_pnab_art->setValue(QString());
    tdbt_pnab_art->setFocus();
    return false;
  };
  if (found == procline::Nalaz::NemaArtikla)
    return refuse(QStringLiteral("Obvezan je ispravan unos šifre artikla."), true);
  if (found == procline::Nalaz::Neaktivan)
    return refuse(QStringLiteral("Šifra artikla je NEAKTIVNA!"), false);
  loading_ = true;
  tdbt_pnab_art->setValue(a.sif.trimmed());
  tdbt_pnab_nart->setValue(a.naz);
  tdbt_pnab_kart->setValue(a.kat);
  tdbt_pnab_kpdart->setValue(a.kpd);
  tdbt_pnab_jart->setValue(a.jm);
  tdbt_pnab_tart->setValue(a.tip);
  tdbn_pnab_part->setValue(a.pak);
  tdbt_pnab_por->setValue(a.por);
  loading_ = false;
  line_.part = a.pak;
  line_.art = a.sif.trimmed();
  line_.vp = a.tip;
  if (found == procline::Nalaz::VrstaNedozvoljena)
    return refuse(QStringLiteral("Vrsta artikla ") + a.tip + QStringLiteral(" nije dozvoljena?"),
                  true);
  artikl_ = a;
  minRuc_ = a.ruc;
  ArtiklOznake_Postavi(a, true);
  if (tdbn_pnab_pak->isEnabled()) tdbn_pnab_pak->setFocus();
  ArtiklCjenik_Preuzmi();
  return true;
}

void na_e_ur2::ArtiklCjenik_Preuzmi() {
  const SessionSettings& s = app().session.settings;
  readLine();
  snapshot_ = procline::Cjenik();
  pricechain::Line& l = line_;
  l.bfcv = l.bfc = l.nfc = l.nc = l.cbp = l.cpn = l.csp = 0;
  tdbn_pnab_dsr->setValue(0);
  if (s.DCFG_TRG_VPN == 1 && artikl_.vpn)
    l.cpn = procline::PovratnaNaknada(procdoc::Year()).toDouble();
  const QString code = l.art;
  // The composite article's normative, priced from the unit's price list, kept with the line.
  l.normative.clear();
  if (l.vp.toUpper() == QLatin1String("K")) l.normative = procline::Normativ(doc_.header.jed, code);
  if (doc_.chpzu) {
    showLine();
    return;
  }
  const procline::Cjenik p = procline::Cjenik_Ucitaj(doc_.header.jed, code);
  if (p.found) {
    snapshot_ = p;
    if (!p.por.trimmed().isEmpty()) {
      loading_ = true;
      tdbt_pnab_por->setValue(p.por.trimmed());
      loading_ = false;
    }
    l.bfc = p.bfc.toDouble();
    l.nfc = p.nfc.toDouble();
    l.nc = p.nc.toDouble();
    l.cbp = p.cbp.toDouble();
    l.cpn = p.cpn.toDouble();
    l.csp = p.csp.toDouble();
    l.sr = l.bfc == 0 ? 0 : Round(100 * (l.bfc - l.nfc) / l.bfc, 2);
    l.sm = l.nc == 0 ? 0 : Round(100 * (l.cbp - l.nc) / l.nc, 2);
    tdbn_pnab_dsr->setValue(p.dsr);
    tdbt_lager_art_sifra->setValue(doc_.header.jed.trimmed() + QLatin1Char('/') + code);
    double stock = p.zal;
    if (s.DCFG_TRG_NEGZAL != 2 && procline::VrstaNaZalihi(l.vp))
      stock = sy_utrg::ZalihaArtikla(doc_.header.jed, doc_.header.isp, doc_.header.rbr, code) +
              procline::KolicinaArtiklaUIspravi(*lines_, code);
    tdbn_lager_kol_iznos->setValue(stock);
    tdbn_lager_znc_iznos->setValue(l.nc);
    tdbn_lager_csp_iznos->setValue(l.csp);
  }
  l.stp = procline::StopaPoreza(textOf(tdbt_pnab_por));
  pricechain::JedinicneCijene_Izracun(l);
  pricechain::Stavka_Izracun(l, ctx_, last_);
  showLine();
}

void na_e_ur2::fieldLeft(QObject* w) {
  if (loading_ || closing_ || !isVisible()) return;
  if (w == tdbt_pnab_art) {
    Artikl_Pronadji();
    return;
  }
  static const std::pair<TdbNumber * na_e_ur2::*, Field> rules[] = {
      {&na_e_ur2::tdbn_pnab_kol, Field::Kol},         {&na_e_ur2::tdbn_pnab_pak, Field::Pak},
      {&na_e_ur2::tdbn_pnab_bfc, Field::Bfc},         {&na_e_ur2::tdbn_pnab_bfv, Field::Bfv},
      {&na_e_ur2::tdbn_pnab_bfcv, Field::Bfcv},       {&na_e_ur2::tdbn_pnab_bfvv, Field::Bfvv},
      {&na_e_ur2::tdbn_pnab_sr, Field::Sr},           {&na_e_ur2::tdbn_pnab_ir, Field::Ir},
      {&na_e_ur2::tdbn_pnab_szt, Field::Szt},         {&na_e_ur2::tdbn_pnab_izt, Field::Izt},
      {&na_e_ur2::tdbn_pnab_sm, Field::Sm},           {&na_e_ur2::tdbn_pnab_cbp, Field::Cbp},
      {&na_e_ur2::tdbn_pnab_cpn, Field::Cpn},         {&na_e_ur2::tdbn_pnab_csp, Field::Csp},
      {&na_e_ur2::tdbn_kelmar_csp, Field::C5},        {&na_e_ur2::tdbn_kelmar_sm, Field::M5},
      {&na_e_ur2::tdbn_periodindeuro_csp, Field::Eur}};
  for (const auto& [field, f] : rules) {
    if (this->*field != w) continue;
    readLine();
    if (pricechain::FieldLeft(line_, ctx_, last_, f)) showLine();
    return;
  }
}

void na_e_ur2::Stavka_Rabati() {
  // A button pressed by its key leaves the field being typed in first.
  fieldLeft(QApplication::focusWidget());
  readLine();
  discounts::Rabati r;
  r.bfv = line_.bfv;
  r.sr = line_.sr;
  r.ir = line_.ir;
  for (int i = 0; i < 5; ++i) {
    r.srn[i] = line_.srn[i];
    r.irn[i] = line_.irn[i];
  }
  na_e_ur2_rabati dlg(this);
  const procforms::Pozicija p{int(tdbn_pnab_poz->toDouble()), line_.art, textOf(tdbt_pnab_nart),
                              textOf(tdbt_pnab_jart),         line_.vp,  line_.kol};
  if (dlg.Stavka_Rabati(p, r)) {
    line_.sr = r.sr;
    line_.ir = r.ir;
    for (int i = 0; i < 5; ++i) {
      line_.srn[i] = r.srn[i];
      line_.irn[i] = r.irn[i];
    }
    showLine();
  }
  // Leaving the total rate recomputes the line when the dialog changed it.
  if (tdbn_pnab_sr->isEnabled()) tdbn_pnab_sr->setFocus();
}

void na_e_ur2::Stavka_Kalo() {
  fieldLeft(QApplication::focusWidget());
  readLine();
  shrinkage::Kalo k{tdbn_pnab_skalo->toDouble(), tdbn_pnab_kkalo->toDouble(),
                    tdbn_pnab_ikalo->toDouble()};
  na_e_ur5 dlg(this);
  const procforms::Pozicija p{int(tdbn_pnab_poz->toDouble()), line_.art, textOf(tdbt_pnab_nart),
                              textOf(tdbt_pnab_jart),         line_.vp,  line_.kol};
  if (dlg.Stavka_Kalo(p, k)) {
    tdbn_pnab_skalo->setValue(k.skalo);
    tdbn_pnab_kkalo->setValue(k.kkalo);
    tdbn_pnab_ikalo->setValue(k.ikalo);
  }
}

bool na_e_ur2::Pohrani() {
  if (QWidget* f = QApplication::focusWidget()) fieldLeft(f);
  loading_ = true;
  tdbt_pnab_art->setValue(textOf(tdbt_pnab_art).trimmed());
  tdbt_pnab_por->setValue(textOf(tdbt_pnab_por).trimmed());
  loading_ = false;
  procline::Stavka s = fields();
  const std::optional<procline::Polje> refused = procline::Pohrani_Provjera(
      doc_.header, s, artikl_, *lines_, doc_.quantities, adding_, minRuc_);
  if (refused) {
    const std::pair<procline::Polje, QWidget*> targets[] = {
        {procline::Polje::Art, tdbt_pnab_art},   {procline::Polje::Por, tdbt_pnab_por},
        {procline::Polje::Kol, tdbn_pnab_kol},   {procline::Polje::Cpn, tdbn_pnab_cpn},
        {procline::Polje::Bfc, tdbn_pnab_bfc},   {procline::Polje::Dsr, tdbn_pnab_dsr},
        {procline::Polje::Sm, tdbn_pnab_sm},     {procline::Polje::Job, tdbt_pnab_job},
        {procline::Polje::Kpd, tdbt_pnab_kpdart}};
    for (const auto& [p, w] : targets)
      if (p == *refused && w->isEnabled()) w->setFocus();
    return false;
  }
  pricechain::Stavka_Izracun(line_, ctx_, last_);
  showLine();
  s = fields();
  const procdoc::Totals delta = procline::Razlika(*lines_, s, adding_);
  if (!procline::Upisi(*lines_, s, adding_, snapshot_)) {
    app().err.Log(lines_->LastErrorNumber(), lines_->LastError(), QStringLiteral("na_e_ur2"),
                  QStringLiteral("Pohrani"), QStringLiteral("na_e_ur2"));
    return false;
  }
  written_ = delta;
  closing_ = true;
  accept();
  return true;
}

void na_e_ur2::CjenikLookUp() {
  const stockforms::Picker p = procforms::Lookup("DARTDCIJ", doc_.header.jed);
  if (!p.list) return;
  tdbt_pnab_art->setFocus();
  stockforms::Pick(p, this, tdbt_pnab_art);
}

void na_e_ur2::Stavka_Atributi() {
  rk_e_atr::Stavka_Atributi(doc_.header.jed, float(tdbn_pnab_poz->toDouble()),
                            textOf(tdbt_pnab_art).trimmed(), textOf(tdbt_pnab_nart),
                            textOf(tdbt_pnab_jart), textOf(tdbt_pnab_tart),
                            float(tdbn_pnab_kol->toDouble()), tdbt_pnab_a);
}

void na_e_ur2::Stavka_Size() {
  fieldLeft(QApplication::focusWidget());
  if (rk_e_size::Stavka_Size(doc_.header.jed, float(tdbn_pnab_poz->toDouble()),
                             textOf(tdbt_pnab_art).trimmed(), textOf(tdbt_pnab_nart),
                             textOf(tdbt_pnab_jart), textOf(tdbt_pnab_tart), tdbn_pnab_kol,
                             tdbn_pnab_v))
    fieldLeft(tdbn_pnab_kol);
  if (tdbn_pnab_kol->isEnabled()) tdbn_pnab_kol->setFocus();
}

void na_e_ur2::LookUp(QWidget* ctrl) {
  const bool priced = app().session.settings.DCFG_TRG_AUUC == 1;
  const char* id = ctrl == tdbt_pnab_art   ? (priced ? "DARTDCIJ" : "DART")
                   : ctrl == tdbt_pnab_por ? "DPOR"
                                           : "";
  const stockforms::Picker p = procforms::Lookup(id, doc_.header.jed);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void na_e_ur2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (articleKey(ctrl, KeyCode, Shift)) return;
  if (Shift == 0 && KeyCode == sy_keys::Return && ctrl == tdbt_pnab_por &&
      textOf(tdbt_pnab_por).trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void na_e_ur2::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers());
  const int code = sy_keys::KeyCode(e->key());
  if (shift == 0 && code == sy_keys::F3) return CjenikLookUp();
  if (shift == 0 && code == sy_keys::F6) {
    if (cmdb_poz_kalo->isEnabled()) return Stavka_Kalo();
    const SessionSettings& s = app().session.settings;
    if (s.DCFG_TRG_ATRIB == 1) Stavka_Atributi();
    if (s.DCFG_TRG_SIZE == 1) Stavka_Size();
    return;
  }
  SyFormDialog::keyPressEvent(e);
}
