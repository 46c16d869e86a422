#include "sales/auxdocs/forms/pr_e_pis2.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUuid>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "stock/documents/stockline.h"
#include "stock/forms/rk_e_size.h"
#include "stock/forms/stockforms.h"
#include "trade/articletexts.h"
#include "trade/tradedb.h"
#include "ui/sy_keys.h"
#include "ui/syrichtextbox.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using auxcalc::Field;

namespace {

QString textOf(const TdbText* t) {
  return t->value().toString();
}

const SessionSettings& settings() {
  return app().session.settings;
}

struct Money {
  TdbNumber* pr_e_pis2::*field;
  double auxcalc::Line::*value;
};
const Money kMoney[] = {
    {&pr_e_pis2::tdbn_ppis_nc, &auxcalc::Line::nc},
    {&pr_e_pis2::tdbn_ppis_nv, &auxcalc::Line::nv},
    {&pr_e_pis2::tdbn_ppis_pcbp, &auxcalc::Line::pcbp},
    {&pr_e_pis2::tdbn_ppis_pvbp, &auxcalc::Line::pvbp},
    {&pr_e_pis2::tdbn_ppis_ir, &auxcalc::Line::ir},
    {&pr_e_pis2::tdbn_ppis_isr, &auxcalc::Line::isr},
    {&pr_e_pis2::tdbn_ppis_cbp, &auxcalc::Line::cbp},
    {&pr_e_pis2::tdbn_ppis_vbp, &auxcalc::Line::vbp},
    {&pr_e_pis2::tdbn_ppis_ip, &auxcalc::Line::ip},
    {&pr_e_pis2::tdbn_ppis_cpn, &auxcalc::Line::cpn},
    {&pr_e_pis2::tdbn_ppis_vpn, &auxcalc::Line::vpn},
    {&pr_e_pis2::tdbn_ppis_csp, &auxcalc::Line::csp},
    {&pr_e_pis2::tdbn_ppis_vsp, &auxcalc::Line::vsp},
    {&pr_e_pis2::tdbn_ppis_pcsp, &auxcalc::Line::pcsp},
    {&pr_e_pis2::tdbn_ppis_pvsp, &auxcalc::Line::pvsp},
    {&pr_e_pis2::tdbn_ppis_impr, &auxcalc::Line::impr},
    {&pr_e_pis2::tdbn_ppis_impsr, &auxcalc::Line::impsr},
    {&pr_e_pis2::tdbn_ppis_pcbpv, &auxcalc::Line::pcbpv},
    {&pr_e_pis2::tdbn_ppis_pvbpv, &auxcalc::Line::pvbpv},
};
struct Single {
  TdbNumber* pr_e_pis2::*field;
  float auxcalc::Line::*value;
};
const Single kSingles[] = {
    {&pr_e_pis2::tdbn_ppis_kol, &auxcalc::Line::kol},
    {&pr_e_pis2::tdbn_ppis_pak, &auxcalc::Line::pak},
    {&pr_e_pis2::tdbn_ppis_part, &auxcalc::Line::part},
    {&pr_e_pis2::tdbn_ppis_sr, &auxcalc::Line::sr},
    {&pr_e_pis2::tdbn_ppis_ssr, &auxcalc::Line::ssr},
    {&pr_e_pis2::tdbn_ppis_stp, &auxcalc::Line::stp},
    {&pr_e_pis2::tdbn_ppis_smpr, &auxcalc::Line::smpr},
    {&pr_e_pis2::tdbn_ppis_smpsr, &auxcalc::Line::smpsr},
};

enum { Add, Edit, Copy };

}  // namespace

bool pr_e_pis2::Stavka_Add(const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                           auxdoc::Totals& totals) {
  return open(Add, doc, lines, components, totals);
}

bool pr_e_pis2::Stavka_Edit(const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                            auxdoc::Totals& totals) {
  return open(Edit, doc, lines, components, totals);
}

bool pr_e_pis2::Stavka_AddCopy(const auxline::Dokument& doc, Recordset& lines,
                               Recordset& components, auxdoc::Totals& totals) {
  return open(Copy, doc, lines, components, totals);
}

