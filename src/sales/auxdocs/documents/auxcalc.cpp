#include "sales/auxdocs/documents/auxcalc.h"

#include <cmath>
#include <stdexcept>

#include "core/currency.h"
#include "core/format.h"

namespace auxcalc {

namespace {

// money(x): four decimals, half to even.
Currency m(double v) {
  if (!std::isfinite(v)) throw std::domain_error("not a number");
  return Currency::fromDouble(v);
}
// Round(x, n) of a number as computed; infinite results cannot be stored.
double r(double v, int n) {
  if (!std::isfinite(v)) throw std::domain_error("not a number");
  return Round(v, n);
}
double r2(Currency v) {
  return Round(v, 2).toDouble();
}
double div(double a, double b) {
  if (b == 0) throw std::domain_error("division by zero");
  return a / b;
}

// One assignment of the reckoning: one that cannot be computed leaves its field as it was.
template <typename F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

void wholesale(Line& l, const Remembered& rem, const Context& c, float a) {
  if (l.kol != rem.kol || l.pcbp != rem.pcbp) step([&] { l.pvbp = r(l.kol * l.pcbp, 2); });
  step([&] { l.nv = r(l.kol * l.nc, 2); });
  step([&] { l.vpn = r(l.kol * l.cpn, 2); });
  Currency d1, d2, t1;
  step([&] { d1 = m(m(l.pcbp) * double(l.sr) / 100); });
  step([&] { l.ir = r2(m(m(l.pvbp) * double(l.sr) / 100)); });
  step([&] { d2 = m((m(l.pcbp) - d1) * double(l.ssr) / 100); });
  step([&] { l.isr = r2(m((m(l.pvbp) - m(l.ir)) * double(l.ssr) / 100)); });
  step([&] { l.cbp = r2(m(l.pcbp) - d1 - d2); });
  step([&] { l.vbp = r2(m(l.pvbp) - m(l.ir) - m(l.isr)); });
  step([&] { t1 = m(m(l.cbp) * double(l.stp) / 100); });
  step([&] { l.ip = r2(m(m(l.vbp) * double(l.stp) / 100)); });
  step([&] { l.csp = r2(m(l.cbp) + t1 + m(l.cpn)); });
  step([&] { l.vsp = r2(m(l.vbp) + m(l.ip) + m(l.vpn)); });
  if (!c.fromRetail) return;
  // Valued from the retail price: the price list's own price with tax is kept exactly when
  // the line takes it unchanged, and the discounts absorb what rounding leaves.
  if (c.panelCbp == l.pcbp && c.panelStp == l.stp && l.sr == 0 && l.ssr == 0) l.csp = c.panelCsp;
  step([&] { l.vsp = r(l.kol * l.csp, 2); });
  Currency t2;
  step([&] { t2 = m((m(l.csp) - m(l.cpn)) * double(a) / 100); });
  step([&] { l.ip = r2(m((m(l.vsp) - m(l.vpn)) * double(a) / 100)); });
  step([&] { l.cbp = r2(m(l.csp) - m(l.cpn) - t2); });
  step([&] { l.vbp = r2(m(l.vsp) - m(l.vpn) - m(l.ip)); });
  step([&] {
    const Currency before = m(l.pvbp), net = m(l.vbp);
    if (l.sr != 0 && l.ssr != 0) {
      l.ir = r(l.pvbp * double(l.sr) / 100, 2);
      l.isr = (before - net - m(l.ir)).toDouble();
    } else if (l.sr != 0) {
      l.ir = (before - net).toDouble();
      l.isr = 0;
    } else if (l.ssr != 0) {
      l.isr = (before - net).toDouble();
      l.ir = 0;
    } else {
      l.ir = l.isr = 0;
    }
  });
  step([&] {
    const Currency net = m(l.vbp), sum = m(l.ir) + m(l.isr);
    if (net != m(l.pvbp) - sum) l.pvbp = (net + sum).toDouble();
  });
}

void retail(Line& l, const Context& c, float a) {
  step([&] { l.nv = r(l.kol * l.nc, 2); });
  step([&] { l.vpn = r(l.kol * l.cpn, 2); });
  step([&] { l.pvsp = r(l.kol * l.pcsp, 2); });
  Currency r1, r2c, t;
  step([&] { r1 = m(m(l.pcsp) * double(l.smpr) / 100); });
  step([&] { l.impr = r2(m(m(l.pvsp) * double(l.smpr) / 100)); });
  if (c.profile == 83) {
    step([&] { r2c = m(m(l.pcsp) * double(l.smpsr) / 100); });
    step([&] { l.impsr = r2(m(m(l.pvsp) * double(l.smpsr) / 100)); });
  } else {
    l.impsr = 0;
  }
  step([&] { l.csp = r2(m(l.pcsp) - r1 - r2c); });
  step([&] { l.vsp = r2(m(l.pvsp) - m(l.impr) - m(l.impsr)); });
  step([&] { t = m((m(l.csp) - m(l.cpn)) * double(a) / 100); });
  step([&] { l.ip = r2(m((m(l.vsp) - m(l.vpn)) * double(a) / 100)); });
  step([&] { l.cbp = r2(m(l.csp) - m(l.cpn) - t); });
  step([&] { l.vbp = r2(m(l.vsp) - m(l.vpn) - m(l.ip)); });
  l.ssr = 0;
  l.isr = 0;
  l.sr = 0;
  l.ir = 0;
  l.pcbp = l.cbp;
  l.pvbp = l.vbp;
  if (l.smpr == 0) return;
  const float s = l.smpr + l.smpsr;
  l.sr = s;
  step([&] { l.pvbp = r(l.vbp * (1 + div(s, 100 - s)), 2); });
  if (l.kol != 0) step([&] { l.pcbp = r(div(l.pvbp, l.kol), 4); });
  step([&] { l.ir = (m(l.pvbp) - m(l.vbp)).toDouble(); });
}

// After a list price or value was set: a foreign-currency line ends with a foreign price of
// two decimals and a home price and value derived back from it.
void currencyDerivation(Line& l, const Context& c) {
  if (!c.currencyShown) {
    l.pcbpv = l.pvbpv = 0;
    return;
  }
  step([&] { l.pvbpv = r(ForeignValue(l.pvbp, c), 2); });
  step([&] { l.pcbpv = l.kol != 0 ? r(div(l.pvbpv, l.kol), 2) : 0; });
  step([&] { l.pvbpv = r(l.kol * l.pcbpv, 2); });
  step([&] { l.pvbp = r(HomeValue(l.pvbpv, c), 6); });
  step([&] { l.pcbp = l.kol != 0 ? r(div(l.pvbp, l.kol), 6) : 0; });
}

void fromQuantity(Line& l, const Context& c) {
  if (c.currencyShown) step([&] { l.pvbpv = r(l.kol * l.pcbpv, 2); });
  step([&] { l.pvbp = r(l.kol * l.pcbp, 2); });
}

bool unchanged(const Line& l, const Remembered& rem, Field f) {
  switch (f) {
    case Field::Kol:
      return l.kol == rem.kol;
    case Field::Pak:
      return l.pak == rem.pak;
    case Field::Pcbp:
      return l.pcbp == rem.pcbp;
    case Field::Pvbp:
      return l.pvbp == rem.pvbp;
    case Field::Pcsp:
      return l.pcsp == rem.pcsp;
    case Field::Sr:
      return l.sr == rem.sr;
    case Field::Ssr:
      return l.ssr == rem.ssr;
    case Field::Smpr:
      return l.smpr == rem.smpr;
    case Field::Smpsr:
      return l.smpsr == rem.smpsr;
    case Field::Ir:
      return l.ir == rem.ir;
    case Field::Cbp:
      return l.cbp == rem.cbp;
    case Field::Csp:
      return l.csp == rem.csp;
    case Field::Part:
    case Field::Pcbpv:
    case Field::Pvbpv:
      return false;
  }
  return false;
}

}  // namespace

float TaxShare(float stp) {
  if (100 + stp == 0) return 0;
  return float(Round(double(stp) * 100 / (100 + double(stp)), 4));
}

double HomeValue(double foreign, const Context& c) {
  return c.euroYear ? div(foreign, c.rate) : foreign * c.rate;
}

double ForeignValue(double home, const Context& c) {
  return c.euroYear ? home * c.rate : div(home, c.rate);
}

void Remember(const Line& l, Remembered& rem) {
  rem.pak = l.pak;
  rem.kol = l.kol;
  rem.smpr = l.smpr;
  rem.smpsr = l.smpsr;
  rem.sr = l.sr;
  rem.ssr = l.ssr;
  rem.nc = l.nc;
  rem.pcsp = l.pcsp;
  rem.pcbpv = l.pcbpv;
  rem.pvbpv = l.pvbpv;
  rem.pcbp = l.pcbp;
  rem.pvbp = l.pvbp;
  rem.ir = l.ir;
  rem.cbp = l.cbp;
  rem.cpn = l.cpn;
  rem.csp = l.csp;
}

void Izracun(Line& l, Remembered& rem, const Context& c) {
  const float a = TaxShare(l.stp);
  if (c.nic == 1)
    wholesale(l, rem, c, a);
  else if (c.nic == 2)
    retail(l, c, a);
  Remember(l, rem);
}

void Prepare(Line& l, const Context& c, Field f) {
  switch (f) {
    case Field::Kol:
      if (c.packaging) step([&] { l.pak = l.part != 0 ? float(r(div(l.kol, l.part), 3)) : 0.f; });
      fromQuantity(l, c);
      break;
    case Field::Pak:
    case Field::Part:
      if (c.packaging) step([&] { l.kol = float(r(double(l.part) * double(l.pak), 3)); });
      fromQuantity(l, c);
      break;
    case Field::Pcbp:
      step([&] { l.pvbp = r(l.kol * l.pcbp, 2); });
      currencyDerivation(l, c);
      break;
    case Field::Pvbp:
      if (l.kol != 0)
        step([&] { l.pcbp = r(div(l.pvbp, l.kol), c.priceDecimals > 0 ? c.priceDecimals : 3); });
      currencyDerivation(l, c);
      break;
    case Field::Pcbpv:
      step([&] { l.pvbpv = r(l.kol * l.pcbpv, 2); });
      step([&] { l.pvbp = r(HomeValue(l.pvbpv, c), 6); });
      step([&] { l.pcbp = l.kol != 0 ? r(div(l.pvbp, l.kol), 6) : 0; });
      break;
    case Field::Pvbpv:
      if (l.kol == 0) break;
      step([&] { l.pcbpv = r(div(l.pvbpv, l.kol), 2); });
      step([&] { l.pvbp = r(HomeValue(l.pvbpv, c), 6); });
      step([&] { l.pcbp = r(div(l.pvbp, l.kol), 6); });
      break;
    case Field::Pcsp:
      step([&] { l.pvbp = r(l.kol * l.pcbp, 2); });
      break;
    case Field::Ir:
      step([&] { l.sr = l.pvbp != 0 ? float(r(l.ir * 100 / l.pvbp, 6)) : 0.f; });
      break;
    case Field::Cbp:
      if (c.nic == 1) {
        if (l.pcbp != 0) step([&] { l.sr = float(100 - l.cbp / l.pcbp * 100); });
      } else if (c.nic == 2 && l.pcsp != 0) {
        const float s = TaxShare(l.stp);
        step([&] {
          const Currency base = m(l.pcsp) - m(l.cpn);
          const Currency t = m(base * double(s) / 100);
          l.smpr = float(100 - div(l.cbp, (base - t).toDouble()) * 100);
          l.smpsr = 0;
        });
      }
      break;
    case Field::Csp: {
      const float s = TaxShare(l.stp);
      Currency u;
      step([&] { l.vsp = r(l.kol * l.csp, 2); });
      step([&] { u = m((m(l.csp) - m(l.cpn)) * double(s) / 100); });
      step([&] { l.ip = r2(m((m(l.vsp) - m(l.vpn)) * double(s) / 100)); });
      step([&] { l.cbp = r2(m(l.csp) - m(l.cpn) - u); });
      step([&] { l.vbp = r2(m(l.vsp) - m(l.vpn) - m(l.ip)); });
      l.ssr = 0;
      l.isr = 0;
      l.sr = 0;
      l.ir = 0;
      l.pcbp = l.cbp;
      l.pvbp = l.vbp;
      currencyDerivation(l, c);
      break;
    }
    case Field::Sr:
    case Field::Ssr:
    case Field::Smpr:
    case Field::Smpsr:
      break;
  }
}

bool FieldLeft(Line& l, Remembered& rem, const Context& c, Field f) {
  if (unchanged(l, rem, f)) return false;
  Prepare(l, c, f);
  if (f != Field::Pak && f != Field::Part) Izracun(l, rem, c);
  return true;
}

RetailDiscount Maloprodajni(const Line& l, int nic) {
  RetailDiscount d;
  if (nic != 2 || l.smpr == 0) return d;
  step([&] {
    const Currency disc = m(l.pvsp) - m(l.vsp);
    const float s = TaxShare(l.stp);
    const Currency tax = Round(m(disc * double(s) / 100), 2);
    d.msr = l.smpr + l.smpsr;
    d.mpvsp = disc.toDouble();
    d.mpip = tax.toDouble();
    d.mpvbp = (disc - tax).toDouble();
  });
  return d;
}

}  // namespace auxcalc
