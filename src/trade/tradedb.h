#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include "company/dbconnection.h"

// What the trade operations share when they read and write the company database: the
// connection, the year tables, the sign of a direction, keys and the stamp of a change.
// Table names are built only from constants and the validated business year; every value
// is bound.
namespace tradedb {

// The company database's open connection, or nullptr.
DbConnection* connection();

// The first row of "SELECT columns FROM table WHERE condition" on a connection.
enum class Found { Row, NoRow, Failed };
Found firstRow(DbConnection& c, const QString& columns, const QString& table,
               const QString& condition, const QVariantList& params, QVector<QVariant>* row);

// "PDOK2024": the code followed by the business year (offset -1 the year before); empty
// when the open company has no valid year.
QString yearTable(const char* code, int offset = 0);
// True when the table exists on the connection (letter case ignored).
bool tableExists(DbConnection& c, const QString& table);

// The sign of a movement's direction: +1 for 1 (in) and 4 (storno out), -1 for 2 (out)
// and 3 (storno in), 0 for anything else.
int sign(int direction);

// A key padded or cut to its width (binding drops the padding again).
QString key(const QString& code, int width);
// Codes compare as the database compares them: letter case and trailing blanks ignored.
bool sameCode(const QString& a, const QString& b);

// The stamp of a change: "YYYYMMDD" and "HHMMSS" of now.
QString stamp();
// The session user's login, trimmed.
QString user();

// Number values of a row that may be Null.
double num(const QVariant& v);
int whole(const QVariant& v);
QString text(const QVariant& v);
QDate date(const QVariant& v);

// Inserts rows into one table: every column but AUTOID first gets the zero of its type
// (0, an empty text, the date 30.12.1899), then the given values. The columns are read
// from the catalogue once. With sendOn, a row whose caller asks for neither inserted nor newId
// may go on inside a transaction before the database answered (company/dblater.h): a run of
// rows then waits once, and a failed row fails the caller's next read with its own message.
class RowInserter {
 public:
  RowInserter(DbConnection& c, const QString& table, bool sendOn = false);
  bool ok() const { return !columns_.isEmpty(); }
  // ignoreConflict: a row that the table's unique index already holds is skipped, and
  // *inserted says whether the row went in. newId: the AUTOID of the new row.
  bool insert(const QVector<QPair<QString, QVariant>>& values, bool ignoreConflict = false,
              bool* inserted = nullptr, qint64* newId = nullptr);
  QString lastError() const { return error_; }

 private:
  DbConnection& c_;
  QString table_;
  QVector<DbColumn> columns_;
  // The columns written (all but AUTOID): their zeros in order and their places by upper-case
  // name, and the statement with and without ON CONFLICT, built once for every row.
  QVariantList zeros_;
  QHash<QString, int> at_;
  QString sql_[2];
  bool sendOn_ = false;
  QString error_;
};

// One row changed by a conditional UPDATE (empty: nothing to change), or inserted with the
// values when the key finds no row. When another save inserts the row first, or it appears
// between the update and the look, the update runs again on it; a row that exists and does
// not meet the update's condition is left as it is. False, with the reason, when a
// statement fails.
// values is asked only when a row is to be inserted; it may fail (setting the reason).
using RowValues = std::function<bool(QVector<QPair<QString, QVariant>>* values, QString* error)>;
bool changeOrInsert(DbConnection& c, const QString& update, const QVariantList& updateParams,
                    const QString& table, const QString& keyCondition,
                    const QVariantList& keyParams, const RowValues& values, QString* error);

// The zero of a column's type as a new row gets it.
QVariant zeroOf(const DbColumn& column);

}  // namespace tradedb