bool pr_e_pis2::open(int how, const auxline::Dokument& doc, Recordset& lines, Recordset& components,
                     auxdoc::Totals& totals) {
  doc_ = doc;
  if (doc_.tval == 0) doc_.tval = 1;
  cjenik_ = auxline::CjenikJedinica(doc_);
  ctx_ = auxline::Kontekst(doc_, cjenik_);
  adding_ = how != Edit;
  lines_ = &lines;
  components_ = &components;
  totals_ = &totals;
  written_ = false;
  closing_ = false;
  StavkaOcisti();
  if (how == Edit) {
    SlogUStavku();
    LagerPrikazi();
  } else if (how == Copy && lines.RecordCount() > 0 && !lines.Eof() && !lines.Bof()) {
    SlogUStavku();
    // The copy is a line of its own: its components are built anew when it is taken.
    loading_ = true;
    tdbn_ppis_poz->setValue(auxline::SljedecaPozicija(lines));
    tdbt_ppis_trid->setValue(auxline::NoviTrid(doc_, lines, components));
    loading_ = false;
    storedTrid_.clear();
  }
  setWindowTitle(how == Add    ? QStringLiteral("Dodavanje stavke...")
                 : how == Edit ? QStringLiteral("Ispravak stavke...")
                               : QStringLiteral("Dodavanje stavke kloniranjem..."));
  layoutByMethod();
  exec();
  return written_;
}

void pr_e_pis2::StavkaOcisti() {
  loading_ = true;
  for (TdbText* t : findChildren<TdbText*>()) t->setValue(QString());
  for (TdbNumber* n : findChildren<TdbNumber*>()) n->setValue(0);
  line_ = auxcalc::Line();
  line_.kol = settings().TRGKOLONDOC == 1 ? 1.f : 0.f;
  const float orab = doc_.orab ? float(*doc_.orab) : 0.f;
  line_.smpr = line_.sr = orab;
  showLine();
  rem_ = auxcalc::Remembered();
  remArt_.clear();
  artikl_ = auxline::Artikl();
  replaced_ = false;
  storedVp_.clear();
  storedTrid_.clear();
  chkb_ppis_picprint->setChecked(false);
  rtxt_picture_art_tehpod->clear();
  picture->clear();
  cmdb_lager_art_stanje->setEnabled(false);
  cmdb_lager_art_kartica->setEnabled(false);
  showPanel(sy_utrg::PanelCijena());
  if (adding_) {
    tdbn_ppis_poz->setValue(auxline::SljedecaPozicija(*lines_));
    tdbt_ppis_trid->setValue(auxline::NoviTrid(doc_, *lines_, *components_));
  }
  loading_ = false;
}

void pr_e_pis2::SlogUStavku() {
  const auxline::Stavka s = auxline::Procitaj(*lines_);
  loading_ = true;
  tdbn_ppis_poz->setValue(s.poz);
  tdbt_ppis_tart->setValue(s.vp);
  tdbt_ppis_art->setValue(s.art);
  tdbt_ppis_nart->setValue(s.nart);
  tdbt_ppis_kart->setValue(s.kart);
  tdbt_ppis_jart->setValue(s.jart);
  tdbt_ppis_por->setValue(s.por);
  for (int i = 0; i < 10; ++i) tdbn_ppis_v[i]->setValue(double(s.v[size_t(i)]));
  tdbt_ppis_picture->setValue(s.picture);
  chkb_ppis_picprint->setChecked(s.picprint);
  tdbt_ppis_trid->setValue(s.trid);
  tdbt_ppis_job->setValue(s.job);
  if (settings().DCFG_KOR == 51) tdbt_ppis_vuz_pos->setValue(s.pos);
  line_ = s.l;
  showLine();
  loading_ = false;
  SlikaPrikazi();
  remArt_ = s.art;
  storedVp_ = s.vp;
  storedTrid_ = s.trid.trimmed();
  auxcalc::Remember(line_, rem_);
  ArtiklOpcije();
}

auxline::Stavka pr_e_pis2::StavkaIzPolja() {
  readLine();
  auxline::Stavka s;
  s.poz = int(tdbn_ppis_poz->toDouble());
  s.vp = textOf(tdbt_ppis_tart).trimmed();
  s.art = textOf(tdbt_ppis_art).trimmed();
  s.nart = textOf(tdbt_ppis_nart);
  s.kart = textOf(tdbt_ppis_kart);
  s.jart = textOf(tdbt_ppis_jart);
  s.por = textOf(tdbt_ppis_por).trimmed();
  s.picture = textOf(tdbt_ppis_picture);
  s.picprint = chkb_ppis_picprint->isChecked();
  s.trid = textOf(tdbt_ppis_trid).trimmed();
  s.job = textOf(tdbt_ppis_job);
  s.pos = textOf(tdbt_ppis_vuz_pos);
  for (int i = 0; i < 10; ++i) s.v[size_t(i)] = float(tdbn_ppis_v[i]->toDouble());
  s.l = line_;
  return s;
}

