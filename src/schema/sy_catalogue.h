#pragma once
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Recordset;
class SyLibClsDataBase;

// The catalogue of every table the company database may hold, in its fixed order.
namespace sy_table_init {
enum class CatalogueKind {
  Fixed,         // the name as written
  Year,          // the name followed by the business year; earlier years follow in mode 2
  YearNoWalk,    // a year table whose earlier years are never listed
  PreviousYear,  // the name followed by the business year minus 1
  Day,           // the point-of-sale day tables, expanded by the structure tool; not selected
};

struct CatalogueEntry {
  const char* code;  // "TABLE001" ... "Table956", compared exactly
  const char* name;  // the table name, or its prefix for year tables
  CatalogueKind kind;
  const char* description;
};

// The 357 fixed entries, in catalogue order.
const std::vector<CatalogueEntry>& CatalogueEntries();

// The catalogue as a disconnected, updatable recordset of nine columns (TMP_SIFTAB,
// TMP_NAZTAB, TMP_OPITAB, TMP_DBATAB, TMP_RNOTAB, TMP_CHKTAB, TMP_STRTAB, TMP_SELTAB,
// TMP_NAPTAB), positioned on its first row. Mode 2 adds, after each year table, the
// consecutive earlier years that exist in the company database. The business year and the
// chart of accounts come from the open company.
std::unique_ptr<Recordset> TableList(int mode);

// The same for a given business year (four digits), chart-of-accounts suffix (empty when the
// plain chart applies) and, for mode 2, the tables that exist.
std::unique_ptr<Recordset> TableListFor(const QString& year, const QString& chartSuffix,
                                        const QStringList* existingTables);

// Appends one row (all columns but TMP_NAPTAB) and makes it current.
bool TableListAddRow(Recordset& rs, const QString& code, const QString& name,
                     const QString& description, const QString& database, float rows, short check,
                     short structure, short selected);

// Runs the definition of every table of the catalogue (TableList(1)) on the database, with
// CHECKTABLEEXIST on for the walk: what is missing is made, new code tables are filled. A
// table that cannot be made is reported by its definition and the walk goes on. progress
// gets n * 100 / N after each row. Answers the rows walked; failed (when given) counts the
// definitions that answered False.
int RunCatalogue(SyLibClsDataBase& db, const std::function<void(int percent)>& progress = {},
                 int* failed = nullptr);

// After the current row, a year table of the business year, adds the consecutive earlier
// years found in the list of existing tables (letter case ignored); nothing without a list.
void TableListAddYears(Recordset& rs, const QStringList* existingTables, const QString& year);
}  // namespace sy_table_init
