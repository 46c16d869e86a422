#pragma once

// The reckoning of one line of an auxiliary document while the line editor edits it: what
// leaving a changed field prepares, and the recomputation of the whole line by the unit's
// price method (1 wholesale from the price without tax, 2 retail from the price with tax,
// and wholesale valued from the price list's retail price). Quantities and rates are single
// precision; prices and values are the editor's numbers, converted to currency (four
// decimals, half to even) where the reckoning says money, so a line typed in a foreign
// currency keeps the six decimals of its home price until it is stored.
namespace auxcalc {

struct Line {
  float kol = 0, pak = 0, part = 0;  // quantity, packages, quantity per package
  double nc = 0, nv = 0;             // purchase price and value
  double pcbp = 0, pvbp = 0;         // price and value without tax before discounts
  float sr = 0;                      // discount rate
  double ir = 0;                     // discount amount
  float ssr = 0;                     // second discount rate, on what the first leaves
  double isr = 0;                    // second discount amount
  double cbp = 0, vbp = 0;           // price and value without tax
  float stp = 0;                     // tax rate
  double ip = 0;                     // tax amount
  double cpn = 0, vpn = 0;           // return fee per unit and of the line
  double csp = 0, vsp = 0;           // price and value with tax
  double pcsp = 0, pvsp = 0;         // retail price and value with tax before the retail discount
  float smpr = 0;                    // retail discount rate
  double impr = 0;                   // retail discount amount
  float smpsr = 0;                   // second retail discount rate (profile 83)
  double impsr = 0;                  // second retail discount amount
  double pcbpv = 0, pvbpv = 0;       // price and value before discounts in the foreign currency
};

// The values the fields had after the last load or recomputation: leaving a field that
// still holds its value does nothing.
struct Remembered {
  float pak = 0, kol = 0, smpr = 0, smpsr = 0, sr = 0, ssr = 0;
  double nc = 0, pcsp = 0, pcbpv = 0, pvbpv = 0, pcbp = 0, pvbp = 0, ir = 0, cbp = 0, cpn = 0,
         csp = 0;
};
void Remember(const Line& l, Remembered& r);

struct Context {
  int nic = 1;                 // price method of the header's unit (PJED_NIC)
  int profile = 0;             // DCFG_KOR
  bool fromRetail = false;     // DCFG_TRG_VIM 1 and the price-list unit is a retail unit
  double panelCbp = 0;         // the price list's price without tax, tax rate and price with
  float panelStp = 0;          // tax as the stock panel shows them
  double panelCsp = 0;         //
  bool currencyShown = false;  // the foreign-currency fields are shown
  bool euroYear = true;        // foreign = home x rate (else home = foreign x rate)
  double rate = 1;             // the header's rate, 1 for 0
  bool packaging = false;      // DCFG_TRG_PAKIRANJE 1 or profile 57
  int priceDecimals = 0;       // DCFG_TRG_BRDECMJE
};

// The share of tax in an amount with tax: Round(rate x 100 / (100 + rate), 4) in single
// precision (25 % gives 20); 0 when it cannot be computed.
float TaxShare(float stp);
// The amount at home of a foreign amount, and back, by the document's rate.
double HomeValue(double foreign, const Context& c);
double ForeignValue(double home, const Context& c);

// The recomputation of the line (sy_obracun_pis); a step that cannot be computed leaves its
// field as it was. The remembered values follow.
void Izracun(Line& l, Remembered& r, const Context& c);

// The fields whose leaving runs a rule.
enum class Field {
  Kol,
  Pak,
  Part,
  Pcbp,
  Pvbp,
  Pcbpv,
  Pvbpv,
  Pcsp,
  Sr,
  Ssr,
  Smpr,
  Smpsr,
  Ir,
  Cbp,
  Csp
};
// What leaving the field prepares, without the recomputation.
void Prepare(Line& l, const Context& c, Field f);
// Leaving a field: nothing when it holds its remembered value (the foreign-currency fields
// and the package size always act); else the preparation and, but for the packages and the
// package size, the recomputation. True when it acted.
bool FieldLeft(Line& l, Remembered& r, const Context& c, Field f);

// The retail discount the line stores (PPIS_MSR, PPIS_MPVSP, PPIS_MPIP, PPIS_MPVBP): the
// retail value less the value with tax, with its tax by the tax share. A wholesale line or
// one without a retail discount stores zeros, so no discount removed since stays behind.
struct RetailDiscount {
  float msr = 0;
  double mpvsp = 0, mpip = 0, mpvbp = 0;
};
RetailDiscount Maloprodajni(const Line& l, int nic);

}  // namespace auxcalc
