#include "stock/documents/linecalc.h"

#include "core/format.h"

namespace linecalc {

namespace {

// A double taken to currency: four decimals, half to even.
Currency cur(double v) {
  return Currency::fromDouble(v);
}
// Round(x, 2) of a double, as currency.
Currency r2(double v) {
  return Currency::fromDouble(Round(v, 2));
}
Currency r2(Currency v) {
  return Round(v, 2);
}

bool retail(const Context& ctx) {
  return ctx.unitType == 5 || ctx.unitType == 6;
}

bool frozen(const Context& ctx) {
  return ctx.correction && ctx.valueLine;
}

double marginOf(Currency value, Currency base) {
  return base == Currency() ? 0 : Round(double((value - base) * 100 / base), 6);
}

// Price and value with tax from those without it.
void withTax(Line& l) {
  l.csp = r2(l.cbp + cur(l.cbp * l.stp / 100) + l.cpn);
  l.vsp = r2(l.vbp + cur(l.vbp * l.stp / 100) + l.vpn);
}

// Price and value without tax from those with it.
void withoutTax(Line& l) {
  const double ts = TaxShare(l.stp);
  l.cbp = r2(l.csp - l.cpn - cur(ts * (l.csp - l.cpn) / 100));
  l.vbp = r2(l.vsp - l.vpn - cur(ts * (l.vsp - l.vpn) / 100));
}

void fromKcsp(Line& l) {
  l.csp = r2(1.05263157 * l.kcsp);
  l.vsp = r2(l.kol * l.csp);
  l.vpn = r2(l.kol * l.cpn);
  withoutTax(l);
  l.sm = l.nv == Currency() ? 0 : marginOf(l.vbp, l.nv);
}

}  // namespace

double TaxShare(double stp) {
  return 100 + stp == 0 ? 0 : Round(100 * stp / (100 + stp), 4);
}

void Stavka_Izracun(Line& l, Context& ctx) {
  if (frozen(ctx)) return;
  const double ts = TaxShare(l.stp);
  l.vpn = r2(l.kol * l.cpn);
  if (retail(ctx)) {
    if (l.csp == Currency()) l.csp = r2(l.nc.toDouble() + l.nc * l.stp / 100 + l.cpn.toDouble());
    l.vsp = r2(l.kol * l.csp);
    const Currency tp = cur(ts * (l.csp - l.cpn) / 100);
    const Currency tv = cur(ts * (l.vsp - l.vpn) / 100);
    l.cbp = r2(l.csp - tp - l.cpn);
    l.vbp = r2(l.vsp - tv - l.vpn);
  } else {
    if (l.cbp == Currency()) l.cbp = l.nc;
    l.vbp = r2(l.kol * l.cbp);
    const Currency tp = cur(l.cbp * l.stp / 100);
    const Currency tv = cur(l.vbp * l.stp / 100);
    l.csp = r2(l.cbp + tp + l.cpn);
    l.vsp = r2(l.vbp + tv + l.vpn);
  }
  if (l.nv != Currency())
    l.sm = marginOf(l.vbp, l.nv);
  else
    l.sm = marginOf(l.cbp, l.nc);
  l.im = l.vbp - l.nv;
  l.ip = l.vsp - l.vpn - l.vbp;
  l.kcsp = r2(0.95 * l.csp);
  const Currency kt = cur(ts * (r2(l.kol * l.kcsp) - l.vpn) / 100);
  const Currency km = cur(l.kol * l.kcsp - l.vpn.toDouble() - kt.toDouble() - l.nv.toDouble());
  l.ksm = l.nv == Currency() ? 0 : Round(km * 100.0 / l.nv.toDouble(), 6);
  ctx.lastKcsp = l.kcsp;
  ctx.lastKsm = l.ksm;
}

void FieldLeft(Line& l, Context& ctx, Field f) {
  if (frozen(ctx)) return;
  switch (f) {
    case Field::Kol:
      if (ctx.packages) l.pak = l.part != 0 ? Round(l.kol / l.part, 3) : 0;
      l.nv = r2(l.kol * l.nc);
      break;
    case Field::Pak:
      // The quantity follows; the values only when the quantity is left.
      if (ctx.packages) l.kol = Round(l.part * l.pak, 3);
      return;
    case Field::Nc:
      l.nv = r2(l.kol * l.nc);
      break;
    case Field::Nv:
      l.nc = l.kol != 0 ? cur(Round(l.nv / l.kol, 4)) : Currency();
      break;
    case Field::Sm:
      l.cbp = r2(l.nc + cur(l.sm * l.nc / 100));
      l.vbp = r2(l.nv + cur(l.sm * l.nv / 100));
      withTax(l);
      break;
    case Field::Cbp:
      l.vbp = r2(l.kol * l.cbp);
      withTax(l);
      l.sm = l.nv == Currency() ? 0 : marginOf(l.vbp, l.nv);
      break;
    case Field::Cpn:
      l.vpn = r2(l.kol * l.cpn);
      break;
    case Field::Vsp:
      l.csp = l.kol != 0 ? r2(l.vsp / l.kol) : l.vsp;
      [[fallthrough]];
    case Field::Csp:
      l.vsp = r2(l.kol * l.csp);
      withoutTax(l);
      l.sm = l.nv == Currency() ? 0 : marginOf(l.vbp, l.nv);
      break;
    case Field::Kcsp:
      if (l.kcsp == ctx.lastKcsp) return;
      fromKcsp(l);
      break;
    case Field::Ksm: {
      if (l.ksm == ctx.lastKsm) return;
      const Currency w = cur(l.ksm * l.nc / 100);
      const Currency t = cur((l.nc + w) * l.stp / 100);
      l.kcsp = r2(l.nc + w + t + l.cpn);
      fromKcsp(l);
      break;
    }
  }
  Stavka_Izracun(l, ctx);
}

void LoadedDisplays(Line& l, Context& ctx) {
  const double ts = TaxShare(l.stp);
  l.ip = l.vsp - l.vpn - l.vbp;
  l.im = l.vbp - l.nv;
  l.sm = l.nv == Currency() ? 0 : Round(l.im * 100.0 / l.nv.toDouble(), 6);
  l.kcsp = r2(0.95 * l.csp);
  const double kt = Round(ts * (r2(l.kol * l.kcsp) - l.vpn).toDouble() / 100, 2);
  const Currency km = cur(r2(l.kol * l.kcsp).toDouble() - l.vpn.toDouble() - kt - l.nv.toDouble());
  l.ksm = l.nv == Currency() ? 0 : Round(km * 100.0 / l.nv.toDouble(), 6);
  ctx.lastKcsp = l.kcsp;
  ctx.lastKsm = l.ksm;
}

}  // namespace linecalc
