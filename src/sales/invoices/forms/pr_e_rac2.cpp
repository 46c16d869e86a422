#include "sales/invoices/forms/pr_e_rac2.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "sales/invoices/invoicedocument.h"
#include "sales/invoices/invoicelines.h"
#include "stock/documents/stockline.h"
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_size.h"
#include "stock/forms/stockforms.h"
#include "trade/linechecks.h"
#include "trade/plantprotection.h"
#include "trade/pricequeries.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using salesline::Field;
using tradedb::key;
using tradedb::num;
using tradedb::text;

namespace {

QString textOf(const TdbText* t) {
  return t->value().toString();
}

bool goods(const QString& tip) {
  const QString t = tip.trimmed();
  return t == QLatin1String("R") || t == QLatin1String("M") || t == QLatin1String("G") ||
         t == QLatin1String("A");
}

// The number fields of the chain and the line's values they show.
struct Binding {
  TdbNumber* pr_e_rac2::*field;
  double salesline::Line::*value;
  std::optional<Field> rule;
};
const Binding kBindings[] = {
    {&pr_e_rac2::tdbn_ppro_kol, &salesline::Line::kol, Field::Kol},
    {&pr_e_rac2::tdbn_ppro_pak, &salesline::Line::pak, Field::Pak},
    {&pr_e_rac2::tdbn_ppro_part, &salesline::Line::part, Field::Part},
    {&pr_e_rac2::tdbn_ppro_stp, &salesline::Line::stp, Field::Stp},
    {&pr_e_rac2::tdbn_ppro_nc, &salesline::Line::nc, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_nv, &salesline::Line::nv, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_pcbp, &salesline::Line::pcbp, Field::Pcbp},
    {&pr_e_rac2::tdbn_ppro_pvbp, &salesline::Line::pvbp, Field::Pvbp},
    {&pr_e_rac2::tdbn_ppro_pcbpv, &salesline::Line::pcbpv, Field::Pcbpv},
    {&pr_e_rac2::tdbn_ppro_pvbpv, &salesline::Line::pvbpv, Field::Pvbpv},
    {&pr_e_rac2::tdbn_ppro_sr, &salesline::Line::sr, Field::Sr},
    {&pr_e_rac2::tdbn_ppro_ir, &salesline::Line::ir, Field::Ir},
    {&pr_e_rac2::tdbn_ppro_cr, &salesline::Line::cr, Field::Cr},
    {&pr_e_rac2::tdbn_ppro_ssr, &salesline::Line::ssr, Field::Ssr},
    {&pr_e_rac2::tdbn_ppro_isr, &salesline::Line::isr, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_cbp, &salesline::Line::cbp, Field::Cbp},
    {&pr_e_rac2::tdbn_ppro_vbp, &salesline::Line::vbp, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_ip, &salesline::Line::ip, Field::Ip},
    {&pr_e_rac2::tdbn_ppro_cpn, &salesline::Line::cpn, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_vpn, &salesline::Line::vpn, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_csp, &salesline::Line::csp, Field::Csp},
    {&pr_e_rac2::tdbn_ppro_vsp, &salesline::Line::vsp, std::nullopt},
    {&pr_e_rac2::tdbn_ppro_pcsp, &salesline::Line::pcsp, Field::Pcsp},
    {&pr_e_rac2::tdbn_ppro_pvsp, &salesline::Line::pvsp, Field::Pvsp},
    {&pr_e_rac2::tdbn_ppro_smpr, &salesline::Line::smpr, Field::Smpr},
    {&pr_e_rac2::tdbn_ppro_impr, &salesline::Line::impr, Field::Impr},
    {&pr_e_rac2::tdbn_ppro_mcpn, &salesline::Line::mcpn, Field::Mcpn},
    {&pr_e_rac2::tdbn_ppro_mvpn, &salesline::Line::mvpn, std::nullopt},
};

// The number columns of a line and the fields they are written from and loaded into.
struct Column {
  const char* name;
  TdbNumber* pr_e_rac2::*field;
};
const Column kColumns[] = {
    {"PPRO_POZ", &pr_e_rac2::tdbn_ppro_poz},     {"PPRO_PART", &pr_e_rac2::tdbn_ppro_part},
    {"PPRO_STP", &pr_e_rac2::tdbn_ppro_stp},     {"PPRO_PAK", &pr_e_rac2::tdbn_ppro_pak},
    {"PPRO_KOL", &pr_e_rac2::tdbn_ppro_kol},     {"PPRO_NC", &pr_e_rac2::tdbn_ppro_nc},
    {"PPRO_NV", &pr_e_rac2::tdbn_ppro_nv},       {"PPRO_PCBP", &pr_e_rac2::tdbn_ppro_pcbp},
    {"PPRO_PVBP", &pr_e_rac2::tdbn_ppro_pvbp},   {"PPRO_PCBPV", &pr_e_rac2::tdbn_ppro_pcbpv},
    {"PPRO_PVBPV", &pr_e_rac2::tdbn_ppro_pvbpv}, {"PPRO_SR", &pr_e_rac2::tdbn_ppro_sr},
    {"PPRO_IR", &pr_e_rac2::tdbn_ppro_ir},       {"PPRO_SSR", &pr_e_rac2::tdbn_ppro_ssr},
    {"PPRO_ISR", &pr_e_rac2::tdbn_ppro_isr},     {"PPRO_CBP", &pr_e_rac2::tdbn_ppro_cbp},
    {"PPRO_VBP", &pr_e_rac2::tdbn_ppro_vbp},     {"PPRO_IP", &pr_e_rac2::tdbn_ppro_ip},
    {"PPRO_CPN", &pr_e_rac2::tdbn_ppro_cpn},     {"PPRO_VPN", &pr_e_rac2::tdbn_ppro_vpn},
    {"PPRO_CSP", &pr_e_rac2::tdbn_ppro_csp},     {"PPRO_VSP", &pr_e_rac2::tdbn_ppro_vsp},
};
struct TextColumn {
  const char* name;
  TdbText* pr_e_rac2::*field;
};
const TextColumn kTextColumns[] = {
    {"PPRO_VP", &pr_e_rac2::tdbt_ppro_tart},       {"PPRO_ART", &pr_e_rac2::tdbt_ppro_art},
    {"PPRO_NART", &pr_e_rac2::tdbt_ppro_nart},     {"PPRO_KART", &pr_e_rac2::tdbt_ppro_kart},
    {"PPRO_KPDART", &pr_e_rac2::tdbt_ppro_kpdart}, {"PPRO_JART", &pr_e_rac2::tdbt_ppro_jart},
    {"PPRO_POR", &pr_e_rac2::tdbt_ppro_por},       {"PPRO_ADD", &pr_e_rac2::tdbt_ppro_add},
    {"PPRO_TRID", &pr_e_rac2::tdbt_ppro_trid},     {"PPRO_JOB", &pr_e_rac2::tdbt_ppro_job},
};

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

// A column's value as its type holds it: money columns as currency, the others as numbers.
QVariant typed(Recordset& rs, const char* name, double v) {
  const RsField f = rs.Fields(QLatin1String(name));
  if (f.Type() == AdoType::Currency) return money(v);
  if (f.Type() == AdoType::Integer) return int(v);
  if (f.Type() == AdoType::Single) return float(v);
  return v;
}

}  // namespace

