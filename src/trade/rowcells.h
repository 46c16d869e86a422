#pragma once
#include <QDate>
#include <QString>

#include "company/dbconnection.h"
#include "core/currency.h"

// Values of a row read in place (DbCells), for the long reads of the reports: a Null cell
// reads as the zero of its kind (an invalid date), and so does a column not read (col -1).
namespace rowcells {

QString textAt(const DbCells& c, int col);
int wholeAt(const DbCells& c, int col);
double realAt(const DbCells& c, int col);
Currency moneyAt(const DbCells& c, int col);
QDate dateAt(const DbCells& c, int col);

}  // namespace rowcells
