// Grids over 100,000 rows: opening (bind, lay out, first paint), scrolling through every
// page, jumping to the end, and one keystroke of the filter row.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"

namespace {

constexpr int kRows = 100000;

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_ui";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

// A fabricated list of the shape the partner and article lists have.
Recordset& bigRecordset() {
  static std::unique_ptr<Recordset> rs = [] {
    auto r = std::make_unique<Recordset>();
    auto f = r->Fields();
    f.Append(QStringLiteral("SIF"), AdoType::VarWChar, 10);
    f.Append(QStringLiteral("NAZ"), AdoType::VarWChar, 40);
    f.Append(QStringLiteral("MJE"), AdoType::VarWChar, 30);
    f.Append(QStringLiteral("OIB"), AdoType::VarWChar, 11);
    f.Append(QStringLiteral("KOL"), AdoType::Double);
    f.Append(QStringLiteral("IZN"), AdoType::Currency);
    f.Append(QStringLiteral("DAT"), AdoType::Date);
    f.Append(QStringLiteral("AKT"), AdoType::SmallInt);
    r->Open();
    const QDateTime day(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < kRows; ++i) {
      r->AddNew();
      r->Fields(0).SetValue(QString::number(100000 + i));
      r->Fields(1).SetValue(QStringLiteral("Partner broj %1 d.o.o.").arg(i));
      r->Fields(2).SetValue(i % 3 ? QStringLiteral("Osijek") : QStringLiteral("Vukovar"));
      r->Fields(3).SetValue(QString::number(10000000000LL + i));
      r->Fields(4).SetValue(i * 0.5);
      r->Fields(5).SetValue(QVariant::fromValue(Currency::fromRaw(i * 12345LL)));
      r->Fields(6).SetValue(day.addDays(i % 365));
      r->Fields(7).SetValue(i % 2);
      r->Update();
    }
    r->MoveFirst();
    return r;
  }();
  return *rs;
}

QVector<SyGridColumn> columns() {
  SyGridColumn izn("Iznos", "IZN", 1500);
  izn.numberFormat = QStringLiteral("###,###,##0.00");
  SyGridColumn kol("Količina", "KOL", 1200);
  kol.numberFormat = QStringLiteral("###,##0.000");
  return {{"Šifra", "SIF", 1000},
          {"Naziv", "NAZ", 3500},
          {"Mjesto", "MJE", 1800},
          {"OIB", "OIB", 1400},
          kol,
          izn,
          {"Datum", "DAT", 1200},
          {"Neaktivan", "AKT", 800}};
}

std::unique_ptr<SyGrid> openGrid(Recordset& rs) {
  auto g = std::make_unique<SyGrid>();
  g->resize(1200, 700);
  g->setRecordset(&rs);
  g->setColumns(columns());
  g->setFilterBar(true);
  g->show();
  g->viewport()->repaint();
  QCoreApplication::processEvents();
  return g;
}

// What every benchmark needs: the application, a context of its own and the list.
struct Setup {
  Setup() : rs((application(), bigRecordset())) {}
  AppContext ctx;
  AppContextScope scope{ctx};
  Recordset& rs;
};

void BM_GridOpen100k(benchmark::State& state) {
  Setup s;
  Recordset& rs = s.rs;
  for (auto _ : state) {
    auto g = openGrid(rs);
    benchmark::DoNotOptimize(g.get());
    state.PauseTiming();
    g.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GridOpen100k)->Unit(benchmark::kMillisecond)->Iterations(10);

// Page by page from the first row to the last, each page painted.
void BM_GridScrollAllPages100k(benchmark::State& state) {
  Setup s;
  Recordset& rs = s.rs;
  auto g = openGrid(rs);
  QScrollBar* bar = g->verticalScrollBar();
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (int v = 0; v <= bar->maximum(); v += bar->pageStep()) {
      bar->setValue(v);
      g->viewport()->repaint();
      ++pages;
    }
    bar->setValue(0);
  }
  // Time per page: the time of an iteration divided by the pages.
  state.counters["pages"] = pages;
}
BENCHMARK(BM_GridScrollAllPages100k)->Unit(benchmark::kMillisecond)->Iterations(2);

// Ctrl+End and Ctrl+Home: the last row shown and current, then the first again.
void BM_GridJumpEnds100k(benchmark::State& state) {
  Setup s;
  Recordset& rs = s.rs;
  auto g = openGrid(rs);
  for (auto _ : state) {
    g->setCurrentIndex(g->model()->index(kRows - 1, 0));
    g->scrollToBottom();
    g->viewport()->repaint();
    g->setCurrentIndex(g->model()->index(0, 0));
    g->scrollToTop();
    g->viewport()->repaint();
  }
}
BENCHMARK(BM_GridJumpEnds100k)->Unit(benchmark::kMillisecond)->Iterations(20);

// One keystroke in the filter row: the list filtered in memory and shown again.
void BM_GridFilterKeystroke100k(benchmark::State& state) {
  Setup s;
  Recordset& rs = s.rs;
  auto g = openGrid(rs);
  int left = 0;
  for (auto _ : state) {
    g->setFilterText(1, QStringLiteral("99"));
    sy_util::GridRebind(g.get(), &rs, 0);
    g->viewport()->repaint();
    state.PauseTiming();
    left = g->model()->rowCount();
    sy_util::GridClearFilter(g.get(), &rs);
    state.ResumeTiming();
  }
  state.counters["rows_left"] = left;
}
BENCHMARK(BM_GridFilterKeystroke100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ctrl+A over every row and the rows in selection order, as the clipboard copy takes them.
void BM_GridSelectAll100k(benchmark::State& state) {
  Setup s;
  auto g = openGrid(s.rs);
  qsizetype n = 0;
  for (auto _ : state) {
    g->selectAll();
    n = g->selectedRowList().size();
    state.PauseTiming();
    g->clearSelection();
    state.ResumeTiming();
  }
  state.counters["rows"] = double(n);
}
BENCHMARK(BM_GridSelectAll100k)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