void pr_e_pis2::readLine() {
  for (const Money& m : kMoney) line_.*m.value = (this->*m.field)->toDouble();
  for (const Single& m : kSingles) line_.*m.value = float((this->*m.field)->toDouble());
}

void pr_e_pis2::showLine() {
  const bool was = loading_;
  loading_ = true;
  for (const Money& m : kMoney) (this->*m.field)->setValue(line_.*m.value);
  for (const Single& m : kSingles) (this->*m.field)->setValue(double(line_.*m.value));
  loading_ = was;
}

void pr_e_pis2::sy_obracun_pis() {
  readLine();
  ctx_.panelCbp = tdbn_lager_cbp_iznos->toDouble();
  ctx_.panelStp = float(tdbn_lager_stp_stopa->toDouble());
  ctx_.panelCsp = tdbn_lager_csp_iznos->toDouble();
  auxcalc::Izracun(line_, rem_, ctx_);
  showLine();
}

void pr_e_pis2::taxChanged() {
  if (loading_) return;
  tdbn_ppis_stp->setValue(stockline::StopaPoreza(textOf(tdbt_ppis_por)));
  sy_obracun_pis();
}

void pr_e_pis2::marginShown() {
  const double nc = tdbn_lager_znc_iznos->toDouble();
  tdbn_work_osm->setValue(nc == 0 ? 0 : Round((tdbn_ppis_cbp->toDouble() - nc) * 100 / nc, 2));
}

void pr_e_pis2::ArtiklOpcije() {
  const SessionSettings& s = settings();
  auxline::Artikl a;
  const auxline::Unos u = auxline::Artikl_Ucitaj(textOf(tdbt_ppis_art), &a);
  const bool found = u == auxline::Unos::Nadjen || u == auxline::Unos::VrstaNedozvoljena;
  artikl_ = found ? a : auxline::Artikl();
  const bool sizes = found && a.vspi && s.DCFG_TRG_SIZE == 1;
  cmdb_poz_size->setVisible(sizes);
  cmdb_poz_size->setEnabled(sizes);
  const bool pak = found && a.pak != 0 &&
                   (s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1 || s.DCFG_KOR == 57);
  tdbn_ppis_pak->setVisible(pak);
  tdbn_ppis_pak->setEnabled(pak);
  const bool was = loading_;
  loading_ = true;
  if (!pak) {
    tdbn_ppis_pak->setValue(1);
    line_.pak = 1;
  }
  tdbn_dart_zpna->setValue(found && a.zpna ? 1 : 0);
  loading_ = was;
}

