#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QVariant>
#include "company/dbconnection.h"
#include "stock/valuation/runcontext.h"

// What the stock update and the year closing share while they run: the form's message list
// and progress, the run flag that "&Prekid" clears, and the report of a failed statement.
namespace stock::yearend {

class RunLog {
 public:
  RunLog(DbConnection& c, RunView& v, const QString& module) : conn(c), view(v), module_(module) {
    sinceEvents_.start();
  }
  DbConnection& conn;
  RunView& view;

  bool running = false;
  bool failed = false;
  void Cancel() { running = false; }

  void StartProgress(qint64 total);
  // Counts a row and now and then lets the window work; answers the run flag.
  bool Step();
  bool Poll();

  // A statement the database refused: logged under the form's module and shown once; the
  // run then ends. Always false.
  bool Fail(const QString& procedure, const QString& why = QString());
  bool Query(const QString& sql, const QVariantList& params, DbResult& out, const char* proc);
  bool Load(const QString& sql, const QVariantList& params, Rows& out, const char* proc) {
    return Query(sql, params, out.result, proc);
  }
  bool Exec(const QString& sql, const QVariantList& params, const char* proc,
            qint64* rows = nullptr);

 private:
  QString module_;
  qint64 total_ = 0;
  qint64 done_ = 0;
  int percent_ = -1;
  QElapsedTimer sinceEvents_;
};

// A stored key as the database compares it: without trailing blanks, in capitals.
inline QString Key(const QVariant& v) {
  return KeyOf(v);
}
// A quantity in thousandths, as stock quantities are compared.
qint64 Milli(double quantity);

}  // namespace stock::yearend
