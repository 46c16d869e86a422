#pragma once
#include <QString>

// The price chain of one sales line while its editor edits it: from the quantity and a list
// price the discounts, the net price and value, the tax, the return fee and the price and value
// with tax. The wholesale method (unit's price basis 1) starts from the price without tax and
// adds the tax; the retail method (2) starts from the price with tax and takes the tax out.
// Field values are doubles as the editor holds them; money steps are kept at four decimals and
// every rounding is half to even, exactly in decimal. Plain code, so the sales forms share it
// and tests drive it without a window.
namespace salesline {

struct Line {
  QString art;
  double kol = 0, pak = 0, part = 0;
  double nc = 0, nv = 0;
  double pcbp = 0, pvbp = 0, pcbpv = 0, pvbpv = 0;
  double sr = 0, ir = 0, cr = 0, ssr = 0, isr = 0;
  double cbp = 0, vbp = 0, stp = 0, ip = 0, cpn = 0, vpn = 0, csp = 0, vsp = 0;
  double pcsp = 0, pvsp = 0, smpr = 0, impr = 0, mcpn = 0, mvpn = 0;
};

// The values of the last calculation: a field left with its value as kept here does nothing.
struct Last {
  QString art;
  double pak = 0, kol = 0, pcsp = 0, pvsp = 0, smpr = 0, impr = 0, mcpn = 0, pcbpv = 0, pvbpv = 0;
  double pcbp = 0, pvbp = 0, sr = 0, ir = 0, cr = 0, ssr = 0, cbp = 0, cpn = 0, stp = 0, ip = 0;
  double csp = 0;
};

struct Context {
  int method = 1;       // the unit's price basis: 1 wholesale, 2 retail, other: nothing computed
  bool shift = false;   // the typed tax amount is kept
  int profile = 0;      // DCFG_KOR; 74 reads the discount as the share completed
  bool vim = false;     // DCFG_TRG_VIM 1 in a retail unit (type 5): the price list's retail price
  double lagerCbp = 0;  // the price list's price without tax, rate and price with tax
  double lagerStp = 0;
  double lagerCsp = 0;
  bool foreign = false;  // the currency fields are shown
  double rate = 1;       // the exchange rate of the document (0 counts as 1 when opened)
  bool euroYear =
      true;  // from the euro year the rate divides the foreign value, before it multiplies
  int priceDecimals = 4;  // DCFG_TRG_BRDECMJE; 0 counts as 4
  bool packages = false;  // DCFG_TRG_PAKIRANJE 1
};

// The fields whose leaving (or change) runs a rule.
enum class Field {
  Kol,
  Pak,
  Part,
  Stp,
  Pcbp,
  Pvbp,
  Pcbpv,
  Pvbpv,
  Sr,
  Ir,
  Cr,
  Ssr,
  Cbp,
  Ip,
  Csp,
  Pcsp,
  Pvsp,
  Smpr,
  Impr,
  Mcpn
};

// The tax share of a gross amount in percent, to four decimals as a single: 25 gives 20.
float Udio(double stp);

// The recomputation of the whole line; ends by taking the last values in every case.
void Obracun(Line& l, const Context& ctx, Last& last);
// The rule of the field left: nothing when the field equals its last value (the currency
// fields act on every leaving); otherwise the entry is worked back and, where the field asks
// for it, the line recomputed. True when it acted.
bool FieldLeft(Line& l, const Context& ctx, Last& last, Field f);
// The last values of a line just loaded or filled.
void Remember(const Line& l, Last& last);
// The list price in the document's currency after a price without tax was entered.
void Valuta(Line& l, const Context& ctx);

// The retail discount columns of a written line: rate, amount with tax, its tax and the amount
// without tax (all 0 unless the retail method holds a discount).
struct MaloprodajniPopust {
  double msr = 0, mpvsp = 0, mpip = 0, mpvbp = 0;
};
MaloprodajniPopust Popust(const Line& l, int method);

// The nine totals of the header: pvsp, impr, pvbp, ir, isr, vbp, ip, vpn, vsp.
struct Totals {
  double v[9] = {};
  Totals& operator+=(const Totals& o);
  Totals operator-(const Totals& o) const;
};
// A line's share of the totals from its stored columns.
Totals Udjel(double vsp, double mpvsp, double pvbp, double ir, double isr, double vbp, double ip,
             double vpn);

}  // namespace salesline
