#pragma once
#include <QStringList>
#include <vector>

#include "core/currency.h"

class Recordset;

// The VAT summary of the supplier's invoice on the procurement header: total, non-taxable part,
// bases and input tax at 5, 10, 13 and 25 %, and the tax total. In the bases mode the total
// follows the parts; in the total mode the 25 % base and tax take up what the typed parts leave.
namespace vatsummary {

enum Amount { T, N, B5, B10, B13, B25, V5, V10, V13, V25, S, AmountCount };

struct PdvRekap {
  Currency a[AmountCount];
  Currency remembered[AmountCount];
  int row = 0;             // index of the VAT-return row (stored as index + 1)
  bool totalMode = false;  // DOBR_CHANV 1
  Currency& operator[](Amount x) { return a[x]; }
  Currency operator[](Amount x) const { return a[x]; }
};

// The items of the VAT-return row list, by index.
const QStringList& RowItems();
// Rows whose supplier invoice carries no VAT: the input tax is computed on top of the total.
bool SelfAssessed(int row);

void PdvRekap_Preracunaj(PdvRekap& p);
// The leave rule of an amount field (any but S); false when it equalled its remembered value.
bool FieldLeft(PdvRekap& p, Amount field);
// Change of the total: while the remembered total is zero it acts at once as its leave rule.
void TotalChanged(PdvRekap& p);

// One line's part of the summary computed from the lines.
struct LineAmounts {
  Currency vpn;  // return-fee value
  Currency nv;   // purchase value, dependent costs included
  double stp = 0;
};
// Fills the amounts from the lines; the remembered values stay. The non-taxable part holds the
// lines at rate 0 and the return fees, so that the total equals the sum of the summary.
void FromLines(PdvRekap& p, const std::vector<LineAmounts>& lines);
// The same from a recordset of lines (PNAB_VPN, PNAB_NV, PNAB_STP), walked on a clone.
void FromLines(PdvRekap& p, const Recordset& lines);

}  // namespace vatsummary
