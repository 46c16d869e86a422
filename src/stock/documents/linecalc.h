#pragma once
#include "core/currency.h"

// The price chain of one stock document line while the line form edits it: the values that
// follow from quantity and prices, computed from the price with tax in retail and catering
// units (types 5 and 6) and from the price without tax in every other unit; the margin, the
// tax and return-fee amounts, and the two fields of customer profile 14 (the price with tax
// less 5 % and the margin it leaves). Amounts are currency with four decimals; Round(x, n)
// takes a half to the even digit.
namespace linecalc {

struct Line {
  double kol = 0;     // quantity
  double pak = 0;     // packages or pieces
  double part = 0;    // packaging size of the article
  Currency nc, nv;    // purchase price and value
  double stp = 0;     // total tax rate %
  Currency cbp, vbp;  // price and value without tax
  Currency cpn, vpn;  // return fee per unit and of the line
  Currency csp, vsp;  // price and value with tax
  // Displays, never stored.
  double sm = 0;   // margin rate %
  Currency im;     // margin amount
  Currency ip;     // tax amount
  Currency kcsp;   // price with tax less 5 %
  double ksm = 0;  // margin rate at kcsp
};

// What the chain needs besides the line.
struct Context {
  int unitType = 1;         // PJED_TIP of the header's unit
  bool packages = false;    // DCFG_TRG_PAKIRANJE 1
  bool correction = false;  // the line form was opened for a correction
  bool valueLine = false;   // the line is of kind V
  // The two profile-14 values the chain last wrote, so that a field left unchanged does
  // nothing.
  Currency lastKcsp;
  double lastKsm = 0;
};

// The fields whose leaving runs a rule.
enum class Field { Kol, Pak, Nc, Nv, Sm, Cbp, Cpn, Csp, Vsp, Kcsp, Ksm };

// Percentage of tax contained in an amount with tax: Round(100 x STP / (100 + STP), 4), 0 when
// 100 + STP is 0.
double TaxShare(double stp);

// The recomputation. Does nothing for a value line in a correction.
void Stavka_Izracun(Line& l, Context& ctx);
// The rule of the field left, then the recomputation (packages: no recomputation). The
// profile-14 fields act only when they differ from what the chain last wrote.
void FieldLeft(Line& l, Context& ctx, Field f);
// The displays of a line loaded from its stored values.
void LoadedDisplays(Line& l, Context& ctx);

}  // namespace linecalc