pr_e_rac2::pr_e_rac2(QWidget* parent) : DocLineForm(parent) {
  SetPageDownConfirms(true);
  setObjectName(QStringLiteral("pr_e_rac2"));
  buildFields();
  buildLayout();
  setArticleField(tdbt_ppro_art, tdbn_ppro_kol);
  // Each rule runs when its field's editing is finished (Enter or leaving it); the values the
  // form writes start nothing.
  for (const Binding& b : kBindings)
    if (b.rule) {
      TdbNumber* n = this->*b.field;
      connect(n, &QLineEdit::editingFinished, this, [this, n] { finished(n); });
    }
  for (TdbText* t : {tdbt_ppro_art, tdbt_ppro_por})
    connect(t, &QLineEdit::editingFinished, this, [this, t] { finished(t); });
  connect(cmdb_nart_mtxt, &QPushButton::clicked, this, [this] {
    rk_e_mtxt dlg(this);
    dlg.Isprava_Mtxt_Edit(tdbt_ppro_nart);
  });
}

std::optional<salesline::Totals> pr_e_rac2::Stavka_Add(Recordset& lines, Recordset& components,
                                                       const Zaglavlje& z) {
  return open(Nacin::Add, lines, components, z);
}

std::optional<salesline::Totals> pr_e_rac2::Stavka_Edit(Recordset& lines, Recordset& components,
                                                        const Zaglavlje& z) {
  return open(Nacin::Edit, lines, components, z);
}

std::optional<salesline::Totals> pr_e_rac2::Stavka_Shift_Edit(Recordset& lines,
                                                              Recordset& components,
                                                              const Zaglavlje& z) {
  return open(Nacin::ShiftEdit, lines, components, z);
}

std::optional<salesline::Totals> pr_e_rac2::Stavka_AddCopy(Recordset& lines, Recordset& components,
                                                           const Zaglavlje& z) {
  return open(Nacin::AddCopy, lines, components, z);
}

std::optional<salesline::Totals> pr_e_rac2::open(Nacin nacin, Recordset& lines,
                                                 Recordset& components, const Zaglavlje& z) {
  const SessionSettings& s = app().session.settings;
  nacin_ = nacin;
  lines_ = &lines;
  components_ = &components;
  z_ = z;
  if (z_.tval == 0) z_.tval = 1;
  stockJed_ = z.jed;
  stockIsp_ = z.isp;
  unitType_ = z.pjedTip;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  // A kind that books into another unit takes that unit's prices, stock and components.
  if (s.DCFG_KOR != 65 && c &&
      tradedb::firstRow(*c, QStringLiteral("RISP_APRE, RISP_IJED, RISP_IISP"),
                        QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(z.isp, 3)},
                        &row) == tradedb::Found::Row &&
      tradedb::whole(row[0]) == 1) {
    stockJed_ = text(row[1]).trimmed();
    stockIsp_ = text(row[2]).trimmed();
  }
  if (c && tradedb::firstRow(*c, QStringLiteral("PJED_TIP"), QStringLiteral("PJED"),
                             QStringLiteral("PJED_SIF = ?"), {key(stockJed_, 4)},
                             &row) == tradedb::Found::Row)
    unitType_ = tradedb::whole(row[0]);
  adding_ = nacin == Nacin::Add || nacin == Nacin::AddCopy;
  shift_ = nacin == Nacin::ShiftEdit;
  euroYear_ = sy_util::IsGodinaEur(QString::number(salesinv::Year()));
  written_.reset();
  closing_ = false;
  articleChanged_ = false;
  storedKol_.reset();
  stored_ = salesline::Totals();
  storedVp_.clear();
  storedTrid_.clear();
  Stavka_Clear();
  const bool onRow = lines.RecordCount() > 0 && !lines.Eof() && !lines.Bof();
  if (nacin == Nacin::Edit || nacin == Nacin::ShiftEdit) {
    Stavka_Ucitaj();
    PanelArtikla();
    setWindowTitle(QStringLiteral("Ispravak stavke otpremnice/računa..."));
  } else if (nacin == Nacin::AddCopy) {
    if (onRow) {
      Stavka_Ucitaj();
      // The copy is a new line: its own position and id, nothing stored to count against.
      loading_ = true;
      tdbn_ppro_poz->setValue(salesinv::SljedecaPozicija(lines));
      tdbt_ppro_trid->setValue(salesinv::NoviTrid(z_.jed, z_.isp, z_.rbr, z_.dat,
                                                  QDateTime::currentDateTime(), lines, components));
      loading_ = false;
      storedKol_.reset();
      stored_ = salesline::Totals();
      storedVp_.clear();
      storedTrid_.clear();
    }
    setWindowTitle(QStringLiteral("Dodavanje stavke kloniranjem..."));
  } else {
    setWindowTitle(QStringLiteral("Dodavanje stavke otpremnice/računa..."));
  }
  activation();
  exec();
  return written_;
}

