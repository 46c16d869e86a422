#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

// ADO data type codes of the table definitions and of recordset fields.
namespace AdoType {
enum : int {
  SmallInt = 2,
  Integer = 3,
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  Boolean = 11,
  BigInt = 20,
  DBTimeStamp = 135,
  VarWChar = 202,
  LongVarWChar = 203,
  LongVarBinary = 205,
};
}

// Field values everywhere are QVariant: an invalid QVariant is Null; text is QString,
// 2/3 are int, 4 float, 5 double, 6 Currency, 7/135 QDateTime, 205 QByteArray.

// One column of a query result or of a table.
struct DbColumn {
  QString name;
  int adoType = AdoType::VarWChar;
  int definedSize = 0;  // characters for text, else 0
  bool nullable = true;
  bool autoIncrement = false;
  // A Single (4) column stored and read in double precision: the definitions keep the
  // code 4, so structure comparisons see 4, while stock quantities of tens of millions
  // keep their three decimals.
  bool wide = false;
  // The table and column the value comes from, when the engine can tell (empty for
  // expressions); the recordset writes back only to one base table.
  QString baseTable;
  QString baseColumn;
};

// One index of a table, as the catalogue reports it.
struct DbIndex {
  QString name;
  QStringList columns;  // in key order
  bool primaryKey = false;
  bool unique = false;
};

// The columns and the indexes of one table.
struct DbTableFacts {
  QVector<DbColumn> columns;
  QVector<DbIndex> indexes;
};

// Every row of a query, fetched at once.
struct DbResult {
  QVector<DbColumn> columns;
  QVector<QVector<QVariant>> rows;
};

// One row of a query result as the engine holds it, read in place (valid until the next
// row). A typed accessor gives the cell without making a QVariant, or returns false when the
// cell is not of that form; value() always gives it as query() would. Call the typed
// accessors only on cells that are not Null.
class DbCells {
 public:
  virtual ~DbCells() = default;
  // The number of cells of the row.
  virtual int count() const = 0;
  virtual bool isNull(int col) const = 0;
  // Whole numbers and booleans (true is 1), as the column's type reads them.
  virtual bool integer(int col, int64_t* v) const = 0;
  // Single and double columns.
  virtual bool real(int col, double* v) const = 0;
  // Currency columns, in ten-thousandths.
  virtual bool currency(int col, int64_t* raw) const = 0;
  // Date columns: the day and the milliseconds since its midnight, wall-clock.
  virtual bool dateTime(int col, QDate* date, int* msecs) const = 0;
  // Text columns: UTF-8; binary columns: the data.
  virtual bool bytes(int col, const char** data, qsizetype* size) const = 0;
  virtual QVariant value(int col) const = 0;
};

// Receives the rows of a query one at a time (DbConnection::queryRows), so a large read
// need not hold every row as QVariants at once.
class DbRowSink {
 public:
  virtual ~DbRowSink() = default;
  // Once, before the first row (also for an empty result).
  virtual void columns(const QVector<DbColumn>& cols) = 0;
  // One row, cells in column order. False stops the read and makes queryRows fail. By
  // default the row goes as values to row(values).
  virtual bool row(const DbCells& cells);
  // One row as the values query() would give, for a sink that needs no more.
  virtual bool row(const QVector<QVariant>& values);

 private:
  QVector<QVariant> values_;  // the values of the row, reused from row to row
};

// The cells of a row already read into QVariants: only value() answers.
class DbVariantCells : public DbCells {
 public:
  explicit DbVariantCells(const QVector<QVariant>& values) : v_(values) {}
  int count() const override { return int(v_.size()); }
  bool isNull(int col) const override { return !v_[col].isValid() || v_[col].isNull(); }
  bool integer(int, int64_t*) const override { return false; }
  bool real(int, double*) const override { return false; }
  bool currency(int, int64_t*) const override { return false; }
  bool dateTime(int, QDate*, int*) const override { return false; }
  bool bytes(int, const char**, qsizetype*) const override { return false; }
  QVariant value(int col) const override { return v_[col]; }

 private:
  const QVector<QVariant>& v_;
};

