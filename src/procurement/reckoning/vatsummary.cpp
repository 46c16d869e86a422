#include "procurement/reckoning/vatsummary.h"

#include "company/recordset.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace vatsummary {

namespace {

Currency r2(Currency c) {
  return Round(c, 2);
}
Currency pct(Currency base, int rate) {
  return r2(Currency::fromDouble(base * double(rate) / 100.0));
}

struct Rate {
  Amount base, tax;
  int rate;
};
const Rate kRates[] = {{B5, V5, 5}, {B10, V10, 10}, {B13, V13, 13}, {B25, V25, 25}};

Currency taxes(const PdvRekap& p) {
  return p[V5] + p[V10] + p[V13] + p[V25];
}
Currency bases(const PdvRekap& p) {
  return p[N] + p[B5] + p[B10] + p[B13] + p[B25];
}

void rememberAll(PdvRekap& p) {
  for (int i = 0; i < AmountCount; ++i) p.remembered[i] = p.a[i];
}

// The 25 % base and tax take up what the total leaves after the other parts.
void remainderRule(PdvRekap& p) {
  const bool g = SelfAssessed(p.row);
  if (g) {
    const Currency rest = p[T] - p[N] - p[B5] - p[B10] - p[B13];
    p[V25] = pct(rest, 25);
    p[S] = taxes(p);
    p[B25] = rest;
  } else {
    const Currency rest = p[T] - p[N] - p[B5] - p[V5] - p[B10] - p[V10] - p[B13] - p[V13];
    p[V25] = pct(rest, 20);
    p[S] = taxes(p);
    p[B25] = rest - p[V25];
  }
}

}  // namespace

const QStringList& RowItems() {
  static const QStringList items{
      "III.1. Pretporez od primljenih isporuka u tuzemstvu",
      "III.2. Pretporez od primljenih isporuka u RH za koje PDV obračunava primatelj",
      "III.3. Pretporez od stjecanja dobara unutar EU",
      "III.4. Pretporez od primljenih usluga iz EU",
      "III.5. Pretporez od primljenih isporuka od poreznih obveznika bez sjedišta u RH",
      "III.6. Pretporez pri uvozu",
      "III.7. Ispravci pretporeza",
      "III.8. Pretporez pri uvozu - obračunsko plaćanje PDV-a"};
  return items;
}

bool SelfAssessed(int row) {
  return row == 1 || row == 2 || row == 3 || row == 4 || row == 7;
}

void PdvRekap_Preracunaj(PdvRekap& p) {
  if (!p.totalMode) {
    p[S] = taxes(p);
    p[T] = r2(SelfAssessed(p.row) ? bases(p) : bases(p) + taxes(p));
  } else {
    remainderRule(p);
  }
  rememberAll(p);
}

bool FieldLeft(PdvRekap& p, Amount field) {
  if (field == S || p.a[field] == p.remembered[field]) return false;
  const bool g = SelfAssessed(p.row);
  switch (field) {
    case N:
      break;
    case B5:
    case B10:
    case B13:
      for (const Rate& r : kRates)
        if (r.base == field) p[r.tax] = pct(p[r.base], r.rate);
      break;
    case B25:
      p[V25] = pct(p[B25], 25);
      if (p.totalMode) {
        p[S] = taxes(p);
        p[T] = r2(g ? bases(p) : bases(p) + taxes(p));
      }
      break;
    case V5:
    case V10:
    case V13:
    case V25:
      if (p.totalMode) {
        p[S] = taxes(p);
        Amount base = B25;
        Currency others;
        for (const Rate& r : kRates) {
          if (r.tax == field) {
            base = r.base;
            continue;
          }
          others += g ? p[r.base] : p[r.base] + p[r.tax];
        }
        p[base] = g ? p[T] - p[N] - others : p[T] - p[N] - others - p[field];
        for (Amount x : {T, base, S, field}) p.remembered[x] = p[x];
        return true;
      }
      break;
    case T:
      for (const Rate& r : kRates)
        if (r.rate != 25) p[r.tax] = pct(p[r.base], r.rate);
      remainderRule(p);
      if (p.totalMode) rememberAll(p);
      return true;
    default:
      return false;
  }
  PdvRekap_Preracunaj(p);
  return true;
}

void TotalChanged(PdvRekap& p) {
  if (p.remembered[T] == Currency()) FieldLeft(p, T);
}

void FromLines(PdvRekap& p, const std::vector<LineAmounts>& lines) {
  Currency f, n0, b[4];
  for (const LineAmounts& l : lines) {
    f += l.vpn;
    if (l.stp == 0)
      n0 += l.nv;
    else if (l.stp == 5)
      b[0] += l.nv;
    else if (l.stp == 10)
      b[1] += l.nv;
    else if (l.stp == 13)
      b[2] += l.nv;
    else  // 25 % and any rate no box has, such as 22 or 17
      b[3] += l.nv;
  }
  for (int i = 0; i < 4; ++i) {
    p[kRates[i].base] = b[i];
    p[kRates[i].tax] = pct(b[i], kRates[i].rate);
  }
  p[N] = n0 + f;
  p[S] = r2(taxes(p));
  p[T] = r2(SelfAssessed(p.row) ? bases(p) : bases(p) + taxes(p));
}

void FromLines(PdvRekap& p, const Recordset& lines) {
  const int vpn = lines.FieldIndex("PNAB_VPN"), nv = lines.FieldIndex("PNAB_NV"),
            stp = lines.FieldIndex("PNAB_STP");
  std::vector<LineAmounts> amounts;
  for (int row = 0; row < lines.VisibleRowCount(); ++row) {
    LineAmounts a;
    a.vpn = Currency::fromDouble(tradedb::num(lines.ValueAt(row, vpn)));
    a.nv = Currency::fromDouble(tradedb::num(lines.ValueAt(row, nv)));
    a.stp = tradedb::num(lines.ValueAt(row, stp));
    amounts.push_back(a);
  }
  FromLines(p, amounts);
}

}  // namespace vatsummary
