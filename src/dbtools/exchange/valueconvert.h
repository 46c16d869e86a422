#pragma once
#include <QString>
#include <QVariant>

struct DbColumn;

namespace exchange {

// A value read from a file as the value of a table column of that type: text read as a
// number with either decimal separator, as a date "dd.mm.yyyy" or "yyyy-mm-dd" (with an
// optional time), spreadsheet numbers as dates where the column holds dates. Null stays
// Null. False, with what is wrong in words, when the value does not fit the column.
bool ConvertToColumn(const QVariant& in, const DbColumn& column, QVariant* out, QString* what);

}  // namespace exchange