// One parameter already in the engines' terms, for writes that bind from stored values
// without making a QVariant (DbConnection::execParams).
struct DbParam {
  enum Kind : uint8_t { Null, Integer, Real, Currency, Text, DateTime, Blob };
  Kind kind = Null;
  int64_t whole = 0;           // Integer; Currency in ten-thousandths
  double real = 0;             // Real
  const char* data = nullptr;  // Text (UTF-8, right-trimmed), DateTime (its text), Blob
  qsizetype size = 0;
  bool terminated = false;  // data[size] is a zero byte
};

// The few statements that differ between SQLite and PostgreSQL.
class Dialect {
 public:
  virtual ~Dialect() = default;
  virtual bool isServer() const = 0;                                        // PostgreSQL
  virtual QString left(const QString& expr, int n) const = 0;               // first n characters
  virtual QString substr(const QString& expr, int start, int n) const = 0;  // 1-based
  virtual QString limit(const QString& select, int n) const = 0;  // SELECT ... with at most n rows
  virtual QString castInt(const QString& expr) const = 0;         // numeric value of a code
  virtual QString year(const QString& dateExpr) const = 0;
  virtual QString month(const QString& dateExpr) const = 0;
  virtual QString day(const QString& dateExpr) const = 0;
  virtual QString concat(const QStringList& parts) const = 0;
  virtual QString ifNull(const QString& expr, const QString& fallback) const = 0;
  // A number rounded to n decimals in double precision. Both engines round an exact half
  // of the decimal text away from zero; callers round halves themselves where it matters.
  virtual QString round(const QString& expr, int n) const = 0;

  // Table building. The column's declaration "NAME TYPE ..." for an ADO type (size: the
  // characters of a 202 column), chosen so that the catalogue reads back the same code
  // and size; empty for a code the system does not define. wide: a Single held in double
  // precision (DbColumn::wide), which the catalogue reads back as 4 and wide.
  virtual QString columnDefinition(const QString& name, int adoType, int size, bool nullable,
                                   bool wide = false) const = 0;
  // Statements to run before such a column is first declared in a database
  // (PostgreSQL: the text domain of that size); empty where nothing is needed.
  virtual QStringList columnTypeSetup(int adoType, int size, bool wide = false) const = 0;
  // What follows the column list of CREATE TABLE for a table whose pages are filled only to
  // fillFactor percent by new rows (PostgreSQL), so that a later rewrite of a row finds room
  // on its own page and leaves the indexes alone; empty for 0 and where the engine has none.
  virtual QString tableStorage(int fillFactor) const = 0;
  // The declaration of "AUTOID": an auto-increment integer primary key.
  virtual QString autoIdDefinition() const = 0;
  // Moves the AUTOID counter past the highest stored value; run it after rows were
  // copied in with their own AUTOID. Empty where the engine keeps up by itself.
  virtual QString autoIdResync(const QString& table) const = 0;

  // Serialising writers of one series of numbers inside a transaction: the statement that
  // takes a lock on the one bound 64-bit key until the transaction ends (PostgreSQL: an
  // advisory lock); empty where the transaction's own write lock already serialises them
  // (SQLite begins every transaction with the write lock).
  virtual QString transactionLock() const = 0;
  // True when the error number (lastErrorNumber) is a unique index refusing a second row
  // of the same key.
  virtual bool isUniqueViolation(int errorNumber) const = 0;
  // A statement that keeps other writers of the table waiting until the transaction ends,
  // so that a read followed by an insert cannot be interleaved; empty where the engine's
  // write transaction does so by itself (SQLite begins it IMMEDIATE).
  virtual QString lockTable(const QString& table) const = 0;
  // The statement that makes this connection's commits wait for the disk (each true, the
  // default) or not. Without the wait a commit is still whole and the database stays sound,
  // but a power cut may undo the last ones; the next commit that waits makes them all
  // durable. For long runs of small commits that are made again when lost.
  virtual QString commitsWaitForDisk(bool each) const = 0;
  // The value of an expression of a column of type fromType as a column of the other type
  // takes it, for copying rows between tables whose columns differ. The value must fit
  // (a number in a text, a text no longer than the size): one that does not makes the
  // statement fail on PostgreSQL and is stored unchanged by SQLite.
  virtual QString convertTo(const QString& expr, int fromType, int adoType, int size,
                            bool wide = false) const = 0;
};

// One open connection of either engine. Values always travel as bound parameters;
// "?" marks a parameter in both engines. Text parameters are right-trimmed before binding.
// One statement per call. Bind values of the column's kind: PostgreSQL does not compare
// a text column with a number. A bool binds as 1 or 0; a QDate as its midnight.
// Query result columns of a base column carry its catalogue name (upper case on
// PostgreSQL, which folds unquoted names); expression columns their alias.
class DbConnection {
 public:
  virtual ~DbConnection() = default;

  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual const Dialect& dialect() const = 0;

