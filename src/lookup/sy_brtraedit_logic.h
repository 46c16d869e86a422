#pragma once
#include <QString>

class DbConnection;
class Recordset;

// The correction of the invoice number that a payment line of the journal carries, from the
// ledger's open-item list: the journal line (FPGP of the item's year) and the entry's time
// stamp change in one unit of work with an audit row; only after the commit does the item's
// row in the list take the new number.
namespace sy_brtraedit_logic {

enum class Outcome {
  Empty,      // no number typed: "Novi broj računa mora biti popunjen!"
  Unchanged,  // the number as it was: nothing to write
  Refused,    // a rule, right, lock or period refused it (the user was told)
  NotFound,   // no journal line, or more than one, matches the item (the user was told)
  Failed,     // the write failed and was rolled back (the unit of work told the user)
  Changed,
};

// At most as many characters as the journal line's invoice number holds.
constexpr int MaxLength = 20;

// Corrects the invoice number of the current row of the open items (FOST_ fields) to
// novi. Every refusal is shown through the message box; nothing is written then.
Outcome IspraviBrojRacuna(DbConnection& c, Recordset& items, const QString& novi);

}  // namespace sy_brtraedit_logic