bool pr_e_pis2::ArtiklUcitaj() {
  const QString typed = textOf(tdbt_ppis_art).trimmed();
  if (typed == remArt_.trimmed() && !typed.isEmpty()) return true;
  replaced_ = !remArt_.trimmed().isEmpty();
  loading_ = true;
  for (TdbText* t : {tdbt_ppis_nart, tdbt_ppis_kart, tdbt_ppis_jart, tdbt_ppis_tart, tdbt_ppis_por,
                     tdbt_dart_gru, tdbt_dart_sn, tdbt_ppis_vuz_pos})
    t->setValue(QString());
  tdbn_ppis_part->setValue(0);
  tdbn_dart_zpna->setValue(0);
  loading_ = false;
  if (typed.isEmpty()) return false;
  auxline::Artikl a;
  const auxline::Unos u = auxline::Artikl_Ucitaj(typed, &a);
  if (u == auxline::Unos::NemaArtikla) {
    QApplication::beep();
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos šifre artikla."));
    tdbt_ppis_art->setFocus();
    return false;
  }
  if (u == auxline::Unos::VrstaNedozvoljena) {
    codelookup::warn(QStringLiteral("Vrsta artikla ") + a.tip +
                     QStringLiteral(" nije dozvoljena?"));
    remArt_.clear();
    tdbt_ppis_art->setValue(QString());
    tdbt_ppis_art->setFocus();
    return false;
  }
  const SessionSettings& s = settings();
  const bool english =
      s.DCFG_KOR == 51 && doc_.jezik.trimmed().toUpper().startsWith(QLatin1String("ENG"));
  loading_ = true;
  if (a.sif != typed) {
    tdbt_ppis_art->setValue(a.sif);
    tdbt_ppis_art->selectAll();
  }
  tdbt_ppis_nart->setValue(auxline::NazivArtikla(a, english));
  tdbt_ppis_kart->setValue(a.kat);
  QString jm = a.jm;
  if (english) {
    DbConnection* c = tradedb::connection();
    QVector<QVariant> row;
    if (c &&
        tradedb::firstRow(*c, QStringLiteral("DJMJ_SEU"), QStringLiteral("DJMJ"),
                          QStringLiteral("DJMJ_SIF = ?"), {tradedb::key(a.jm, 4)},
                          &row) == tradedb::Found::Row &&
        !tradedb::text(row[0]).trimmed().isEmpty())
      jm = tradedb::text(row[0]).trimmed();
  }
  tdbt_ppis_jart->setValue(jm);
  tdbn_ppis_part->setValue(a.pak);
  tdbt_ppis_tart->setValue(a.tip);
  tdbt_ppis_por->setValue(a.por);
  tdbn_ppis_stp->setValue(stockline::StopaPoreza(a.por));
  tdbt_dart_gru->setValue(a.gru);
  tdbt_dart_sn->setValue(a.sn);
  if (s.DCFG_KOR == 51) tdbt_ppis_vuz_pos->setValue(a.edt1);
  loading_ = false;
  // Its change clears the discount rates of an article that forbids them.
  tdbn_dart_zpna->setValue(a.zpna ? 1 : 0);
  remArt_ = a.sif;
  ArtiklOpcije();
  if (tdbn_ppis_pak->isEnabled()) tdbn_ppis_pak->setFocus();
  tdbt_ppis_picture->setValue(s.DCFG_TRG_UPICTURE == 1 ? a.picture : QString());
  LagerCijeneArtikla();
  return true;
}

sy_utrg::UlazCijena pr_e_pis2::priceInput() const {
  sy_utrg::UlazCijena in;
  in.sustav = doc_.rsustav;
  in.par = doc_.par;
  in.pri = doc_.pri;
  in.jed = cjenik_.jed;
  in.isp = cjenik_.isp;
  in.broj = doc_.rbr;
  in.art = textOf(tdbt_ppis_art).trimmed();
  in.gru = artikl_.gru;
  in.sn = artikl_.sn;
  in.tip = textOf(tdbt_ppis_tart).trimmed();
  in.dat = doc_.dat;
  in.rgru = doc_.rgru;
  in.prosjekPcbp = doc_.risppcbp;
  in.foreign = auxline::ValutaPrikazana(doc_.oval);
  in.euroYear = ctx_.euroYear;
  in.rate = ctx_.rate;
  return in;
}

void pr_e_pis2::showPanel(const sy_utrg::PanelCijena& p) {
  tdbt_lager_art_sifra->setValue(p.text);
  const std::pair<TdbNumber*, double> values[] = {
      {tdbn_lager_kol_iznos, p.zal},         {tdbn_lager_ruc_stopa, double(p.ruc)},
      {tdbn_lager_dsr_stopa, double(p.dsr)}, {tdbn_lager_webmsr_stopa, double(p.webmsr)},
      {tdbn_lager_znc_iznos, p.znc},         {tdbn_lager_cbp_iznos, p.cbp},
      {tdbn_lager_stp_stopa, double(p.stp)}, {tdbn_lager_csp_iznos, p.csp}};
  // A partner's own price shows green, the price list black.
  const QColor partner(0, 200, 100);
  for (const auto& [box, v] : values) {
    box->setValue(v);
    QPalette pal = box->palette();
    const bool green = p.partner && !(box == tdbn_lager_kol_iznos && p.stockFromList);
    pal.setColor(QPalette::Text, green ? partner : QColor(Qt::black));
    box->setPalette(pal);
  }
  cmdb_lager_art_stanje->setEnabled(p.filled);
  cmdb_lager_art_kartica->setEnabled(p.filled);
}