  virtual bool query(const QString& sql, const QVariantList& params, DbResult& out) = 0;
  // The same rows as query(), handed over one by one. An engine overrides this to read
  // without the intermediate copy; the recordset opens through it.
  virtual bool queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) {
    DbResult r;
    if (!query(sql, params, r)) return false;
    sink.columns(r.columns);
    for (const auto& row : r.rows)
      if (!sink.row(DbVariantCells(row))) return false;
    return true;
  }
  // The same rows in steps of `rows`, for a read whose first rows the caller wants at once
  // (to keep a window answering): PostgreSQL reads through a cursor, for which the planner
  // favours a plan that yields rows as it goes over one that works out the whole result
  // first; the cursor lives in a transaction of its own or the caller's. A receiver that
  // stops the read fails it as queryRows does.
  virtual bool queryRowsInSteps(const QString& sql, const QVariantList& params, DbRowSink& sink,
                                int rows) {
    (void)rows;
    return queryRows(sql, params, sink);
  }
  // For a long run of large commits: while on, the engine's upkeep after a commit (SQLite
  // copies its write-ahead log back into the file, which takes about as long as the commit
  // took to write) runs on a thread of its own, so a commit returns once it is written and
  // the caller's window keeps answering. Commits stay as safe as ever. Nothing on an engine
  // without such upkeep.
  virtual void checkpointInBackground(bool on) { (void)on; }
  // rowsAffected and the new AUTOID of an INSERT when the caller asks for them (ask for
  // the AUTOID only of a table that has one: PostgreSQL reads it back with RETURNING).
  virtual bool exec(const QString& sql, const QVariantList& params = {},
                    qint64* rowsAffected = nullptr, qint64* newAutoId = nullptr) = 0;

  // exec() with parameters given as DbParam, bound as exec() binds the QVariants they stand
  // for. An engine overrides this to bind them without the QVariants.
  virtual bool execParams(const QString& sql, const DbParam* params, int count,
                          qint64* rowsAffected = nullptr, qint64* newAutoId = nullptr);

  // Nested calls count; only the outermost commit or rollback reaches the engine,
  // and a rollback at any depth makes the outermost commit fail. So does a statement
  // that failed inside the transaction (PostgreSQL aborts the transaction then; SQLite
  // behaves alike so that both engines agree).
  virtual bool begin() = 0;
  virtual bool commit() = 0;
  virtual bool rollback() = 0;
  virtual int transactionDepth() const = 0;

  // The last failure: the engine's message, and its number (SQLite: the extended result
  // code; PostgreSQL: the SQLSTATE read as a base-36 number; -1 for failures of our own).
  virtual QString lastError() const = 0;
  virtual int lastErrorNumber() const = 0;

  // Catalogue: table names as stored (upper case on PostgreSQL), and the columns of one
  // table in order (name matched without regard to case); empty when the table is missing.
  virtual QStringList tables() = 0;
  virtual QVector<DbColumn> tableColumns(const QString& table) = 0;
  // The indexes of one table (name matched without regard to case). An AUTOID key of
  // SQLite is the row id and has no index entry.
  virtual QVector<DbIndex> tableIndexes(const QString& table) = 0;
  // The columns and indexes of every table, by the names of tables(): one catalogue read
  // on PostgreSQL, table by table elsewhere.
  virtual QHash<QString, DbTableFacts> tableFacts() {
    QHash<QString, DbTableFacts> facts;
    for (const QString& t : tables()) facts.insert(t, {tableColumns(t), tableIndexes(t)});
    return facts;
  }
};

// A unit of work: rolls back in its destructor unless committed.
class DbTransaction {
 public:
  explicit DbTransaction(DbConnection& c) : c_(c), active_(c.begin()) {}
  ~DbTransaction() {
    if (active_) c_.rollback();
  }
  bool ok() const { return active_; }
  bool commit() {
    if (!active_) return false;
    active_ = false;
    return c_.commit();
  }
  DbTransaction(const DbTransaction&) = delete;
  DbTransaction& operator=(const DbTransaction&) = delete;

 private:
  DbConnection& c_;
  bool active_;
};
