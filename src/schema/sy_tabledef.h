#pragma once
#include <span>

#include "company/dbconnection.h"

class SyLibClsDataBase;

namespace sy_table {

// Type of a column whose code follows the database it is built for:
// 135 on the server ("MSSQL"), 7 everywhere else.
inline constexpr short kDate = 0;
// A stock quantity: type 4 for the structure comparison, held in double precision on both
// engines (DbColumn::wide), since single precision cannot hold tens of millions of
// kilograms to three decimals.
inline constexpr short kStockQty = -4;

// One column of a table definition, in creation order.
struct ColumnDef {
  const char* name;
  short type;  // ADO type code, kDate or kStockQty
  short size;  // defined size: characters for text, else as defined (mostly 0)
  bool nullable;
};

// One index of a table definition. Its name is fixedName when given, else the table's
// name followed by the index's position in the list (1, 2, ...).
struct IndexDef {
  const char* columns;  // joined by "+"
  bool primary;
  bool unique;
  const char* fixedName = nullptr;
};

// How the definition procedure names its table.
enum class NameRule : unsigned char {
  Fixed,  // always the code; a name argument is ignored
  Year,   // the name argument, else the code followed by the business year
  Named,  // the name argument, else defaultName
  Fkon,   // the name argument, else "FKON" followed by the chart-of-accounts suffix
  // The name argument, else the code followed by the business year minus one; without a
  // valid business year no name is built, even when one is passed.
  PreviousYear,
  Day,  // the name argument, else "T" followed by today's date as yymmdd
};

// Departures from the common flow of a definition procedure.
enum Variant : unsigned {
  Always = 1u << 0,          // runs whatever CheckTableExist says
  ForceFlag = 1u << 1,       // takes a force flag instead of the name
  ForceArgument = 1u << 2,   // takes the name and a force flag
  AlsoKvdatdimg = 1u << 3,   // runs also when the KVDATDIMG setting is 1
  Existence = 1u << 4,       // a creation counts when the table exists afterwards
  Message = 1u << 5,         // a failed creation shows "Nije uspjelo kreiranje tabele!"
  WarnsOnly = 1u << 6,       // a structure difference only warns
  FillerIfTrgPnp = 1u << 7,  // the filler runs only when DCFG_TRG_PNP is 1
  OwnRow = 1u << 8,          // writes its single row of the year after creation
  FillerFails = 1u << 9,     // a filler that fails (it has reported why) fails the procedure
  YearInName = 1u << 10,     // the name must end in the four-digit year its filler writes
  AlsoKvdatdreg = 1u << 11,  // runs also when the KVDATDREG setting is 1
};

// Writes a code table's initial rows; true on success.
using Filler = bool (*)(SyLibClsDataBase&);
// Writes the initial rows of a table under the name it was created with (year tables).
using TableFiller = bool (*)(SyLibClsDataBase&, const QString& table);

// The type a column is made with, where it follows a session setting.
using ColumnType = short (*)(const ColumnDef&);

struct TableDef {
  short number;  // catalogue number: "TABLE" + three digits
  const char* code;
  NameRule rule;
  const char* defaultName;  // NameRule::Named
  unsigned variants;
  Filler filler;  // initial rows written after creation, or nullptr
  std::span<const ColumnDef> columns;
  std::span<const IndexDef> indexes;
  TableFiller tableFiller = nullptr;  // initial rows under the table's actual name, or nullptr
  ColumnType columnType = nullptr;    // nullptr: every column as listed
  // Percent of a page new rows fill on PostgreSQL (0: all of it), for tables whose rows are
  // rewritten in bulk: a rewrite that fits on the row's own page leaves the indexes alone.
  short fillFactor = 0;

  QString procedureName() const;  // "Table001"
};

// Every definition, ordered by number.
std::span<const TableDef> Definitions();
// The definition of that number, or nullptr.
const TableDef* Definition(int number);

// The definitions of each group of tables, in any order; Definitions() merges them.
std::span<const TableDef> SystemDefinitions();
std::span<const TableDef> YearDefinitions();
std::span<const TableDef> FinanceDefinitions();
std::span<const TableDef> RegisterDefinitions();
std::span<const TableDef> PayrollDefinitions();

}  // namespace sy_table