void pr_e_pis2::LagerCijeneArtikla() {
  const QString art = textOf(tdbt_ppis_art).trimmed();
  showPanel(sy_utrg::PanelCijena());
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  rtxt_picture_art_tehpod->clear();
  if (c && tradedb::firstRow(*c, QStringLiteral("DART_WEBTXT"), QStringLiteral("DART"),
                             QStringLiteral("DART_SIF = ?"), {tradedb::key(art, 25)},
                             &row) == tradedb::Found::Row)
    rtxt_picture_art_tehpod->setTextRTF(tradedb::text(row[0]));
  const sy_utrg::CijeneArtikla p = sy_utrg::CijeneArtikla_Ucitaj(priceInput());
  using Ishod = sy_utrg::CijeneArtikla::Ishod;
  const auto refuse = [this] {
    remArt_.clear();
    loading_ = true;
    tdbt_ppis_art->setValue(QString());
    loading_ = false;
    tdbt_ppis_art->setFocus();
  };
  switch (p.ishod) {
    case Ishod::Greska:
      // Nothing of the prices is taken, so no half-priced line goes on unnoticed.
      app().err.Log(0, p.error, QStringLiteral("pr_e_pis2"), QStringLiteral("LagerCijeneArtikla"),
                    QStringLiteral("pr_e_pis2"), false);
      codelookup::warn(QStringLiteral("Cijene artikla nisu učitane:\r\n") + p.error);
      return;
    case Ishod::NemaCijene:
      return refuse();
    case Ishod::NijeZaPrimatelja:
      codelookup::warn(QStringLiteral("Artikl nije definiran za unešenog primatelja."));
      return refuse();
    case Ishod::Ok:
      break;
  }
  readLine();
  loading_ = true;
  if (!p.por.trimmed().isEmpty()) {
    tdbt_ppis_por->setValue(p.por.trimmed());
    line_.stp = float(stockline::StopaPoreza(p.por));
  }
  if (p.priced) {
    line_.nc = p.nc;
    line_.pcsp = p.pcsp;
    line_.csp = p.csp;
    line_.pcbp = p.pcbp;
    line_.cbp = p.cbp;
    line_.cpn = p.cpn;
  }
  if (p.fromComponents) {
    line_.nc = p.nc;
    line_.pcbp = p.pcbp;
  }
  if (p.sr) line_.sr = float(*p.sr);
  if (p.ssr) line_.ssr = float(*p.ssr);
  if (tdbn_dart_zpna->toDouble() == 1) line_.sr = line_.ssr = 0;
  // The currency price follows the price before discounts; the value, the one the line holds.
  if (ctx_.currencyShown && ctx_.rate != 0) {
    line_.pcbpv = Round(auxcalc::ForeignValue(line_.pcbp, ctx_), 2);
    line_.pvbpv = Round(auxcalc::ForeignValue(line_.pvbp, ctx_), 2);
  } else {
    line_.pcbpv = line_.pvbpv = 0;
  }
  showLine();
  showPanel(p.panel);
  loading_ = false;
  // A composite line whose article was replaced takes a new id; its old components go when
  // it is taken.
  if (!adding_ && replaced_ && storedVp_.toUpper() == QLatin1String("S")) {
    loading_ = true;
    tdbt_ppis_trid->setValue(QString());
    loading_ = false;
  }
  sy_obracun_pis();
  marginShown();
}

void pr_e_pis2::LagerPrikazi() {
  const sy_utrg::CijeneArtikla p = sy_utrg::PanelArtikla_Ucitaj(priceInput());
  if (p.ishod == sy_utrg::CijeneArtikla::Ishod::Greska)
    app().err.Log(0, p.error, QStringLiteral("pr_e_pis2"), QStringLiteral("LagerPrikazi"),
                  QStringLiteral("pr_e_pis2"), false);
  showPanel(p.panel);
  marginShown();
}

