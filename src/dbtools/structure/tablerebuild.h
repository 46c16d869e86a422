#pragma once
#include <QString>
#include <QVariant>
#include "company/sylibclsdatabase.h"

// Brings an existing table to its definition by making it anew and copying its rows over.
namespace table_rebuild {

// The value a column of that type gets where the row has none: 0 for numbers, an empty
// text for text, long text and binary, Null for dates (and for any other type).
QVariant TypeDefault(int adoType);

// The first row whose value of a column does not fit the definition's column of the same
// name (a text longer than the new size, a text that is no number in a number column, a
// fraction or an out-of-range number in a whole-number column), told as a message that
// names the table, the row and the column; empty when every row fits. *failed is set when
// the rows could not be read.
QString FirstMisfit(DbConnection& c, const QString& table, const DbTableStruct& fields,
                    const DbIndexStruct& indexes, bool* failed = nullptr);

// The table made anew from the definition with its rows: the table is renamed aside, the
// new one made, every row copied (columns by name; a column the table lacks gets its
// type's default, one the definition lacks is left behind; nullsToDefaults, or a column the
// definition requires, gives Null values their type's default), the rows counted on both
// sides and the old table dropped, all in one transaction. On any failure, rows that do not
// fit included, nothing is changed and *error says why.
bool Rebuild(SyLibClsDataBase& db, const QString& table, const DbTableStruct& fields,
             const DbIndexStruct& indexes, bool nullsToDefaults, QString* error);

}  // namespace table_rebuild
