#pragma once
#include <QDate>
#include <QString>
#include <functional>

class DbConnection;

// The weighing synchronisation run: the locked notes of the last days of the source's year
// table copied into the same table of the destination, with the partners they name. A note
// is known in the destination by unit, scale and number; it is copied when missing there,
// or when it changed in the source since and is not settled there. The destination's
// settlement marks are its own: a copy never brings or overwrites them. Notes are written in
// batches, each one unit of work, so a repeated run copies nothing twice.
namespace sy_sink {

struct RunOptions {
  QString table;  // "VAGADODV" and the year, in both databases
  QDate today;
  int days = 0;         // back from today
  QString partnerDate;  // "yyyymmdd": up to that day skipped notes still bring their partners
  int batch = 50;
};

struct RunCounts {
  int copied = 0;
  int skipped = 0;
  int failedBatches = 0;
  bool stopped = false;
};

class Run {
 public:
  // A log line without the time ("Početak.", "-->Isprava: ..." ...).
  std::function<void(const QString&)> log;
  // Asked between notes; false stops the run ("Prekid").
  std::function<bool()> keepGoing;
  // A failed batch: true goes on with the next one.
  std::function<bool(const QString& error)> askContinue;

  // The days as typed: a whole number of at least 0, else none.
  static bool ParseDays(const QString& text, int* days);

  RunCounts Execute(DbConnection& source, DbConnection& destination, const RunOptions& o);
};

}  // namespace sy_sink