salesline::Context pr_e_rac2::context() const {
  const SessionSettings& s = app().session.settings;
  salesline::Context ctx;
  ctx.method = z_.pjedNic.value_or(0);
  ctx.shift = shift_;
  ctx.profile = s.DCFG_KOR;
  ctx.vim = s.DCFG_TRG_VIM == 1 && unitType_ == 5;
  ctx.lagerCbp = tdbn_lager_cbp_iznos->toDouble();
  ctx.lagerStp = tdbn_lager_stp_stopa->toDouble();
  ctx.lagerCsp = tdbn_lager_csp_iznos->toDouble();
  ctx.foreign = foreign_;
  ctx.rate = z_.tval;
  ctx.euroYear = euroYear_;
  ctx.priceDecimals = s.DCFG_TRG_BRDECMJE;
  ctx.packages = s.DCFG_TRG_PAKIRANJE == 1;
  return ctx;
}

void pr_e_rac2::activation() {
  const SessionSettings& s = app().session.settings;
  const auto show = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws) {
      w->setVisible(on);
      w->setEnabled(on);
    }
  };
  const int method = z_.pjedNic.value_or(0);
  if (method == 1) {
    label_pcbp->setText(QStringLiteral("Pr.cij.bez poreza"));
    label_sr->setText(QStringLiteral("Rabat"));
    label_ssr->setText(QStringLiteral("Super rabat"));
    show({tdbn_ppro_pcsp, tdbn_ppro_pvsp, tdbn_ppro_smpr, tdbn_ppro_impr, tdbn_ppro_mcpn,
          tdbn_ppro_mvpn},
         false);
    show({tdbn_ppro_pcbp, tdbn_ppro_pvbp, tdbn_ppro_sr, tdbn_ppro_ir, tdbn_ppro_ssr, tdbn_ppro_isr},
         true);
    if (s.DCFG_KOR == 74) {
      label_sr->setText(QStringLiteral("Dovršeno"));
      for (QWidget* w : {(QWidget*)tdbn_ppro_ir, (QWidget*)label_ssr, (QWidget*)tdbn_ppro_ssr,
                         (QWidget*)tdbn_ppro_isr})
        w->hide();
    }
  } else if (method == 2) {
    label_pcbp->setText(QStringLiteral("Pr.cij.s porezom"));
    label_sr->setText(QStringLiteral("Popust"));
    label_ssr->setText(QString());
    show({tdbn_ppro_pcbp, tdbn_ppro_pvbp, tdbn_ppro_sr, tdbn_ppro_ir, tdbn_ppro_ssr, tdbn_ppro_isr},
         false);
    show({tdbn_ppro_pcsp, tdbn_ppro_pvsp, tdbn_ppro_smpr, tdbn_ppro_impr}, true);
    if (s.DCFG_TRG_VPN == 1) label_ssr->setText(QStringLiteral("Pov.nakn"));
    show({tdbn_ppro_mcpn, tdbn_ppro_mvpn}, s.DCFG_TRG_VPN == 1);
  }
  // The currency fields: a foreign currency of the invoice, in the wholesale method only.
  foreign_ = false;
  if (method == 1 && app().euro.DCFG_DRZ == 1) {
    const QString val = z_.oval.trimmed().toUpper();
    foreign_ =
        !val.isEmpty() && (euroYear_ ? val != QLatin1String("EUR")
                                     : val != QLatin1String("KN") && val != QLatin1String("HKN"));
  }
  show({label_pcbpv, tdbn_ppro_pcbpv, tdbn_ppro_pvbpv}, foreign_);
  if (foreign_)
    label_pcbpv->setText(QStringLiteral("Cij.u valuti (") + z_.oval.trimmed() + QLatin1Char(')'));
  // The tax amount is typed only in the shift mode.
  tdbn_ppro_ip->setReadOnly(!shift_);
}

void pr_e_rac2::firstActivation() {
  DocLineForm::firstActivation();
}

void pr_e_rac2::Stavka_Clear() {
  const SessionSettings& s = app().session.settings;
  loading_ = true;
  for (TdbText* t : findChildren<TdbText*>())
    if (t != tdbt_ppro_tart) t->setValue(QString());
  for (TdbNumber* n : findChildren<TdbNumber*>()) n->setValue(0);
  line_ = salesline::Line();
  line_.kol = s.TRGKOLONDOC == 1 ? 1 : 0;
  line_.smpr = line_.sr = z_.orab;
  showLine();
  last_ = salesline::Last();
  cmdb_lager_art_stanje->setEnabled(false);
  cmdb_lager_art_kartica->setEnabled(false);
  if (adding_) {
    tdbn_ppro_poz->setValue(salesinv::SljedecaPozicija(*lines_));
    tdbt_ppro_trid->setValue(salesinv::NoviTrid(
        z_.jed, z_.isp, z_.rbr, z_.dat, QDateTime::currentDateTime(), *lines_, *components_));
  }
  loading_ = false;
}

