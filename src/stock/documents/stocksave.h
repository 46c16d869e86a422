#pragma once
#include <optional>
#include "stock/documents/stockdocument.h"

class Recordset;

// The save and the delete of a stock document, each one unit of work (unitofwork::Run):
// header, lines, price-list stock, the unit's cost-of-goods mark and, for an incoming
// document, the price list and the automatic price-change record are all stored or none.
namespace stockdoc {

// The header fields a refused save puts the focus on (tab 0 general data, 1 commission).
enum class Polje { Nijedno, Jed, Isp, Rbr, Dat, Par, Kik };
struct Odbijeno {
  Polje polje = Polje::Nijedno;
  int tab = 0;
};

// The checks before the save, in order, each showing its own message: the write right, the
// date in the period, unit (of the user's units), kind (active), number, date, and with
// commissions the commission and its partner. Unit, kind and partner are trimmed in h.
// nullopt when the document may be saved.
std::optional<Odbijeno> Pohrani_Provjera(Header& h);

// What the save writes.
struct Pohrana {
  Mode mode = New;
  Header header;               // checked; its totals are written as they stand
  Recordset* lines = nullptr;  // the working line set
  Recordset* list = nullptr;   // the list's header set; in edit mode on the document's row
};

// The save after the checks: a new document takes the first free number from the typed one
// upward under the series' lock (p.header.rbr becomes the number used); the header is written
// through the list's header set, the lines rewritten in place in position order (lines of
// kinds the save does not write are left out; a component line P repeats the position of the
// line before it), the price-list stock moved from what the stored lines moved to what the
// new ones move, the unit's cost-of-goods mark lowered to the earlier of the stored and the
// new date, and for direction 1 the price list and the automatic price-change record
// updated; with work orders a new work order code is added. A failure rolls all of it back,
// reads the list again and asks whether to try again (unitofwork::Run). True when stored.
bool Pohrani(Pohrana& p);

// After a stored save with automatic calculation (TRGAONV 1): the cost-of-goods calculation
// of the document's articles (the form rk_o_onv, when registered), after the save committed.
void ObracunNakonPohrane(const Header& h);

// The delete of the list's current document: its lines and header, the price-list stock its
// lines moved reversed line by line, and the unit's cost-of-goods mark lowered to the
// document's date. True when deleted; the list has lost the row.
bool Obrisi(Recordset& list);

}  // namespace stockdoc
