#pragma once

// The five chained discounts of one line, each on what the previous ones left; the dialog edits
// a copy of the line's figures and hands total and parts back on OK.
namespace discounts {

struct Rabati {
  double bfv = 0;  // gross invoice value: the first base
  double sr = 0, ir = 0;
  double srn[5] = {}, irn[5] = {};
  // Last-seen rates and amounts: a field left with its value as kept recomputes nothing.
  float lastSr[5] = {}, lastIr[5] = {};
};

// Opening: a total that the parts do not make up (typed in the line, or stale parts) becomes the
// first discount.
void Stavka_Ucitaj(Rabati& r);
void Rabati_Izracun(Rabati& r);
// Leaving rate or amount n (0 to 4); false when the field was unchanged.
bool RateLeft(Rabati& r, int n);
bool AmountLeft(Rabati& r, int n);

}  // namespace discounts
