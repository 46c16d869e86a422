#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "schema/sy_tabledef.h"

class DbConnection;
class Recordset;

// Where the codes of a code list are used, so that a code in use is not deleted. The columns
// that hold a list's codes come from the table definitions: a text column of the code's width
// whose name ends as the list's codes are named (a unit of measure "..._JM", a tax group
// "..._POR"), and a few columns named outright. The lists:
//   DART articles, DJMJ units of measure, PJED business units, DPOR tax groups, RISP document kinds
//   (a kind column stands beside a unit column: "ZPRO_ISP" beside "ZPRO_JED"), DTXT texts and DSIF,
//   the generic code list, whose codes are held by the columns of their kind; the weighbridge
//   goods VAGADART and unloading places VAGADIST, and the scales VAGADVAG, whose codes are
//   kept within a business unit and so held by a unit column and a code column together.
// A list with no rule here has no holders: its codes are never in use.
namespace code_usage {

// One column of a table definition that holds codes of a list.
struct Holder {
  const sy_table::TableDef* table;
  const sy_table::ColumnDef* column;
  // For codes kept within a unit: the column of the unit beside the code; else nullptr.
  const sy_table::ColumnDef* unit = nullptr;
};

// The holders of a list's codes (the list's table code: "DJMJ", "PJED", ...); for DSIF those
// of one kind. The list's own key column is never one.
std::vector<Holder> HoldersOf(const QString& list, const QString& kind = QString());

// The tables of the database (names from existing) that a definition names, a year table in
// each of its years, the latest first.
QStringList TablesOf(const sy_table::TableDef& def, const QStringList& existing);

// The first row found that holds a code: the code (trimmed), the table as the database names
// it (a year table with its year), the column, the table's name in the catalogue and the key
// of the row (the values of the table's first index joined by "/"; empty when it has none).
struct Use {
  QString code;
  QString table;
  QString column;
  QString description;
  QString key;
};

enum class Status { Free, Used, Failed };

// Looks in every table of the database that a holder's definition names (a year table in
// each of its years, the latest first) for a row holding the code (trimmed; compared as the
// engines compare keys). kind is the kind of a DSIF code, and for a list whose codes are
// kept within a unit the unit, which the row must hold beside the code. Columns the table does not
// have are passed over. A row of the list's own table counts only when it is another row than the
// code's own. On Failed, error says why.
Status FirstUse(DbConnection& conn, const QString& list, const QString& code, const QString& kind,
                Use* use, QString* error);

// The same for the code of the current row of a recordset on the list's table (for DSIF
// its kind is the row's too, for a scale its unit).
Status UseOfRow(Recordset& list, const QString& listTable, Use* use, QString* error);

// What the user is told when a code in use is not deleted.
QString Message(const Use& use);

enum class Removal { Removed, InUse, Failed };

// Deletes the current row of a list (a recordset on the list's table) in one transaction,
// unless its code is in use; also runs in that transaction before the delete (its failure
// fails the removal). The row after the deleted one becomes current (the last at the end).
// On InUse, message is what to tell the user; on Failed, it says why.
Removal RemoveUnused(Recordset& list, const QString& listTable, QString* message,
                     const std::function<bool(DbConnection&)>& also = {});

}  // namespace code_usage
