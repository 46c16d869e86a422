#include "stock/yearend/runlog.h"
#include <cmath>
#include "core/appcontext.h"

namespace stock::yearend {

namespace {
constexpr qint64 kEventsEveryMs = 40;
}

qint64 Milli(double quantity) {
  return std::llround(quantity * 1000.0);
}

void RunLog::StartProgress(qint64 total) {
  total_ = total;
  done_ = 0;
  percent_ = 0;
  view.Progress(0);
}

bool RunLog::Step() {
  ++done_;
  if (total_ > 0) {
    const int p = int(std::lround(double(done_) * 100.0 / double(total_)));
    if (p != percent_) {
      percent_ = p;
      view.Progress(p > 100 ? 100 : p);
    }
  }
  return Poll();
}

bool RunLog::Poll() {
  if (sinceEvents_.elapsed() >= kEventsEveryMs) {
    view.ProcessEvents();
    sinceEvents_.restart();
  }
  return running;
}

bool RunLog::Fail(const QString& procedure, const QString& why) {
  if (!failed)
    app().err.Log(why.isEmpty() ? conn.lastErrorNumber() : -1,
                  why.isEmpty() ? conn.lastError() : why, module_, procedure, module_, true);
  failed = true;
  running = false;
  return false;
}

bool RunLog::Query(const QString& sql, const QVariantList& params, DbResult& out,
                   const char* proc) {
  return conn.query(sql, params, out) || Fail(QLatin1String(proc));
}

bool RunLog::Exec(const QString& sql, const QVariantList& params, const char* proc, qint64* rows) {
  return conn.exec(sql, params, rows) || Fail(QLatin1String(proc));
}

}  // namespace stock::yearend
