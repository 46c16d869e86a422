#pragma once
#include <QString>
#include <memory>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "support/db/testcompanydb.h"

// The units of measure (DJMJ, catalogue code TABLE140) as a small table to damage and mend:
// AUTOID, a unique key on DJMJ_SIF, texts of 4, 40 and 3 characters and small integers.
namespace unitstable {

inline const QString kCode = QStringLiteral("TABLE140");
inline const QString kName = QStringLiteral("DJMJ");

// The definition's lists.
DbTableStruct Fields(const SyLibClsDataBase& db);
DbIndexStruct Indexes(const SyLibClsDataBase& db);

// Makes the table from the lists (a table of that name dropped first) and fills it with
// rows numbered 1..rows (at most 999): DJMJ_SIF "U" + n, DJMJ_NAZ "Jedinica n", DJMJ_NEU "Unit n",
// DJMJ_INT n % 2, DJMJ_ERACUNTIP "H" + n % 10, DJMJ_TIMESTAMP null on every third row.
void Make(TestDatabase& d, const DbTableStruct& fields, const DbIndexStruct& indexes, int rows);

// The rows as text, one line per row in AUTOID order, of the columns given.
QStringList Rows(TestDatabase& d, const QStringList& columns);

// The catalogue of the company (TableListFor) with only the given codes ticked.
std::unique_ptr<Recordset> Catalogue(const QStringList& ticked);
// Moves the catalogue to the row of that table name; false when there is none.
bool Seek(Recordset& catalogue, const QString& name);

}  // namespace unitstable
