#pragma once
#include <QDate>
#include <QString>
#include <optional>

// The prices, discounts and tax group an article takes on a sales line, by the partner's
// rebate system (PART_RSUSTAV):
//   1 the price list, the partner's discount rate staying the line's;
//   2 the price list, the discount of the partner's rebate class in the article group;
//   3 the partner's own price list (DCZP); an article without a price there is refused;
//   4 the partner's own price when it has one, else the price list;
//   5 the price list with the partner's rebates (DRZP);
//   6 the partner's own price with its discounts, else the price list with the rebates;
//   7 as 3, the own prices kept under the partner code "7" for a group of partners.
// A partner price in action on the document's date (its last day included) takes the action's
// columns. Read only; every read that fails ends the reading with its reason, so a caller
// never takes half of a line's prices.
namespace sy_utrg {

struct UlazCijena {
  int sustav = 1;
  QString par, pri;           // the document's partner and recipient
  QString jed, isp;           // the price-list unit and its document kind
  qint32 broj = 0;            // the document's number (the average purchase price leaves it out)
  QString art, gru, sn, tip;  // the article, its group, short name and kind ("S" composite)
  QDate dat;                  // the document's date
  int rgru = 0;               // the partner's rebate class (system 2)
  bool prosjekPcbp = false;   // the kind prices before discounts at the average purchase price
  bool foreign = false;       // a foreign-currency document
  bool euroYear = true;
  double rate = 1;
};

// The stock and price panel beside the line.
struct PanelCijena {
  bool filled = false;
  bool partner = false;        // values of a partner price (shown green)
  bool stockFromList = false;  // the stock of the unit's price list (black) beside a partner price
  QString text;
  double zal = 0;
  float ruc = 0, dsr = 0, webmsr = 0, stp = 0;
  double znc = 0, cbp = 0, csp = 0;
};

struct CijeneArtikla {
  enum class Ishod {
    Ok,
    NemaCijene,        // systems 3 and 7: no partner price, the article is refused silently
    NijeZaPrimatelja,  // profile 6: "Artikl nije definiran za unešenog primatelja."
    Greska,            // a read failed: error says which
  };
  Ishod ishod = Ishod::Ok;
  QString error;
  bool partnerPrice = false;  // a partner price was found
  bool priced = false;        // the prices below are set (a partner price or a price-list row)
  QString por;                // the tax group; empty: the line keeps its own
  double nc = 0, pcsp = 0, csp = 0, pcbp = 0, cbp = 0, cpn = 0;
  bool fromComponents = false;    // nc and pcbp are a composite article's component sums
  std::optional<double> sr, ssr;  // discounts that replace the line's
  double pcbpv = 0;               // a foreign partner price (0: none)
  PanelCijena panel;
};

// The line's prices for the article (the line editor's fill after an article is chosen).
CijeneArtikla CijeneArtikla_Ucitaj(const UlazCijena& in);
// The panel only, for a line opened for editing: the line is not changed.
CijeneArtikla PanelArtikla_Ucitaj(const UlazCijena& in);
// Whether systems 3 and 7 may take the article (the check when a line is taken): Ok when the
// partner's list holds it or the system has no such list, NemaCijene when it does not,
// Greska with error set when the read fails.
CijeneArtikla::Ishod UCjenikuPartnera(const UlazCijena& in, QString* error);

}  // namespace sy_utrg
