#include "procurement/reckoning/discounts.h"

#include "core/format.h"

namespace discounts {

namespace {

void remember(Rabati& r) {
  for (int i = 0; i < 5; ++i) {
    r.lastSr[i] = float(r.srn[i]);
    r.lastIr[i] = float(r.irn[i]);
  }
}

double base(const Rabati& r, int n) {
  double b = r.bfv;
  for (int i = 0; i < n; ++i) b -= r.irn[i];
  return b;
}

}  // namespace

void Stavka_Ucitaj(Rabati& r) {
  const double parts = r.irn[0] + r.irn[1] + r.irn[2] + r.irn[3] + r.irn[4];
  if (Round(r.ir, 2) != Round(parts, 2)) {
    r.srn[0] = r.sr;
    r.irn[0] = r.ir;
    for (int i = 1; i < 5; ++i) r.srn[i] = r.irn[i] = 0;
  }
  remember(r);
}

void Rabati_Izracun(Rabati& r) {
  for (int i = 0; i < 5; ++i) r.irn[i] = Round(r.srn[i] * base(r, i) / 100, 2);
  r.ir = Round(r.irn[0] + r.irn[1] + r.irn[2] + r.irn[3] + r.irn[4], 2);
  r.sr = r.bfv == 0 ? 0 : Round(100 * r.ir / r.bfv, 6);
  remember(r);
}

bool RateLeft(Rabati& r, int n) {
  if (r.srn[n] == double(r.lastSr[n])) return false;
  Rabati_Izracun(r);
  return true;
}

bool AmountLeft(Rabati& r, int n) {
  if (r.irn[n] == double(r.lastIr[n])) return false;
  const double b = base(r, n);
  r.srn[n] = b == 0 ? 0 : Round(100 * r.irn[n] / b, 6);
  Rabati_Izracun(r);
  return true;
}

}  // namespace discounts
