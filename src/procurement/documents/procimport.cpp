#include "procurement/documents/procimport.h"

#include <QRegularExpression>

#include "codes/sy_util_lookups.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "procurement/documents/procline.h"
#include "trade/tradedb.h"

namespace procimport {

namespace {

using tradedb::key;

Currency r2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

}  // namespace

std::optional<procdoc::Totals> DodajStavku(Recordset& lines, const QString& jed,
                                           std::optional<int> pjedTip, const QString& code,
                                           double q, Currency cijena, Izvor izvor) {
  procline::Artikl a;
  if (izvor == Izvor::Datoteka) {
    if (procline::Artikl_PoSifriIliEanu(code, &a) != tradedb::Found::Row) return std::nullopt;
    return DodajArtikl(lines, jed, pjedTip, a.sif, &a, q, cijena, izvor);
  }
  const procline::Nalaz found = procline::Artikl_Pronadji(code, &a);
  const bool known = found != procline::Nalaz::NemaArtikla && found != procline::Nalaz::Prazno;
  return DodajArtikl(lines, jed, pjedTip, code, known ? &a : nullptr, q, cijena, izvor);
}

std::optional<procdoc::Totals> DodajArtikl(Recordset& lines, const QString& jed,
                                           std::optional<int> pjedTip, const QString& code,
                                           const procline::Artikl* known, double q, Currency cijena,
                                           Izvor izvor) {
  procline::Stavka s;
  s.poz = procline::SljedecaPozicija(lines);
  const procline::Artikl a = known ? *known : procline::Artikl();
  s.l.art = code.trimmed();
  s.l.vp = a.tip;
  s.nart = a.naz;
  s.kart = a.kat;
  s.jart = a.jm;
  s.l.part = a.pak;
  s.por = a.por.trimmed();
  const procline::Cjenik p = procline::Cjenik_Ucitaj(jed, s.l.art);
  double rate = 0;
  Currency bfc, cbp, cpn, csp;
  double sr = 0;
  if (p.found) {
    s.por = p.por.trimmed();
    rate = p.stp;
    bfc = p.bfc;
    cbp = p.cbp;
    cpn = p.cpn;
    csp = p.csp;
    s.dsr = p.dsr;
    sr = bfc == Currency() ? 0 : Round(100 * (bfc - p.nfc).toDouble() / bfc.toDouble(), 2);
  } else if (izvor == Izvor::MobilnaLista) {
    rate = procline::StopaPoreza(s.por);
    const double share = rate + 100 == 0 ? 0 : Round(rate * 100 / (rate + 100), 4);
    const Currency tax = r2(cijena.toDouble() * share / 100);
    bfc = cbp = cijena - tax;
    csp = cijena;
  }
  const Currency bfv = r2(bfc.toDouble() * q);
  const Currency ir = r2(bfv.toDouble() * sr / 100);
  const Currency nfv = r2((bfv - ir).toDouble());
  const Currency izt;
  const Currency nv = r2((nfv + izt).toDouble());
  const Currency nfc = q == 0 ? Currency() : r2(nfv.toDouble() / q);
  const Currency nc = q == 0 ? Currency() : r2(nv.toDouble() / q);
  const double d = rate + 100 == 0 ? 0 : Round(rate * 100 / (rate + 100), 4);
  Currency vbp, vpn, vsp;
  if (pjedTip && (*pjedTip == 5 || *pjedTip == 6)) {
    if (csp == Currency()) csp = nc + r2(nc.toDouble() * rate / 100);
    vsp = r2(csp.toDouble() * q);
    vpn = r2(cpn.toDouble() * q);
    const Currency perUnit = r2((csp - cpn).toDouble() * d / 100);
    const Currency line = r2((vsp - vpn).toDouble() * d / 100);
    cbp = csp - cpn - perUnit;
    vbp = vsp - vpn - line;
  } else {
    if (cbp == Currency()) cbp = nc;
    vbp = r2(cbp.toDouble() * q);
    const Currency perUnit = r2(cbp.toDouble() * rate / 100);
    const Currency line = r2(vbp.toDouble() * rate / 100);
    vpn = r2(cpn.toDouble() * q);
    csp = cbp + perUnit + cpn;
    vsp = vbp + line + vpn;
  }
  const Currency im = vbp - nv;
  double sm = 0;
  if (nv != Currency())
    sm = Round(100 * im.toDouble() / nv.toDouble(), 6);
  else if (nc != Currency())
    sm = Round(100 * (cbp - nc).toDouble() / nc.toDouble(), 6);
  pricechain::Line& l = s.l;
  l.stp = rate;
  l.pak = 1;
  l.kol = q;
  l.bfc = bfc.toDouble();
  l.bfv = bfv.toDouble();
  l.sr = sr;
  l.ir = ir.toDouble();
  l.nfc = nfc.toDouble();
  l.nfv = nfv.toDouble();
  l.nc = nc.toDouble();
  l.nv = nv.toDouble();
  l.sm = sm;
  l.im = im.toDouble();
  l.cbp = cbp.toDouble();
  l.vbp = vbp.toDouble();
  l.ip = (vsp - vpn - vbp).toDouble();
  l.cpn = cpn.toDouble();
  l.vpn = vpn.toDouble();
  l.csp = csp.toDouble();
  l.vsp = vsp.toDouble();
  procdoc::Totals delta = procline::Razlika(lines, s, true);
  delta[procdoc::Bfvv] = Currency();
  if (!procline::Upisi(lines, s, true, {})) return std::nullopt;
  return delta;
}

procdoc::Totals MobilnaLista_Uvoz(Recordset& lines, const QString& jed, std::optional<int> pjedTip,
                                  const QString& lista, QString* error) {
  procdoc::Totals total;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT MINV_SIFART, MINV_KOLART, MINV_CIJART FROM MINV "
                                     "WHERE MINV_LISTA = ? ORDER BY MINV_LISTA, AUTOID"),
                      {key(lista, 40)}, r)) {
    if (error && c) *error = c->lastError();
    return total;
  }
  for (const auto& row : r.rows) {
    const std::optional<procdoc::Totals> d =
        DodajStavku(lines, jed, pjedTip, tradedb::text(row[0]), tradedb::num(row[1]),
                    Currency::fromDouble(tradedb::num(row[2])), Izvor::MobilnaLista);
    if (!d) {
      if (error) *error = lines.LastError();
      break;
    }
    total += *d;
  }
  return total;
}

std::optional<double> Kolicina(const QString& field, QChar decimalSeparator) {
  QString t = field.trimmed();
  if (decimalSeparator != QLatin1Char('.')) t.replace(decimalSeparator, QLatin1Char('.'));
  static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
  if (!number.match(t).hasMatch()) return std::nullopt;
  return t.toDouble();
}

}  // namespace procimport