void pr_e_rac2::Stavka_Ucitaj() {
  const SessionSettings& s = app().session.settings;
  Recordset& l = *lines_;
  const auto v = [&l](const char* name) { return l.Fields(QLatin1String(name)).Value(); };
  loading_ = true;
  for (const TextColumn& c : kTextColumns) (this->*c.field)->setValue(text(v(c.name)));
  for (const Column& c : kColumns) (this->*c.field)->setValue(num(v(c.name)));
  for (int i = 0; i < 8; ++i)
    tdbt_ppro_a[i]->setValue(
        text(v(QStringLiteral("PPRO_A%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1())));
  for (int i = 0; i < 10; ++i)
    tdbn_ppro_v[i]->setValue(
        num(v(QStringLiteral("PPRO_V%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1())));
  if (s.DCFG_TRG_ADDVPS == 1) tdbt_work_vps->setValue(text(v("PPRO_A01")));
  readLine();
  line_.smpr = num(v("PPRO_MSR"));
  line_.impr = num(v("PPRO_MPVSP"));
  line_.pvsp = Round(num(v("PPRO_VSP")) + line_.impr, 4);
  line_.pcsp = line_.kol != 0 ? Round(line_.pvsp / line_.kol, 2) : 0;
  line_.mcpn = line_.cpn;
  line_.mvpn = line_.vpn;
  line_.cr = 0;
  if (s.DCFG_KOR == 62 && line_.kol != 0)
    line_.cr = z_.pjedNic.value_or(0) == 1 ? line_.ir / line_.kol : line_.impr / line_.kol;
  showLine();
  salesline::Remember(line_, last_);
  storedKol_ = num(v("PPRO_KOL"));
  stored_ = salesinv::UdjelStavke(l);
  storedVp_ = text(v("PPRO_VP")).trimmed();
  storedTrid_ = text(v("PPRO_TRID")).trimmed();
  // The article's switches of a loaded line.
  DbConnection* c = tradedb::connection();
  QVector<QVariant> a;
  if (c && tradedb::firstRow(*c, QStringLiteral("DART_GRU, DART_ZPNA, DART_SN"),
                             QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"),
                             {key(line_.art, 25)}, &a) == tradedb::Found::Row) {
    tdbt_dart_gru->setValue(text(a[0]));
    tdbn_dart_zpna->setValue(tradedb::whole(a[1]));
    tdbt_dart_sn->setValue(text(a[2]));
  }
  loading_ = false;
}

void pr_e_rac2::readLine() {
  for (const Binding& b : kBindings) line_.*b.value = (this->*b.field)->toDouble();
  line_.art = textOf(tdbt_ppro_art).trimmed();
}

void pr_e_rac2::showLine() {
  const bool was = loading_;
  loading_ = true;
  for (const Binding& b : kBindings) (this->*b.field)->setValue(line_.*b.value);
  const double znc = tdbn_lager_znc_iznos->toDouble();
  tdbn_work_osm->setValue(znc == 0 ? 0 : Round((line_.cbp - znc) * 100 / znc, 2));
  loading_ = was;
}

void pr_e_rac2::sy_obracun_rac() {
  readLine();
  salesline::Obracun(line_, context(), last_);
  showLine();
}

void pr_e_rac2::finished(QWidget* w) {
  if (loading_ || closing_ || !isVisible()) return;
  if (w == tdbt_ppro_art) {
    if (!textOf(tdbt_ppro_art).trimmed().isEmpty()) ProvjeraArtikla();
    return;
  }
  if (w == tdbt_ppro_por) {
    taxCodeChanged();
    return;
  }
  for (const Binding& b : kBindings) {
    if (this->*b.field != w || !b.rule) continue;
    readLine();
    if (salesline::FieldLeft(line_, context(), last_, *b.rule)) showLine();
    return;
  }
}

void pr_e_rac2::taxCodeChanged() {
  const double rate = stockline::StopaPoreza(textOf(tdbt_ppro_por).trimmed());
  readLine();
  if (rate == line_.stp) return;
  line_.stp = rate;
  salesline::FieldLeft(line_, context(), last_, Field::Stp);
  showLine();
}

bool pr_e_rac2::ProvjeraArtikla() {
  const SessionSettings& s = app().session.settings;
  QString code = textOf(tdbt_ppro_art).trimmed();
  if (code == last_.art.trimmed() && !code.isEmpty()) return true;
  if (!last_.art.trimmed().isEmpty()) articleChanged_ = true;
  loading_ = true;
  for (TdbText* t : {tdbt_ppro_nart, tdbt_ppro_kart, tdbt_ppro_kpdart, tdbt_ppro_jart,
                     tdbt_ppro_tart, tdbt_ppro_por, tdbt_dart_gru, tdbt_dart_sn})
    t->setValue(QString());
  tdbn_ppro_part->setValue(0);
  tdbn_dart_zpna->setValue(0);
  loading_ = false;
  if (code.isEmpty()) return false;
  DbConnection* c = tradedb::connection();
  if (!c) return false;
  QVector<QVariant> row;
  QString kpd;
  if (tradedb::firstRow(*c, QStringLiteral("DCIJ_DZSKPDID"), QStringLiteral("DCIJ"),
                        QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                        {key(stockJed_, 4), key(code, 25)}, &row) == tradedb::Found::Row)
    kpd = text(row[0]).trimmed();
  // An additional bar code names its article first.
  if (s.DCFG_TRG_ADDEAN == 1) {
    DbResult r;
    if (c->query(QStringLiteral("SELECT DEAN_ART, DEAN_EAN FROM DEAN WHERE DEAN_EAN = ? "
                                "ORDER BY DEAN_ART"),
                 {code}, r) &&
        !r.rows.isEmpty())
      code = text(r.rows[0][0]).trimmed();
  }
  // Numeric codes: 12 finds 0012.
  if (s.DCFG_TRG_TIPSIFART == 2) {
    bool number = false;
    const qlonglong n = code.toLongLong(&number);
    DbResult r;
    if (number && c->query(QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_SIF LIKE ? "
                                          "ORDER BY DART_SIF"),
                           {QStringLiteral("%") + QString::number(n)}, r))
      for (const auto& x : r.rows) {
        bool ok = false;
        if (text(x[0]).trimmed().toLongLong(&ok) == n && ok) {
          code = text(x[0]).trimmed();
          break;
        }
      }
  }
  DbResult r;
  if (!c->query(QStringLiteral("SELECT DART_SIF, DART_NAZ, DART_TXT, DART_KAT, DART_JM, DART_TIP, "
                               "DART_PAK, DART_DZSKPDID, DART_POR, DART_GRU, DART_ZPNA, DART_SN, "
                               "DART_VAPI, DART_VSPI FROM DART WHERE DART_SIF = ? OR DART_EAN = ?"),
                {key(code, 25), code}, r) ||
      r.rows.isEmpty()) {
    QApplication::beep();
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos šifre artikla."));
    tdbt_ppro_art->setFocus();
    return false;
  }
  const QVector<QVariant>& a = r.rows[0];
  const QString tip = text(a[5]).trimmed();
  loading_ = true;
  tdbt_ppro_art->setValue(text(a[0]).trimmed());
  QString naz = text(a[1]);
  if (s.TRGTXTONDOC == 1 && !text(a[2]).trimmed().isEmpty())
    naz += QStringLiteral("\r\n") + text(a[2]);
  tdbt_ppro_nart->setValue(naz);
  tdbt_ppro_kart->setValue(text(a[3]));
  tdbt_ppro_jart->setValue(text(a[4]));
  tdbn_ppro_part->setValue(num(a[6]));
  tdbt_ppro_tart->setValue(tip);
  tdbt_ppro_por->setValue(text(a[8]).trimmed());
  tdbt_dart_gru->setValue(text(a[9]));
  tdbn_dart_zpna->setValue(tradedb::whole(a[10]));
  tdbt_dart_sn->setValue(text(a[11]));
  tdbt_ppro_kpdart->setValue(kpd.isEmpty() ? text(a[7]).trimmed() : kpd);
  loading_ = false;
  static const QString allowed = QStringLiteral("RMGASUVZDC");
  if (tip.size() != 1 || !allowed.contains(tip)) {
    codelookup::warn(QStringLiteral("Vrsta artikla ") + tip + QStringLiteral(" nije dozvoljena?"));
    loading_ = true;
    tdbt_ppro_art->setValue(QString());
    loading_ = false;
    last_.art.clear();
    tdbt_ppro_art->setFocus();
    return false;
  }
  const bool attributes = tradedb::whole(a[12]) == 1 && s.DCFG_TRG_ATRIB == 1;
  const bool sizes = tradedb::whole(a[13]) == 1 && s.DCFG_TRG_SIZE == 1;
  cmdb_poz_atrib->setVisible(attributes);
  cmdb_poz_atrib->setEnabled(attributes);
  cmdb_poz_size->setVisible(sizes);
  cmdb_poz_size->setEnabled(sizes);
  const bool packages = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_TRG_KOMADI == 1;
  if (num(a[6]) != 0 && packages) {
    tdbn_ppro_pak->setVisible(true);
    tdbn_ppro_pak->setEnabled(true);
    tdbn_ppro_pak->setFocus();
  } else {
    tdbn_ppro_pak->setVisible(false);
    tdbn_ppro_pak->setEnabled(false);
    loading_ = true;
    tdbn_ppro_pak->setValue(s.DCFG_TRG_KOMADI == 1 ? 0 : 1);
    loading_ = false;
  }
  if (s.DCFG_KOR == 62) {
    const QString gru = text(a[9]).trimmed();
    const bool byUnit = gru.size() == 2 && gru >= QLatin1String("01") && gru <= QLatin1String("09");
    tdbn_ppro_cr->setVisible(byUnit);
    tdbn_ppro_cr->setEnabled(byUnit);
  }
  CijeneArtikla();
  return !textOf(tdbt_ppro_art).trimmed().isEmpty();
}

sy_utrg::UlazCijena pr_e_rac2::priceInput() const {
  sy_utrg::UlazCijena in;
  in.sustav = z_.rsustav;
  in.par = z_.par;
  in.pri = z_.pri;
  in.jed = stockJed_;
  in.isp = stockIsp_;
  in.broj = z_.rbr;
  in.art = textOf(tdbt_ppro_art).trimmed();
  in.gru = textOf(tdbt_dart_gru);
  in.sn = textOf(tdbt_dart_sn);
  in.tip = textOf(tdbt_ppro_tart).trimmed();
  in.dat = z_.dat;
  in.rgru = z_.rgru;
  in.prosjekPcbp = z_.rispPcbp == 1;
  in.foreign = foreign_;
  in.euroYear = euroYear_;
  in.rate = z_.tval;
  return in;
}

void pr_e_rac2::showPanel(const sy_utrg::CijeneArtikla& p) {
  const SessionSettings& s = app().session.settings;
  const QString art = textOf(tdbt_ppro_art).trimmed();
  const QString tip = textOf(tdbt_ppro_tart).trimmed();
  double zal = p.panel.zal;
  // The general list's stock is what is left after the article's other lines.
  if (p.panel.filled && !p.partnerPrice && s.DCFG_TRG_NEGZAL != 2 && goods(tip)) {
    double others = 0;
    for (const salesinv::Potreba& q : salesinv::PotrebeZaZalihu(tip, art, 0, *lines_, storedKol_))
      others = q.kol;
    zal = sy_utrg::ZalihaArtikla(stockJed_, stockIsp_, z_.rbr, art) - others;
  }
  loading_ = true;
  tdbt_lager_art_sifra->setValue(p.panel.text);
  tdbn_lager_kol_iznos->setValue(zal);
  tdbn_lager_ruc_stopa->setValue(double(p.panel.ruc));
  tdbn_lager_dsr_stopa->setValue(double(p.panel.dsr));
  tdbn_lager_webmsr_stopa->setValue(double(p.panel.webmsr));
  tdbn_lager_znc_iznos->setValue(p.panel.znc);
  tdbn_lager_cbp_iznos->setValue(p.panel.cbp);
  tdbn_lager_stp_stopa->setValue(double(p.panel.stp));
  tdbn_lager_csp_iznos->setValue(p.panel.csp);
  loading_ = false;
  cmdb_lager_art_stanje->setEnabled(p.panel.filled);
  cmdb_lager_art_kartica->setEnabled(p.panel.filled);
}

void pr_e_rac2::CijeneArtikla() {
  readLine();
  showPanel(sy_utrg::CijeneArtikla());
  const sy_utrg::CijeneArtikla p = sy_utrg::CijeneArtikla_Ucitaj(priceInput());
  using Ishod = sy_utrg::CijeneArtikla::Ishod;
  const auto clearArticle = [this] {
    loading_ = true;
    tdbt_ppro_art->setValue(QString());
    loading_ = false;
    last_.art.clear();
  };
  switch (p.ishod) {
    case Ishod::Greska:
      // Nothing of the prices is taken, so no half-priced line goes on unnoticed.
      app().err.Log(0, p.error, QStringLiteral("pr_e_rac2"), QStringLiteral("CijeneArtikla"),
                    QStringLiteral("pr_e_rac2"), false);
      codelookup::warn(QStringLiteral("Cijene artikla nisu učitane:\r\n") + p.error);
      last_.art = line_.art;  // said once, not again when the code is left
      return;
    case Ishod::NemaCijene:
      clearArticle();
      tdbt_ppro_art->setFocus();
      return;
    case Ishod::NijeZaPrimatelja:
      clearArticle();
      codelookup::warn(QStringLiteral("Artikl nije definiran za unešenog primatelja."));
      tdbt_ppro_art->setFocus();
      return;
    case Ishod::Ok:
      break;
  }
  if (!p.por.isEmpty()) {
    loading_ = true;
    tdbt_ppro_por->setValue(p.por);
    loading_ = false;
  }
  line_.stp = stockline::StopaPoreza(textOf(tdbt_ppro_por).trimmed());
  if (p.priced) {
    line_.nc = p.nc;
    line_.pcsp = line_.csp = p.csp;
    line_.mcpn = line_.cpn = p.cpn;
    line_.pcbp = p.pcbp;
    line_.cbp = p.cbp;
    if (p.pcbpv != 0) line_.pcbpv = p.pcbpv;
  }
  if (p.fromComponents) {
    line_.nc = p.nc;
    line_.pcbp = p.pcbp;
  }
  if (p.sr) line_.sr = *p.sr;
  if (p.ssr) line_.ssr = *p.ssr;
  showPanel(p);
  // Another article on a stored composite line: its components go, it gets new ones at OK.
  if (articleChanged_ && storedVp_ == QLatin1String("S")) {
    loading_ = true;
    tdbt_ppro_trid->setValue(QString());
    loading_ = false;
    salesinv::ObrisiSastavnice(*components_, storedTrid_);
  }
  if (foreign_ && z_.tval != 0) {
    line_.pcbpv = Round(euroYear_ ? line_.pcbp * z_.tval : line_.pcbp / z_.tval, 2);
    line_.pvbpv = Round(euroYear_ ? line_.pvbp * z_.tval : line_.pvbp / z_.tval, 2);
  } else {
    line_.pcbpv = line_.pvbpv = 0;
  }
  // Reverse charge and EU supplies: the exempt tax code on a new line.
  if (adding_ && (z_.pdvObr == 1 || z_.pdvObr == 3 || z_.pdvObr == 4) && line_.stp != 0) {
    DbConnection* c = tradedb::connection();
    QVector<QVariant> row;
    if (c && tradedb::firstRow(*c, QStringLiteral("DPOR_SIF"), QStringLiteral("DPOR"),
                               QStringLiteral("DPOR_VOSL = 1 AND DPOR_AKT = 0"), {},
                               &row) == tradedb::Found::Row) {
      loading_ = true;
      tdbt_ppro_por->setValue(text(row[0]).trimmed());
      loading_ = false;
      line_.stp = 0;
      line_.csp = line_.cbp + line_.cpn;
      line_.vsp = line_.vbp + line_.vpn;
    }
  }
  showLine();
  sy_obracun_rac();
}

void pr_e_rac2::PanelArtikla() {
  if (textOf(tdbt_ppro_art).trimmed().isEmpty()) return;
  const sy_utrg::CijeneArtikla p = sy_utrg::PanelArtikla_Ucitaj(priceInput());
  if (p.ishod == sy_utrg::CijeneArtikla::Ishod::Greska)
    app().err.Log(0, p.error, QStringLiteral("pr_e_rac2"), QStringLiteral("PanelArtikla"),
                  QStringLiteral("pr_e_rac2"), false);
  showPanel(p);
  showLine();
}

bool pr_e_rac2::provjere() {
  const SessionSettings& s = app().session.settings;
  const auto focus = [](QWidget* w) {
    if (w->isEnabled() && w->isVisible()) w->setFocus();
    return false;
  };
  const QString art = textOf(tdbt_ppro_art).trimmed();
  const QString tip = textOf(tdbt_ppro_tart).trimmed();
  QString error;
  switch (sy_utrg::UCjenikuPartnera(priceInput(), &error)) {
    case sy_utrg::CijeneArtikla::Ishod::Ok:
      break;
    case sy_utrg::CijeneArtikla::Ishod::Greska:
      app().err.Log(0, error, QStringLiteral("pr_e_rac2"), QStringLiteral("provjere"),
                    QStringLiteral("pr_e_rac2"), false);
      codelookup::warn(QStringLiteral("Cijene artikla nisu učitane:\r\n") + error);
      return focus(tdbt_ppro_art);
    default:
      codelookup::warn(QStringLiteral("Artikl ne postoji u cjeniku za partnera."));
      return focus(tdbt_ppro_art);
  }
  if (!sy_util::CheckSifArtikl(art, -1)) return focus(tdbt_ppro_art);
  if (tip.isEmpty()) return focus(tdbt_ppro_art);
  const QString kpd = textOf(tdbt_ppro_kpdart).trimmed();
  if (salesinv::Year() >= 2026) {
    const QString doc = z_.ozntipdok.left(3);
    if ((z_.rispFistip == 0 || z_.rispFistip == 2) && doc != QLatin1String("381") &&
        doc != QLatin1String("383") && tip != QLatin1String("Z") &&
        !sy_util::CheckSifKpd(kpd, 1, art))
      return focus(tdbt_ppro_kpdart);
  } else if (!kpd.isEmpty() && !sy_util::CheckSifKpd(kpd, 0, art)) {
    return focus(tdbt_ppro_kpdart);
  }
  const QString por = textOf(tdbt_ppro_por).trimmed();
  if (!sy_util::CheckSifGrupaPoreza(por) || !sy_util::CheckGrupaPorezaStope(por, line_.stp, z_.dat))
    return focus(tdbt_ppro_por);
  DbConnection* c = tradedb::connection();
  QVector<QVariant> a;
  const bool dart =
      c && tradedb::firstRow(*c,
                             QStringLiteral("DART_VSPI, DART_VAPI, DART_EDT1, DART_EDT2, "
                                            "DART_EDT3, DART_EDT4, DART_EDT5, DART_EDT6, "
                                            "DART_EDT7, DART_EDT8"),
                             QStringLiteral("DART"), QStringLiteral("DART_SIF = ?"), {key(art, 25)},
                             &a) == tradedb::Found::Row;
  if (s.DCFG_TRG_SIZE == 1 && dart && tradedb::whole(a[0]) == 1) {
    double sum = 0;
    for (TdbNumber* n : tdbn_ppro_v) sum = Round(sum + n->toDouble(), 3);
    if (sum != Round(line_.kol, 3)) {
      codelookup::warn(QStringLiteral("Obvezan je ispravan unos količina po veličinama."));
      return focus(tdbn_ppro_kol);
    }
  }
  if (s.DCFG_TRG_ATRIB == 1 && dart && tradedb::whole(a[1]) == 1) {
    const QString names[8] = {s.DCFG_TRG_A01, s.DCFG_TRG_A02, s.DCFG_TRG_A03, s.DCFG_TRG_A04,
                              s.DCFG_TRG_A05, s.DCFG_TRG_A06, s.DCFG_TRG_A07, s.DCFG_TRG_A08};
    for (int i = 0; i < 8; ++i)
      if (!names[i].trimmed().isEmpty() && !text(a[2 + i]).trimmed().isEmpty() &&
          textOf(tdbt_ppro_a[i]).trimmed().isEmpty()) {
        codelookup::warn(QStringLiteral("Obvezan je ispravan unos ") + names[i].trimmed() +
                         QLatin1Char('!'));
        return false;
      }
  }
  if (s.DCFG_KOR == 21 && line_.stp == 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos poreza."));
    return focus(tdbt_ppro_por);
  }
  if ((z_.pdvObr == 1 || z_.pdvObr == 3 || z_.pdvObr == 4) && line_.stp != 0) {
    const QString why = z_.pdvObr == 1
                            ? QStringLiteral(
                                  "Ovaj račun je porezno definiran kao prijenos porezne obveze, a "
                                  "unešena porezna stopa nije 0.")
                            : QStringLiteral(
                                  "Ovaj račun je porezno definiran kao EU račun, a unešena porezna "
                                  "stopa nije 0.");
    if (app().msg.MsgBox(
            QStringLiteral("UPOZORENJE!\r\n") + why + QStringLiteral("\r\nNastavak ili ne?\r\n"),
            SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation, app().appTitle) != SyLibClsMsg::Yes)
      return false;
  }
  if (!sy_utrg::KontrolaCijeleKolicine(line_.kol, textOf(tdbt_ppro_jart)))
    return focus(tdbn_ppro_kol);
  if (goods(tip) && line_.pcbp == 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos cijene."));
    return focus(tdbn_ppro_pcbp);
  }
  if (tdbn_dart_zpna->toDouble() == 1 && (!sy_utrg::KontrolaZabranePopusta(float(line_.sr)) ||
                                          !sy_utrg::KontrolaZabranePopusta(float(line_.ssr))))
    return focus(tdbn_ppro_sr);
  if (s.DCFG_TRG_NEGZAL != 2 && !stock()) return focus(tdbn_ppro_kol);
  const int method = z_.pjedNic.value_or(0);
  if (s.DCFG_TRG_PROMCIJIZ != 2) {
    const Currency old = method == 2 ? sy_utrg::ZadnjaCijenaSP(stockJed_, art, z_.dat)
                                     : sy_utrg::ZadnjaCijenaBP(stockJed_, art, z_.dat);
    if (!sy_utrg::KontrolaPromjeneCijene(
            old, Currency::fromDouble(method == 2 ? line_.pcsp : line_.pcbp)))
      return false;
  }
  if (s.DCFG_TRG_DSR == 1 && !sy_utrg::KontrolaRabata(float(tdbn_lager_ruc_stopa->toDouble()),
                                                      float(tdbn_lager_dsr_stopa->toDouble()),
                                                      float(line_.sr + line_.ssr)))
    return false;
  if (s.TRGNEGRUC != 2 && !sy_utrg::KontrolaNegativneMarze(tdbn_lager_znc_iznos->toCurrency(),
                                                           Currency::fromDouble(line_.cbp)))
    return false;
  if (s.DCFG_TRG_ZUIAUPI == 1 &&
      !sy_utrg::KontrolaIstogArtikla(art, *lines_, QStringLiteral("PPRO_ART"), adding_ ? 2 : 1))
    return false;
  const QString job = textOf(tdbt_ppro_job).trimmed();
  if (tdbt_ppro_job->isEnabled() && !job.isEmpty() && !sy_util::CheckSifUgovor(job))
    return focus(tdbt_ppro_job);
  const QString naz = textOf(tdbt_ppro_nart);
  for (const QChar ch : naz)
    if (ch.unicode() < 32 && ch.unicode() != 10 && ch.unicode() != 13)
      app().msg.MsgBox(QStringLiteral("Naziv artikla sadrži neprintabilni znak ascii ") +
                           QString::number(ch.unicode()) + QStringLiteral("\r\nNastavak?\r\n"),
                       SyLibClsMsg::OkOnly + SyLibClsMsg::Exclamation, app().appTitle);
  // The plant-protection register, when the company checks it.
  if (plantprotection::Ukljuceno() &&
      plantprotection::Provjeri({art, z_.par}) == plantprotection::Ishod::Odbijeno)
    return focus(tdbt_ppro_art);
  return true;
}

bool pr_e_rac2::stock() {
  const QString tip = textOf(tdbt_ppro_tart).trimmed();
  const QString art = textOf(tdbt_ppro_art).trimmed();
  const std::optional<double> stored = adding_ ? std::nullopt : storedKol_;
  for (const salesinv::Potreba& q : salesinv::PotrebeZaZalihu(tip, art, line_.kol, *lines_, stored))
    if (!sy_utrg::KontrolaNegativneZalihe(
            q.art, z_.rispTip, sy_utrg::ZalihaArtikla(stockJed_, stockIsp_, z_.rbr, q.art), q.kol))
      return false;
  return true;
}

bool pr_e_rac2::Pohrani() {
  if (QWidget* f = QApplication::focusWidget()) finished(f);
  sy_obracun_rac();
  if (!provjere()) return false;
  const int method = z_.pjedNic.value_or(0);
  const salesline::MaloprodajniPopust mp = salesline::Popust(line_, method);
  const salesline::Totals now = salesline::Udjel(line_.vsp, mp.mpvsp, line_.pvbp, line_.ir,
                                                 line_.isr, line_.vbp, line_.ip, line_.vpn);
  const salesline::Totals delta = adding_ ? now : now - stored_;
  Recordset& l = *lines_;
  if (adding_) {
    if (!l.AddNew()) return false;
    sy_util::RsSetDefaults(l);
  }
  Stavka_Upis();
  if (!l.Update()) {
    app().err.Log(l.LastErrorNumber(), l.LastError(), QStringLiteral("pr_e_rac2"),
                  QStringLiteral("cmdStavkaUredu"), QStringLiteral("pr_e_rac2"));
    return false;
  }
  if (textOf(tdbt_ppro_tart).trimmed() == QLatin1String("S")) {
    QString trid = textOf(tdbt_ppro_trid).trimmed();
    if (!adding_ && trid.isEmpty()) {
      trid = salesinv::NoviTrid(z_.jed, z_.isp, z_.rbr, z_.dat, QDateTime::currentDateTime(), l,
                                *components_);
      tdbt_ppro_trid->setValue(trid);
      l.Fields(QStringLiteral("PPRO_TRID")).SetValue(trid);
      l.Update();
      salesinv::DodajSastavnice(*components_, trid, textOf(tdbt_ppro_art).trimmed(), stockJed_);
    } else if (adding_) {
      salesinv::DodajSastavnice(*components_, trid, textOf(tdbt_ppro_art).trimmed(), stockJed_);
    }
  }
  written_ = delta;
  closing_ = true;
  accept();
  return true;
}

void pr_e_rac2::Stavka_Upis() {
  const SessionSettings& s = app().session.settings;
  Recordset& l = *lines_;
  const auto set = [&l](const char* name, const QVariant& v) {
    l.Fields(QLatin1String(name)).SetValue(v);
  };
  for (const TextColumn& c : kTextColumns) {
    QString v = textOf(this->*c.field);
    if (c.field == &pr_e_rac2::tdbt_ppro_art || c.field == &pr_e_rac2::tdbt_ppro_por)
      v = v.trimmed();
    set(c.name, v);
  }
  for (const Column& c : kColumns) set(c.name, typed(l, c.name, (this->*c.field)->toDouble()));
  for (int i = 0; i < 8; ++i)
    set(QStringLiteral("PPRO_A%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1(),
        textOf(tdbt_ppro_a[i]));
  for (int i = 0; i < 10; ++i)
    set(QStringLiteral("PPRO_V%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1(),
        float(tdbn_ppro_v[i]->toDouble()));
  const salesline::MaloprodajniPopust mp = salesline::Popust(line_, z_.pjedNic.value_or(0));
  set("PPRO_MSR", float(mp.msr));
  set("PPRO_MPVSP", money(mp.mpvsp));
  set("PPRO_MPIP", money(mp.mpip));
  set("PPRO_MPVBP", money(mp.mpvbp));
  if (s.DCFG_TRG_ADDVPS == 1) set("PPRO_A01", textOf(tdbt_work_vps));
  set("PPRO_RUC",
      sy_utrg::PostotakRazlike(Currency::fromDouble(line_.nc), Currency::fromDouble(line_.cbp)));
}

void pr_e_rac2::LookUp(QWidget* ctrl) {
  const char* id = ctrl == tdbt_ppro_art ? "DART" : ctrl == tdbt_ppro_por ? "DPOR" : "";
  const stockforms::Picker p = stockforms::LinePicker(id, stockJed_, z_.par);
  if (!p.list) return;
  if (ctrl->isEnabled()) ctrl->setFocus();
  stockforms::Pick(p, this, ctrl);
}

void pr_e_rac2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (articleKey(ctrl, KeyCode, Shift)) return;
  // F1 in a discount field: the allowed discount of the price list.
  if (Shift == 0 && KeyCode == sy_keys::F1 && (ctrl == tdbn_ppro_sr || ctrl == tdbn_ppro_smpr)) {
    static_cast<TdbNumber*>(ctrl)->setValue(tdbn_lager_dsr_stopa->toDouble());
    KeyCode = 0;
    return;
  }
  // A quantity of 0 keeps the focus (or opens the sizes).
  if (Shift == 0 && KeyCode == sy_keys::Return && ctrl == tdbn_ppro_kol &&
      tdbn_ppro_kol->toDouble() == 0) {
    if (app().session.settings.DCFG_TRG_SIZE == 1)
      rk_e_size::Stavka_Size(stockJed_, float(tdbn_ppro_poz->toDouble()),
                             textOf(tdbt_ppro_art).trimmed(), textOf(tdbt_ppro_nart),
                             textOf(tdbt_ppro_jart), textOf(tdbt_ppro_tart), tdbn_ppro_kol,
                             tdbn_ppro_v);
    KeyCode = 0;
    return;
  }
  SyFormDialog::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}
