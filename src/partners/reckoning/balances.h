#pragma once
#include <QString>
#include <functional>

class DbConnection;

// The balance command of the partner list: the six balance columns of every partner
// (PART_PSDUG, PART_PSPOT, PART_DUG, PART_POT, PART_SDUG, PART_SPOT) worked out anew from the
// general-ledger journal, over the lines on accounts with partner analytics (FKON_ANA 1) by
// their analytic code. Without an opening balance in the year's journal, the previous year's
// totals stand in as the opening amounts; in the year itself the lines of the journal kind
// "PS" are the opening balance and the rest the turnover. Of the two balance columns at most
// one is not zero: debit minus credit on the debit side, or credit minus debit on the credit
// side when the credit is larger. The columns keep what the last run wrote.
namespace partner_balances {

// One unit of work: every partner reset, then the sums written; on a failure nothing
// changes and error says why. A year without its journal adds nothing. progress gets the
// share of each pass's lines read (0-100).
bool Refresh(DbConnection& conn, int year, const QString& fkonSuffix,
             const std::function<void(int)>& progress, QString* error);

}  // namespace partner_balances
