#pragma once
#include "core/currency.h"

class Recordset;

// The dependent costs of a procurement document: eight cost amounts turned into rates of the
// cost base (the invoice amount in the home currency), their totals, and their spread over the
// lines by the lines' net invoice values.
namespace depcosts {

enum Cost { Car, Spe, Tra, Ot1, Ot2, Ot3, Ot4, Ost, CostCount };

struct ZavisniTroskovi {
  int year = 2025;  // from 2023 the rate is foreign units per euro, before kuna per foreign unit
  double tec = 0;
  Currency iruv;  // invoice amount in the document currency
  Currency ozt;   // cost base
  Currency amount[CostCount];
  double rate[CostCount] = {};
  Currency izt;    // cost total
  double szt = 0;  // rate total: the document's dependent-cost rate
};

// The change handlers; each also runs the handler of the field it changes, as the form's
// change notifications would, and stops where a value stays.
void IruvChanged(ZavisniTroskovi& z);
void OztChanged(ZavisniTroskovi& z);
void ZavisniTroskovi_Preracunaj(ZavisniTroskovi& z);

// What the spread changed in the header's totals (new minus old).
struct Totals {
  Currency izt, nv, im;
};
// Applies the rate to every line of the working line set (PNAB_ columns); the price and value
// without tax and the prices with tax stay.
Totals AzurirajPozicije(Recordset& lines, double rate);

}  // namespace depcosts
