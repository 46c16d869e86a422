#include "listbench.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "benchsupport.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"

namespace listbench {

QApplication& Application() {
  if (auto* a = qobject_cast<QApplication*>(QCoreApplication::instance())) return *a;
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void run(benchmark::State& state, const List& list) {
  Application();
  const int rows = int(state.range(1));
  TestCompanyDb* d =
      listdata::Company(state.range(0) ? "MSSQL" : "ACCESS", rows, list.fill, list.name);
  if (!d)
    return state.SkipWithError(state.range(0) ? "no PostgreSQL server or no company"
                                              : "no company");
  AppContextScope scope(d->t.ctx);
  SyGrid grid;
  QVector<SyGridColumn> columns;
  for (const QString& f : list.columns) columns << SyGridColumn(f, f, 1400);
  grid.setColumns(columns);
  grid.resize(1200, 700);
  grid.setFilterBar(true);
  grid.show();
  Recordset* shown = nullptr;
  QObject::connect(&grid, &SyGrid::FilterChange, [&] { sy_util::GridRebind(&grid, shown, 0); });
  std::vector<double> opens, alls, keys, slowest;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    Recordset rs;
    if (!list.open(*d, rs)) return state.SkipWithError(qPrintable(rs.LastError()));
    if (list.last)
      rs.MoveLast();
    else
      rs.MoveFirst();
    shown = &rs;
    grid.setRecordset(&rs);
    grid.setFocus();
    QCoreApplication::processEvents();
    opens.push_back(double(clock.nsecsElapsed()) / 1e6);
    // The rest of the rows, read meanwhile; the keys then filter every row.
    rs.AllRows();
    QCoreApplication::processEvents();
    alls.push_back(double(clock.nsecsElapsed()) / 1e6);
    QLineEdit* filter = grid.filterEditor(0);
    if (!filter) return state.SkipWithError("no filter bar");
    filter->setFocus();
    double worst = 0;
    for (const QChar ch : list.typed) {
      QElapsedTimer key;
      key.start();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(filter, &press);
      QCoreApplication::processEvents();
      const double ms = double(key.nsecsElapsed()) / 1e6;
      keys.push_back(ms);
      worst = std::max(worst, ms);
    }
    slowest.push_back(worst);
    state.PauseTiming();
    const int found = rs.RecordCount();
    grid.setFilterText(0, QString());
    rs.SetFilter(QString());
    const int all = rs.RecordCount();
    grid.setRecordset(nullptr);
    shown = nullptr;
    state.ResumeTiming();
    if (found < 1) return state.SkipWithError("the typed text found nothing");
    if (all != rows) return state.SkipWithError("not every row listed");
  }
  state.counters["open_ms"] = median(opens);
  state.counters["all_ms"] = median(alls);
  state.counters["key_ms"] = median(keys);
  state.counters["slowest_key_ms"] = median(slowest);
}

}  // namespace

bool Register(const List& list) {
  const std::string name = "BM_" + list.name;
  benchmark::RegisterBenchmark(name.c_str(), [list](benchmark::State& s) { run(s, list); })
      ->ArgNames({"pg", "rows"})
      ->Args({0, 100000})
      ->Args({0, 1000000})
      ->Args({1, 100000})
      ->Args({1, 1000000})
      ->Unit(benchmark::kMillisecond);
  for (const char* engine : {"0", "1"})
    for (const auto& [rows, limit] : {std::pair{"100000", 1000}, std::pair{"1000000", 1500}}) {
      const std::string what = name + "/pg:" + engine + "/rows:" + rows;
      const std::string tag =
          list.title + " (" + (*engine == '1' ? "PostgreSQL" : "SQLite") + ", " + rows + ")";
      benchsupport::Limit((tag + ": open").c_str(), what.c_str(), "open_ms", limit, " ms");
      benchsupport::Limit((tag + ": slowest key").c_str(), what.c_str(), "slowest_key_ms", 50,
                          " ms");
    }
  return true;
}

}  // namespace listbench