void pr_e_pis2::fieldLeft(QObject* w) {
  if (loading_ || closing_ || !isVisible()) return;
  if (w == tdbt_ppis_art) {
    if (!textOf(tdbt_ppis_art).trimmed().isEmpty()) ArtiklUcitaj();
    return;
  }
  if (w == tdbt_ppis_por) {
    const QString code = textOf(tdbt_ppis_por).trimmed();
    if (!code.isEmpty() && tdbt_ppis_por->isEnabled() && !sy_util::CheckSifGrupaPoreza(code))
      tdbt_ppis_por->setFocus();
    return;
  }
  const std::pair<TdbNumber*, Field> rules[] = {
      {tdbn_ppis_kol, Field::Kol},     {tdbn_ppis_pak, Field::Pak},
      {tdbn_ppis_pcbp, Field::Pcbp},   {tdbn_ppis_pvbp, Field::Pvbp},
      {tdbn_ppis_pcbpv, Field::Pcbpv}, {tdbn_ppis_pvbpv, Field::Pvbpv},
      {tdbn_ppis_pcsp, Field::Pcsp},   {tdbn_ppis_sr, Field::Sr},
      {tdbn_ppis_ssr, Field::Ssr},     {tdbn_ppis_smpr, Field::Smpr},
      {tdbn_ppis_smpsr, Field::Smpsr}, {tdbn_ppis_ir, Field::Ir},
      {tdbn_ppis_cbp, Field::Cbp},     {tdbn_ppis_csp, Field::Csp}};
  for (const auto& [box, f] : rules) {
    if (box != w) continue;
    readLine();
    ctx_.panelCbp = tdbn_lager_cbp_iznos->toDouble();
    ctx_.panelStp = float(tdbn_lager_stp_stopa->toDouble());
    ctx_.panelCsp = tdbn_lager_csp_iznos->toDouble();
    if (auxcalc::FieldLeft(line_, rem_, ctx_, f)) showLine();
    return;
  }
}

bool pr_e_pis2::Pohrani() {
  if (QWidget* f = QApplication::focusWidget()) fieldLeft(f);
  sy_obracun_pis();
  auxline::Stavka s = StavkaIzPolja();
  const auxline::Panel panel{float(tdbn_lager_ruc_stopa->toDouble()),
                             float(tdbn_lager_dsr_stopa->toDouble()),
                             tdbn_lager_znc_iznos->toDouble()};
  const auto refused = auxline::Pohrani_Provjera(doc_, cjenik_, s, panel, artikl_.vspi,
                                                 tdbn_dart_zpna->toDouble() == 1, *lines_, adding_);
  if (refused) {
    const std::pair<auxline::Polje, QWidget*> targets[] = {{auxline::Polje::Art, tdbt_ppis_art},
                                                           {auxline::Polje::Por, tdbt_ppis_por},
                                                           {auxline::Polje::Kol, tdbn_ppis_kol},
                                                           {auxline::Polje::Sr, tdbn_ppis_sr},
                                                           {auxline::Polje::Ssr, tdbn_ppis_ssr}};
    for (const auto& [p, w] : targets)
      if (p == *refused && w->isEnabled()) w->setFocus();
    return false;
  }
  // A composite article replaced on an edited line: the old components go with its old id.
  if (!adding_ && s.trid.isEmpty() && !storedTrid_.isEmpty())
    auxline::ObrisiSastavnice(*components_, storedTrid_);
  QString error;
  if (!auxline::Prihvati(doc_, cjenik_, s, adding_, *lines_, *components_, *totals_, &error)) {
    app().err.Log(lines_->LastErrorNumber(), error, QStringLiteral("pr_e_pis2"),
                  QStringLiteral("cmdStavkaUredu"), QStringLiteral("pr_e_pis2"));
    return false;
  }
  written_ = true;
  closing_ = true;
  accept();
  return true;
}

void pr_e_pis2::CjenikLookUp() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  stockforms::Picker p;
  if (doc_.rsustav == 3 || doc_.rsustav == 7) {
    // The partner's own price list; system 7 keeps the group's under the code "7".
    p.id = QStringLiteral("DCZPDART");
    p.field = QStringLiteral("DCZP_ART");
    auto list = std::make_unique<Recordset>();
    DbConnection* c = tradedb::connection();
    if (c && list->Open(QStringLiteral("SELECT * FROM DCZP LEFT JOIN DART ON DCZP_ART = DART_SIF "
                                       "WHERE DCZP_PAR = ? ORDER BY DCZP_ART"),
                        *c, {tradedb::key(doc_.rsustav == 7 ? QStringLiteral("7") : doc_.par, 10)}))
      p.list = std::move(list);
  } else {
    p = stockforms::LinePicker("DARTDCIJ", cjenik_.jed, doc_.par);
  }
  QApplication::restoreOverrideCursor();
  if (!p.list) return;
  if (tdbt_ppis_art->isEnabled()) tdbt_ppis_art->setFocus();
  stockforms::Pick(p, this, tdbt_ppis_art);
}

