#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <utility>
#include <vector>

class SyLibClsDataBase;
class DbConnection;
struct DbColumn;

namespace sy_table_init {
// A code table's initial rows as data. Every value is text and is converted to the type the
// table gives its column, so the lists read as the rows are printed.
struct InitRows {
  const char* table = "";
  const char* key = "";              // the columns that identify a row, joined by "+"
  std::vector<const char*> columns;  // the columns each row sets, in row order
  std::vector<std::pair<const char*, const char*>> constants;  // the same value on every row
  const char* timestampColumn = nullptr;                       // "YYYYMMDDHHMMSS" of the run
  bool typeDefaults = true;  // false: unset columns are left as the database gives them
  // The program owns every row (no form adds any): the load replaces the whole table.
  bool replaceAll = false;
  std::vector<std::vector<const char*>> rows;
};

// One load ready for writing; values are texts or numbers.
struct RowLoad {
  QString table;
  QStringList key;
  QStringList columns;
  QVector<QVariantList> rows;
  bool typeDefaults = true;
  bool replaceAll = false;
};

// The stamp of the load's moment: "YYYYMMDD" followed by "HHMMSS".
QString Timestamp();

RowLoad ToLoad(const InitRows& rows);

// In one transaction: deletes the rows whose key equals that of a loaded row (every row with
// replaceAll), then inserts the loaded rows, unset columns at their type's zero value
// (typeDefaults). Rows with other keys stay unless replaceAll. On failure everything is
// rolled back, the failure is logged and shown under the procedure name, and the result is
// false.
bool WriteRows(SyLibClsDataBase& db, const RowLoad& load, const QString& proc);

// Writes one data list under the procedure name "Init" and its table.
bool Fill(SyLibClsDataBase& db, const InitRows& rows);

// The zero value of a column's type: 0, the empty text, the zero date.
QVariant TypeDefault(const DbColumn& column);
// A value converted to the column's type; false when it does not fit the type. Null stays Null.
bool ToColumnType(const QVariant& value, const DbColumn& column, QVariant& out);

// The connection of a database object, or nullptr when it is not open.
DbConnection* ConnectionOf(SyLibClsDataBase& db);
// Logs and shows a filler's failure; always false.
bool Fail(const QString& proc, const QString& what, int number = 0);

// The data lists.
const InitRows& RowsSRWD();
const InitRows& RowsFANA();
const InitRows& RowsDPRS();
const InitRows& RowsDLOK();
const InitRows& RowsDRTG();
const InitRows& RowsTIPL();
const InitRows& RowsDVPL();
const InitRows& RowsDGRU();
const InitRows& RowsVAGADART();
const InitRows& RowsGDPRKOOP();
const InitRows& RowsDKEY();
const InitRows& RowsRISP();
const InitRows& RowsDOBR();
const InitRows& RowsDJMJ();
const InitRows& RowsDZEM();
const InitRows& RowsDVAL();
const InitRows& RowsDBAN();
const InitRows& RowsTGFI();
const InitRows& RowsTBMP();
const InitRows& RowsTRDG();
}  // namespace sy_table_init
