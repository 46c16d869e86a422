#pragma once
#include <QDate>
#include <QString>

#include "company/dbconnection.h"
#include "core/currency.h"

// Values of a row read in place (DbCells), for the ledger reports' long reads: a Null cell
// reads as the zero of its kind, text right-trimmed by the engines' convention.
namespace ledgercells {

QString textAt(const DbCells& c, int col);
int wholeAt(const DbCells& c, int col);
Currency moneyAt(const DbCells& c, int col);
// Invalid for Null.
QDate dateAt(const DbCells& c, int col);

}  // namespace ledgercells