void pr_e_pis2::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_ppis_art && settings().DCFG_TRG_AUUC == 1) return CjenikLookUp();
  const char* id = ctrl == tdbt_ppis_art ? "DART" : ctrl == tdbt_ppis_por ? "DPOR" : nullptr;
  if (!id) return;
  const stockforms::Picker p = stockforms::LinePicker(id, cjenik_.jed, doc_.par);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void pr_e_pis2::Stavka_Size() {
  rk_e_size::Stavka_Size(cjenik_.jed, float(tdbn_ppis_poz->toDouble()),
                         textOf(tdbt_ppis_art).trimmed(), textOf(tdbt_ppis_nart),
                         textOf(tdbt_ppis_jart), textOf(tdbt_ppis_tart), tdbn_ppis_kol,
                         tdbn_ppis_v);
  if (tdbn_ppis_kol->isEnabled()) tdbn_ppis_kol->setFocus();
}

void pr_e_pis2::SlikaPrikazi() {
  picture->clear();
  const QString art = textOf(tdbt_ppis_art).trimmed();
  if (art.isEmpty()) return;
  const QString file = sy_utrg::ArtiklSlika_UDatoteku(
      art, 0, QStringLiteral("DIMG-%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128)));
  QPixmap image;
  if (!file.isEmpty() && image.load(file)) {
    picture->setPixmap(image.scaled(picture->size(), Qt::KeepAspectRatio));
  } else {
    const QString none =
        QDir(app().systemDir).filePath(QStringLiteral("SYSTEM/FORMS/Nostrel-NoImage.jpg"));
    if (QFileInfo::exists(none) && image.load(none))
      picture->setPixmap(image.scaled(picture->size(), Qt::KeepAspectRatio));
  }
  if (!file.isEmpty()) QFile::remove(file);
}

void pr_e_pis2::SlikaOtvori() {
  const QString art = textOf(tdbt_ppis_art).trimmed();
  if (art.isEmpty()) return;
  // A file of its own in the user's folder, opened by the desktop's viewer: no command line.
  const QString file = sy_utrg::ArtiklSlika_UDatoteku(
      art, 0, QStringLiteral("DIMG-%1.jpg").arg(QUuid::createUuid().toString(QUuid::Id128)));
  if (!file.isEmpty() && QFileInfo::exists(file))
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

bool pr_e_pis2::eventFilter(QObject* watched, QEvent* e) {
  if (watched == picture && e->type() == QEvent::MouseButtonDblClick) {
    SlikaOtvori();
    return true;
  }
  return DocLineForm::eventFilter(watched, e);
}

void pr_e_pis2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (articleKey(ctrl, KeyCode, Shift)) return;
  if (Shift == 0 && KeyCode == sy_keys::Return) {
    if (ctrl == tdbt_ppis_por && textOf(tdbt_ppis_por).trimmed().isEmpty()) {
      LookUp(ctrl);
      KeyCode = 0;
      return;
    }
    if (ctrl == tdbn_ppis_kol && settings().DCFG_TRG_SIZE == 1 && tdbn_ppis_kol->toDouble() == 0) {
      Stavka_Size();
      KeyCode = 0;
      return;
    }
  }
  // F1 copies the allowed discount of the panel; leaving the field computes the line.
  if (Shift == 0 && KeyCode == sy_keys::F1 && (ctrl == tdbn_ppis_sr || ctrl == tdbn_ppis_smpr)) {
    static_cast<TdbNumber*>(ctrl)->setValue(tdbn_lager_dsr_stopa->toDouble());
    KeyCode = 0;
    return;
  }
  DocLineForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

void pr_e_pis2::keyPressEvent(QKeyEvent* e) {
  const int shift = sy_keys::ShiftState(e->modifiers());
  const int code = sy_keys::KeyCode(e->key());
  if (shift == 0 && code == sy_keys::F3) return CjenikLookUp();
  if (shift == 0 && code == sy_keys::F6) return Stavka_Size();
  DocLineForm::keyPressEvent(e);
}
