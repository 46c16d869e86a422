#include "procurement/reckoning/pricechain.h"

#include <cmath>
#include <stdexcept>

#include "core/format.h"

namespace pricechain {

namespace {

double r2(double v) {
  return Round(v, 2);
}
double r3(double v) {
  return Round(v, 3);
}
double r4(double v) {
  return Round(v, 4);
}
double r6(double v) {
  return Round(v, 6);
}
// A double taken through the currency type: four decimals, half to even.
double cur(double v) {
  return Currency::fromDouble(v).toDouble();
}
// A value kept in the currency type; one out of its range is kept as 0, so it counts as changed.
Currency kept(double v) {
  try {
    return Currency::fromDouble(v);
  } catch (const std::exception&) {
    return Currency();
  }
}

// A step whose arithmetic fails leaves its targets as they were and the next step runs.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

bool retail(const Context& ctx) {
  return ctx.unitType && (*ctx.unitType == 5 || *ctx.unitType == 6);
}

bool sameF(double v, float last) {
  return v == double(last);
}
bool sameC(double v, Currency last) {
  return v == last.toDouble();
}

// The margin of E2 to E5: on the purchase value only.
void marginOnValue(Line& l) {
  step([&] { l.sm = l.nv == 0 ? 0 : r6(100 * cur(l.vbp - l.nv) / l.nv); });
}

// Conversion of the gross value from the document currency.
void convert(Line& l, const Context& ctx) {
  if (ctx.year >= 2023)
    l.bfv = ctx.tec == 0 ? 0 : r6(l.bfvv / ctx.tec);
  else
    l.bfv = r6(l.bfvv * ctx.tec);
  l.bfc = l.kol == 0 ? 0 : r6(l.bfv / l.kol);
}

void rememberCurrency(const Line& l, LastSeen& last) {
  last.bfcv = float(l.bfcv);
  last.bfvv = float(l.bfvv);
  last.bfc = kept(l.bfc);
}

// The purchase chain from step `from` (1 to 7).
void chain(Line& l, const Context& ctx, LastSeen& last, int from) {
  if (from <= 1) l.ir = r2(l.sr * l.bfv / 100);
  if (from <= 2) {
    double left = l.bfv;
    for (int i = 0; i < 5; ++i) {
      l.irn[i] = r2(l.srn[i] * left / 100);
      left -= l.irn[i];
    }
  }
  if (from <= 3) l.nfv = r2(l.bfv - l.ir);
  if (from <= 4) l.izt = r2(l.szt * l.nfv / 100);
  if (from <= 5) l.nv = r2(l.nfv + l.izt);
  JedinicneCijene_Izracun(l);
  Stavka_Izracun(l, ctx, last);
}

}  // namespace

float Udio(double stp) {
  return 100 + stp == 0 ? 0.0f : float(r4(100 * stp / (100 + stp)));
}

void JedinicneCijene_Izracun(Line& l) {
  l.nfc = l.kol == 0 ? 0 : r4(l.nfv / l.kol);
  l.nc = l.kol == 0 ? 0 : r4(l.nv / l.kol);
}

void Normativ_Izracun(Line& l) {
  Currency total;
  for (Component& c : l.normative) {
    step([&] {
      c.oKol = float(r3(c.dnorKol * l.kol / 100));
      c.oVsp = Currency::fromDouble(r2(c.csp * double(c.oKol)));
      total += c.oVsp;
    });
  }
  double vsp = 0;
  for (Component& c : l.normative) {
    step([&] { c.oFzv = total == Currency() ? 0.0f : float(r6(c.oVsp / total * 100)); });
    vsp += c.oVsp.toDouble();
  }
  l.vsp = vsp;
  l.csp = l.kol == 0 ? 0 : r2(l.vsp / l.kol);
  l.vpn = 0;
  l.cpn = 0;
  const double share = 100 + l.stp == 0 ? 0 : r4(100 * l.stp / (100 + l.stp));
  l.ip = r2(share * l.vsp / 100);
  l.vbp = r2(l.vsp - l.vpn - l.ip);
  l.cbp = l.kol == 0 ? 0 : r2(l.vbp / l.kol);
  l.im = r2(l.vbp - l.nv);
  l.sm = l.nv == 0 ? 0 : r6(100 * l.im / l.nv);
}

void Stavka_Izracun(Line& l, const Context& ctx, LastSeen& last) {
  const double udio = Udio(l.stp);
  if (l.vp.trimmed() == "K") {
    Normativ_Izracun(l);
  } else {
    if (ctx.unitType) {
      if (retail(ctx)) {
        if (l.csp == 0) l.csp = r2(l.nc + l.stp * l.nc / 100);
        l.vsp = r2(l.kol * l.csp);
        l.vpn = r2(l.kol * l.cpn);
        l.cbp = r2((l.csp - l.cpn) - udio * (l.csp - l.cpn) / 100);
        l.vbp = r2((l.vsp - l.vpn) - udio * (l.vsp - l.vpn) / 100);
      } else {
        if (l.cbp == 0) l.cbp = l.nc;
        l.vbp = r2(l.kol * l.cbp);
        l.vpn = r2(l.kol * l.cpn);
        l.csp = r2(l.cpn + l.cbp + l.stp * l.cbp / 100);
        l.vsp = r2(l.vpn + l.vbp + l.stp * l.vbp / 100);
      }
      step([&] {
        if (l.nv != 0)
          l.sm = r6(100 * cur(l.vbp - l.nv) / l.nv);
        else if (l.nc != 0)
          l.sm = r6(100 * cur(l.cbp - l.nc) / l.nc);
        else
          l.sm = 0;
      });
    }
    l.im = l.vbp - l.nv;
    l.ip = l.vsp - l.vpn - l.vbp;
  }
  l.c5 = r2(0.95 * l.csp);
  const double v5 = r2(l.kol * l.c5);
  const double t5 = r2(udio * (v5 - l.vpn) / 100);
  step([&] { l.m5 = l.nv == 0 ? 0 : r6(100 * cur(v5 - l.vpn - t5 - l.nv) / l.nv); });
  CspChanged(l, ctx);
  Remember(l, last);
}

void CspChanged(Line& l, const Context& ctx) {
  if (ctx.dualDisplay()) l.eur = l.csp / ctx.fixTecajEuro;
}

void Remember(const Line& l, LastSeen& last) {
  last.art = l.art;
  last.bfcv = float(l.bfcv);
  last.bfvv = float(l.bfvv);
  last.pak = float(l.pak);
  last.kol = float(l.kol);
  last.sr = float(l.sr);
  for (int i = 0; i < 5; ++i) last.srn[i] = float(l.srn[i]);
  last.szt = float(l.szt);
  last.sm = float(l.sm);
  last.bfc = kept(l.bfc);
  last.cbp = kept(l.cbp);
  last.cpn = kept(l.cpn);
  last.csp = kept(l.csp);
  last.m5 = kept(l.m5);
  last.c5 = kept(l.c5);
  last.eur = kept(l.eur);
}

bool FieldLeft(Line& l, const Context& ctx, LastSeen& last, Field f) {
  const double udio = Udio(l.stp);
  switch (f) {
    case Field::Kol:
      if (ctx.packages) l.pak = l.part == 0 ? 0 : r3(l.kol / l.part);
      if (ctx.foreign()) {
        l.bfvv = r2(l.kol * l.bfcv);
        convert(l, ctx);
      } else {
        l.bfv = r2(l.kol * l.bfc);
      }
      chain(l, ctx, last, 1);
      return true;
    case Field::Pak:
      if (ctx.packages) l.kol = r3(l.part * l.pak);
      return true;
    case Field::Bfc:
      if (sameC(l.bfc, last.bfc)) return false;
      l.bfv = r2(l.kol * l.bfc);
      chain(l, ctx, last, 1);
      return true;
    case Field::Bfv:
      l.bfc = l.kol == 0 ? 0 : r4(l.bfv / l.kol);
      chain(l, ctx, last, 1);
      return true;
    case Field::Bfcv:
      if (sameF(l.bfcv, last.bfcv)) return false;
      l.bfvv = r2(l.kol * l.bfcv);
      convert(l, ctx);
      rememberCurrency(l, last);
      chain(l, ctx, last, 1);
      return true;
    case Field::Bfvv:
      if (sameF(l.bfvv, last.bfvv)) return false;
      l.bfcv = l.kol == 0 ? 0 : r6(l.bfvv / l.kol);
      convert(l, ctx);
      rememberCurrency(l, last);
      chain(l, ctx, last, 1);
      return true;
    case Field::Sr:
      if (sameF(l.sr, last.sr)) return false;
      chain(l, ctx, last, 1);
      return true;
    case Field::Ir:
      l.sr = l.bfv == 0 ? 0 : r6(100 * l.ir / l.bfv);
      chain(l, ctx, last, 2);
      return true;
    case Field::Szt:
      if (sameF(l.szt, last.szt)) return false;
      chain(l, ctx, last, 4);
      return true;
    case Field::Izt:
      l.szt = l.nfv == 0 ? 0 : r6(100 * l.izt / l.nfv);
      chain(l, ctx, last, 5);
      return true;
    case Field::Sm:
      if (sameF(l.sm, last.sm)) return false;
      step([&] {
        const double w = cur(l.sm * l.nc / 100), s = cur(l.sm * l.nv / 100);
        l.cbp = r2(l.nc + w);
        l.vbp = r2(l.nv + s);
        const double t = cur(l.stp * l.cbp / 100), z = cur(l.stp * l.vbp / 100);
        l.vpn = r2(l.kol * l.cpn);
        l.csp = r2(l.cpn + l.cbp + t);
        l.vsp = r2(l.vpn + l.vbp + z);
      });
      break;
    case Field::Cbp:
    case Field::Cpn:
      if (f == Field::Cbp ? sameC(l.cbp, last.cbp) : sameC(l.cpn, last.cpn)) return false;
      step([&] {
        l.vbp = r2(l.kol * l.cbp);
        const double t = cur(l.stp * l.cbp / 100), z = cur(l.stp * l.vbp / 100);
        l.vpn = r2(l.kol * l.cpn);
        l.csp = r2(l.cpn + l.cbp + t);
        l.vsp = r2(l.vpn + l.vbp + z);
      });
      marginOnValue(l);
      break;
    case Field::Csp:
      if (sameC(l.csp, last.csp)) return false;
      step([&] {
        l.vsp = r2(l.kol * l.csp);
        l.vpn = r2(l.kol * l.cpn);
        const double t = cur(udio * (l.csp - l.cpn) / 100), z = cur(udio * (l.vsp - l.vpn) / 100);
        l.cbp = r2(l.csp - l.cpn - t);
        l.vbp = r2(l.vsp - l.vpn - z);
      });
      marginOnValue(l);
      break;
    case Field::C5:
      if (sameC(l.c5, last.c5)) return false;
      l.csp = r2(l.c5 * 1.05263157);
      l.vsp = r2(l.kol * l.csp);
      l.vpn = r2(l.kol * l.cpn);
      l.cbp = l.csp - l.cpn - udio * (l.csp - l.cpn) / 100;
      l.vbp = l.vsp - l.vpn - udio * (l.vsp - l.vpn) / 100;
      marginOnValue(l);
      break;
    case Field::M5:
      if (sameC(l.m5, last.m5)) return false;
      step([&] {
        const double w = cur(l.m5 * l.nc / 100);
        l.c5 = r2(l.cpn + (l.nc + l.m5 * l.nc / 100) + l.stp * (l.nc + w) / 100);
      });
      l.csp = r2(l.c5 * 1.05263157);
      l.vsp = r2(l.kol * l.csp);
      l.vpn = r2(l.kol * l.cpn);
      l.cbp = r2(l.csp - l.cpn - udio * (l.csp - l.cpn) / 100);
      l.vbp = r2(l.vsp - l.vpn - udio * (l.vsp - l.vpn) / 100);
      marginOnValue(l);
      break;
    case Field::Eur:
      if (!ctx.dualDisplay() || sameC(l.eur, last.eur)) return false;
      l.csp = l.eur * ctx.fixTecajEuro;
      break;
  }
  Stavka_Izracun(l, ctx, last);
  return true;
}

}  // namespace pricechain
