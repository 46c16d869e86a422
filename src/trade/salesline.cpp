#include "trade/salesline.h"

#include <cmath>
#include <stdexcept>

namespace salesline {

namespace {

// Half to even in decimal: a double within a hair of a half (2.345 is held as 2.34499...) is
// taken as the half the user typed, so the result is that of the decimal value.
double r(double x, int n) {
  if (!std::isfinite(x)) throw std::overflow_error("salesline: value out of range");
  const double p = std::pow(10.0, n);
  const double s = x * p;
  if (std::fabs(s) >= 4503599627370496.0) throw std::overflow_error("salesline: value too large");
  const double f = std::floor(s);
  const double diff = s - f;
  const double hair = 1e-9 * std::max(1.0, std::fabs(s));
  double whole;
  if (std::fabs(diff - 0.5) <= hair)
    whole = std::fmod(f, 2.0) == 0 ? f : f + 1;
  else
    whole = diff < 0.5 ? f : f + 1;
  const double out = whole / p;
  return out == 0 ? 0.0 : out;  // no negative zero
}
double r2(double x) {
  return r(x, 2);
}
// A money amount: four decimals.
double m(double x) {
  return r(x, 4);
}

// A step that fails (an overflow) leaves its targets as they were; the next step runs.
template <class F>
void step(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

int decimals(const Context& ctx) {
  const int d = ctx.priceDecimals == 0 ? 4 : ctx.priceDecimals;
  return d > 0 ? d : 3;
}

void wholesale(Line& l, const Context& ctx, const Last& last) {
  const float share = Udio(l.stp);
  step([&] {
    if (l.kol != last.kol || l.pcbp != last.pcbp) l.pvbp = r2(l.kol * l.pcbp);
  });
  step([&] { l.nv = r2(l.kol * l.nc); });
  step([&] { l.vpn = r2(l.kol * l.cpn); });
  double u1 = 0, d1 = 0, u2 = 0;
  step([&] {
    const double pct = ctx.profile == 74 ? 100 - l.sr : l.sr;
    u1 = m(l.pcbp * pct / 100);
    d1 = m(l.pvbp * pct / 100);
  });
  step([&] { l.ir = r2(d1); });
  step([&] { l.cr = l.kol != 0 ? m(l.ir / l.kol) : 0; });
  step([&] {
    u2 = m((l.pcbp - u1) * l.ssr / 100);
    l.isr = r2(m((l.pvbp - d1) * l.ssr / 100));
  });
  step([&] { l.cbp = r2(l.pcbp - u1 - u2); });
  step([&] { l.vbp = r2(l.pvbp - l.ir - l.isr); });
  double t1 = 0;
  step([&] {
    t1 = m(l.cbp * l.stp / 100);
    l.ip = r2(ctx.shift ? l.ip : l.vbp * l.stp / 100);
  });
  step([&] { l.csp = r2(l.cbp + t1 + l.cpn); });
  step([&] { l.vsp = r2(l.vbp + l.ip + l.vpn); });
  if (!ctx.vim) return;
  step([&] {
    if (l.pcbp == ctx.lagerCbp && l.stp == ctx.lagerStp && l.sr == 0 && l.ssr == 0)
      l.csp = ctx.lagerCsp;
  });
  step([&] { l.vsp = r2(l.kol * l.csp); });
  double mu = 0;
  step([&] {
    mu = m((l.csp - l.cpn) * share / 100);
    l.ip = r2(ctx.shift ? l.ip : m((l.vsp - l.vpn) * share / 100));
  });
  step([&] { l.cbp = r2(l.csp - l.cpn - mu); });
  step([&] { l.vbp = r2(l.vsp - l.vpn - l.ip); });
  step([&] {
    if (l.sr != 0 && l.ssr != 0) {
      l.ir = r2(l.pvbp * l.sr / 100);
      l.isr = m(l.pvbp - l.vbp - l.ir);
    } else if (l.sr != 0) {
      l.ir = m(l.pvbp - l.vbp);
      l.isr = 0;
    } else if (l.ssr != 0) {
      l.isr = m(l.pvbp - l.vbp);
      l.ir = 0;
    } else {
      l.ir = 0;
      l.isr = 0;
    }
  });
  step([&] { l.cr = l.kol != 0 ? m(l.ir / l.kol) : 0; });
  step([&] {
    if (m(l.pvbp - l.ir - l.isr) != l.vbp) l.pvbp = m(l.vbp + l.ir + l.isr);
  });
}

void retail(Line& l, bool shift) {
  const float share = Udio(l.stp);
  step([&] { l.nv = r2(l.kol * l.nc); });
  step([&] { l.vpn = r2(l.kol * l.cpn); });
  step([&] { l.mvpn = r2(l.kol * l.mcpn); });
  step([&] { l.pvsp = r2(l.kol * l.pcsp); });
  double t = 0, z = 0;
  step([&] {
    t = m(l.pcsp * l.smpr / 100);
    z = m(l.pvsp * l.smpr / 100);
    l.impr = r2(z);
  });
  step([&] { l.csp = r2(l.pcsp - t); });
  step([&] { l.vsp = r2(l.pvsp - z); });
  double mu = 0;
  step([&] {
    mu = m((l.csp - l.cpn) * share / 100);
    l.ip = r2(shift ? l.ip : m((l.vsp - l.vpn) * share / 100));
  });
  step([&] { l.cbp = r2(l.csp - l.cpn - mu); });
  step([&] { l.vbp = r2(l.vsp - l.vpn - l.ip); });
  l.ssr = l.isr = l.sr = l.ir = l.cr = 0;
  step([&] {
    if (l.kol != 0) l.cr = m(l.impr / l.kol);
  });
  l.pcbp = l.cbp;
  l.pvbp = l.vbp;
  if (l.smpr == 0) return;
  step([&] {
    l.sr = l.smpr;
    if (l.smpr == 100) return;  // nothing to gross up: the value stays the net one
    l.pvbp = r2(l.vbp * (1 + l.smpr / (100 - l.smpr)));
    if (l.kol != 0) l.pcbp = r(l.pvbp / l.kol, 4);
    l.ir = m(l.pvbp - l.vbp);
    l.cr = l.kol != 0 ? m(l.impr / l.kol) : 0;
  });
}

// The list value from a currency value, and the list price from it.
void izValute(Line& l, const Context& ctx) {
  step([&] { l.pvbp = ctx.euroYear ? r(l.pvbpv / ctx.rate, 6) : r(l.pvbpv * ctx.rate, 6); });
  step([&] { l.pcbp = l.kol != 0 ? r(l.pvbp / l.kol, 6) : 0; });
}

void listValue(Line& l, const Context& ctx) {
  step([&] {
    if (ctx.foreign) l.pvbpv = r2(l.kol * l.pcbpv);
  });
  step([&] { l.pvbp = r2(l.kol * l.pcbp); });
}

}  // namespace

float Udio(double stp) {
  if (100 + stp == 0) return 0;
  return float(r(stp * 100 / (100 + stp), 4));
}

void Remember(const Line& l, Last& last) {
  last.art = l.art;
  last.pak = l.pak;
  last.kol = l.kol;
  last.pcsp = l.pcsp;
  last.pvsp = l.pvsp;
  last.smpr = l.smpr;
  last.impr = l.impr;
  last.mcpn = l.mcpn;
  last.pcbpv = l.pcbpv;
  last.pvbpv = l.pvbpv;
  last.pcbp = l.pcbp;
  last.pvbp = l.pvbp;
  last.sr = l.sr;
  last.ir = l.ir;
  last.cr = l.cr;
  last.ssr = l.ssr;
  last.cbp = l.cbp;
  last.cpn = l.cpn;
  last.stp = l.stp;
  last.ip = l.ip;
  last.csp = l.csp;
}

void Obracun(Line& l, const Context& ctx, Last& last) {
  if (ctx.method == 1) {
    wholesale(l, ctx, last);
  } else if (ctx.method == 2) {
    retail(l, ctx.shift);
  }
  Remember(l, last);
}

void Valuta(Line& l, const Context& ctx) {
  if (!ctx.foreign) {
    l.pcbpv = l.pvbpv = 0;
    return;
  }
  step([&] {
    l.pvbpv = ctx.rate == 0 ? 0 : r2(ctx.euroYear ? l.pvbp * ctx.rate : l.pvbp / ctx.rate);
  });
  step([&] { l.pcbpv = l.kol != 0 ? r(l.pvbpv / l.kol, 6) : 0; });
  step([&] { l.pvbpv = r2(l.kol * l.pcbpv); });
  izValute(l, ctx);
}

bool FieldLeft(Line& l, const Context& ctx, Last& last, Field f) {
  const auto recompute = [&] {
    Obracun(l, ctx, last);
    return true;
  };
  switch (f) {
    case Field::Kol:
      if (l.kol == last.kol) return false;
      step([&] {
        if (ctx.packages) l.pak = l.part != 0 ? r(l.kol / l.part, 3) : 0;
      });
      listValue(l, ctx);
      return recompute();
    case Field::Pak:
      if (l.pak == last.pak) return false;
      step([&] {
        if (ctx.packages) l.kol = r2(l.part * l.pak);
      });
      listValue(l, ctx);
      return true;
    case Field::Part:
      step([&] {
        if (ctx.packages) l.kol = r(l.part * l.pak, 3);
      });
      listValue(l, ctx);
      return true;
    case Field::Stp:
      return recompute();
    case Field::Pcbp:
      if (l.pcbp == last.pcbp) return false;
      step([&] { l.pvbp = r2(l.kol * l.pcbp); });
      Valuta(l, ctx);
      return recompute();
    case Field::Pvbp:
      if (l.pvbp == last.pvbp) return false;
      step([&] {
        if (l.kol != 0) l.pcbp = r(l.pvbp / l.kol, decimals(ctx));
      });
      Valuta(l, ctx);
      return recompute();
    case Field::Pcbpv:
      step([&] { l.pvbpv = r(l.kol * l.pcbpv, 6); });
      izValute(l, ctx);
      return recompute();
    case Field::Pvbpv:
      if (l.kol != 0) {
        step([&] { l.pcbpv = r(l.pvbpv / l.kol, 6); });
        izValute(l, ctx);
      }
      return recompute();
    case Field::Sr:
      if (l.sr == last.sr) return false;
      return recompute();
    case Field::Ir:
      if (l.ir == last.ir) return false;
      step([&] { l.sr = l.pvbp != 0 ? r(l.ir * 100 / l.pvbp, 6) : 0; });
      return recompute();
    case Field::Cr:
      if (l.cr == last.cr) return false;
      step([&] {
        if (ctx.method == 1) {
          l.ir = r2(l.kol * l.cr);
          l.sr = l.pvbp != 0 ? r(l.ir * 100 / l.pvbp, 6) : 0;
        } else {
          l.impr = r2(l.kol * l.cr);
          l.smpr = l.pvsp != 0 ? r(l.impr * 100 / l.pvsp, 6) : 0;
        }
      });
      return recompute();
    case Field::Ssr:
      if (l.ssr == last.ssr) return false;
      return recompute();
    case Field::Cbp:
      if (l.cbp == last.cbp) return false;
      return recompute();
    case Field::Ip:
      if (!ctx.shift || l.ip == last.ip) return false;
      step([&] { l.vsp = m(l.vbp + l.vpn + l.ip); });
      last.ip = l.ip;
      return true;
    case Field::Csp: {
      if (l.csp == last.csp) return false;
      const float k = Udio(l.stp);
      step([&] {
        l.vsp = r2(l.kol * l.csp);
        const double u = m((l.csp - l.cpn) * k / 100);
        l.ip = r2(m((l.vsp - l.vpn) * k / 100));
        l.cbp = r2(l.csp - l.cpn - u);
        l.vbp = r2(l.vsp - l.vpn - l.ip);
        l.ssr = l.isr = l.sr = l.ir = 0;
        l.pcbp = l.cbp;
        l.pvbp = l.vbp;
      });
      Valuta(l, ctx);
      return recompute();
    }
    case Field::Pcsp:
      if (l.pcsp == last.pcsp) return false;
      step([&] { l.pvsp = r2(l.kol * l.pcsp); });
      return recompute();
    case Field::Pvsp:
      if (l.pvsp == last.pvsp) return false;
      step([&] {
        if (l.kol != 0) l.pcsp = r(l.pvsp / l.kol, decimals(ctx));
      });
      return recompute();
    case Field::Smpr:
      if (l.smpr == last.smpr) return false;
      return recompute();
    case Field::Impr:
      if (l.impr == last.impr) return false;
      step([&] { l.smpr = l.pvsp != 0 ? r(l.impr * 100 / l.pvsp, 6) : 0; });
      return recompute();
    case Field::Mcpn:
      if (l.mcpn == last.mcpn) return false;
      l.cpn = l.mcpn;
      return recompute();
  }
  return false;
}

MaloprodajniPopust Popust(const Line& l, int method) {
  MaloprodajniPopust p;
  if (method != 2 || l.smpr == 0) return p;
  step([&] {
    const double d = m(l.pvsp - l.vsp);
    const double t = r2(d * Udio(l.stp) / 100);
    p = {l.smpr, d, t, m(d - t)};
  });
  return p;
}

Totals& Totals::operator+=(const Totals& o) {
  for (int i = 0; i < 9; ++i) v[i] = m(v[i] + o.v[i]);
  return *this;
}

Totals Totals::operator-(const Totals& o) const {
  Totals t;
  for (int i = 0; i < 9; ++i) t.v[i] = m(v[i] - o.v[i]);
  return t;
}

Totals Udjel(double vsp, double mpvsp, double pvbp, double ir, double isr, double vbp, double ip,
             double vpn) {
  Totals t;
  const double in[9] = {vsp + mpvsp, mpvsp, pvbp, ir, isr, vbp, ip, vpn, vsp};
  for (int i = 0; i < 9; ++i) t.v[i] = m(in[i]);
  return t;
}

}  // namespace salesline
