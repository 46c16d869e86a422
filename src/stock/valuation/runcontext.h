#pragma once
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include "company/dbconnection.h"
#include "core/currency.h"

class SyLibClsDataBase;

// What the cost-of-goods run shares between its phases: the criteria of the form, the
// year's tables, the run flag with the progress, and the way it reports.
namespace stock {

// The criteria the form hands to the run.
struct RunCriteria {
  int callMode = 0;           // 0 from the form, 1 a whole unit, 2 the articles of one document
  QString unit;               // PJED_SIF
  QString documentKind;       // call mode 2: the document's kind ...
  qint32 documentNumber = 0;  // ... and number
  QDate periodFrom;
  QDate periodTo;
  QString methodText;             // "PROS", "FIFO" or "PLAN"
  bool linkedDocuments = true;    // chkb_krit_avi
  bool skipAutoRecharge = false;  // chkb_krit_onvtrid
};

// The form's side of a run: its message list, its progress bar and its event loop.
class RunView {
 public:
  virtual ~RunView() = default;
  virtual void AddLine(const QString& text) = 0;
  virtual void ReplaceLastLine(const QString& text) = 0;
  virtual void Progress(int percent) = 0;
  // Lets the window repaint and hear its cancel button; called every few tens of
  // milliseconds while the run works, never per row.
  virtual void ProcessEvents() = 0;
  // The message box of a work order whose components have no purchase price.
  virtual void Warn(const QString& text) = 0;
};

// A run nobody watches: its lines, progress and warnings go nowhere.
class QuietRunView : public RunView {
 public:
  void AddLine(const QString&) override {}
  void ReplaceLastLine(const QString&) override {}
  void Progress(int) override {}
  void ProcessEvents() override {}
  void Warn(const QString&) override {}
};

// A table of the business year: the code and the four digits; empty for a year that is not one.
QString YearTable(const char* code, int year);

// Currency of a stored value (an empty one is 0), whatever type the engine read it as.
Currency CurrencyOf(const QVariant& v);
// A stored key as the old engines compared it: without trailing blanks, in capitals.
QString KeyOf(const QVariant& v);

// Whether a stored amount differs from a value; an empty one differs from every value.
bool Differs(const QVariant& stored, Currency value);
// The whole part of 1000 x a quantity, taken in single precision as quantities are stored,
// so quantities that agree to three decimals compare equal.
qint64 QuantityThousandths(double quantity);

// The rows of a query with their columns found by name.
class Rows {
 public:
  DbResult result;
  int size() const { return int(result.rows.size()); }
  bool empty() const { return result.rows.isEmpty(); }
  QVariant operator()(int row, const char* column) const;
  // The position of a column, for loops over many rows; -1 when missing.
  int col(const char* column) const;
  const QVariant& at(int row, int column) const { return result.rows[row][column]; }

 private:
  mutable QHash<QString, int> index_;
};

class RunContext {
 public:
  RunContext(DbConnection& conn, int year, RunView& view);

  DbConnection& conn;
  const int year;
  RunView& view;
  RunCriteria criteria;
  int priceDecimals() const { return year >= 2023 ? 4 : 2; }
  QString table(const char* code) const { return YearTable(code, year); }

  // Written rows that make one transaction of whole articles. An article's lines lie all over
  // the table, so every large transaction rewrites about every page of it on SQLite, for about
  // the same time whatever its size: fewer, larger transactions hold the write lock as long
  // each and far fewer times.
  int rowsPerCommit = 200000;

  // The run flag: set by the run, cleared by the cancel button through Cancel().
  bool running = false;
  void Cancel() { running = false; }

  // Progress of a phase: rows counted against the rows of its selection.
  void StartProgress(qint64 total);
  // Counts a row, moves the bar and now and then lets the window work. Answers the run flag.
  bool Step();
  // Lets the window work when it has not for a while; answers the run flag.
  bool Poll();

  // A failed statement: logged and shown once under the form's module; the run then ends.
  bool Fail(const QString& procedure);
  // The same for a failure described by the run itself (why not empty).
  bool Fail(const QString& procedure, const QString& why);
  QString module = QStringLiteral("rk_o_onv");
  bool failed = false;

  // Queries that must work; a failure is reported by Fail.
  bool Query(const QString& sql, const QVariantList& params, DbResult& out, const char* procedure);
  bool Exec(const QString& sql, const QVariantList& params, const char* procedure,
            qint64* rowsAffected = nullptr);
  bool Load(const QString& sql, const QVariantList& params, Rows& out, const char* procedure) {
    return Query(sql, params, out.result, procedure);
  }
  // Load for a large read: fetched `rows` a step, the window answering as they come. False
  // when it failed (reported) or the run flag was cleared.
  bool LoadInSteps(const QString& sql, const QVariantList& params, Rows& out, const char* procedure,
                   int rows);
  // Writes the purchase price and value of row i of rows, read from a table of the year by
  // its code (columns <code>_NC, <code>_NV and AUTOID), when either differs from what the
  // row holds. False when the statement failed.
  bool CarryPriceValue(const char* code, const Rows& rows, int i, Currency nc, Currency nv);
  // The same for the first stock line of a document at a position with an article, when
  // there is one.
  bool CarryToStockLine(const QString& unit, const QString& kind, qint32 number, int position,
                        const QString& article, Currency nc, Currency nv);
  // Whether a table of the company database exists (the catalogue is read once).
  bool HasTable(const QString& name);

 private:
  qint64 total_ = 0;
  qint64 done_ = 0;
  int percent_ = -1;
  QElapsedTimer sinceEvents_;
  bool tablesRead_ = false;
  QSet<QString> tables_;
};

}  // namespace stock
