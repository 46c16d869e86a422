#pragma once
#include <QDate>
#include <QString>
#include <optional>

// The prices, discounts and tax code a new sales line takes from the price lists by the
// partner's discount system (PART_RSUSTAV 1 to 7), and the reference values of the line
// editor's price-list panel. Read only; a query that cannot run leaves what was found so far.
namespace salesprices {

struct Upit {
  QString par;           // the invoice's partner
  int sustav = 1;        // PART_RSUSTAV
  int razred = 0;        // PART_RGRU, the partner's discount class
  QString jed;           // the line's stock unit (4)
  QString art, gru, sn;  // article, its group and grouping code
  QDate datum;           // document date: promotions run up to and including their last day
  bool valuta = false;   // the currency fields are shown
  double tecaj = 1;
  bool euroGodina = true;
};

// The partner whose price list a system reads: "7" for system 7 (the shared list of a partner
// group), the partner for 3, 4 and 6, none for the others.
std::optional<QString> CjenikPartnera(const QString& par, int sustav);

struct Cijene {
  // Systems 3 and 7 whose list has no row for the article: the article is refused.
  bool odbijen = false;
  bool izPartnera = false;  // a partner price-list row was used (the panel shows it green)
  bool akcija = false;      // its promotion prices
  bool opci = false;        // the unit's price list (DCIJ) row was used
  QString por;              // tax code to take; empty keeps the article's
  // Line values; unset: the line keeps its own.
  std::optional<double> nc, pcsp, mcpn, pcbp, cbp, cpn, csp, sr, ssr, pcbpv;
  QString zpor;  // DCZP_ZPOR of the partner's row (recipients' permissions)
  // The panel.
  QString ref;
  double zal = 0, ruc = 0, dsr = 0, webmsr = 0, pNc = 0, pCbp = 0, pStp = 0, pCsp = 0;
  bool zalIzCjenika = false;  // the stock came from the unit's price list
};

// The price filling of a new article (steps of the partner list, the partner discounts and the
// general list).
Cijene Cijena(const Upit& u);

// True when the partner list of system 3 or 7 holds the article (other systems: true).
bool UCjenikuPartnera(const QString& par, int sustav, const QString& art);

}  // namespace salesprices
