// The partner lookup over 100,000 and 1,000,000 partners on SQLite and, when
// $KORVENA_TEST_PG names a server, on PostgreSQL: the list opened as the entry forms open it
// (the columns its layout shows), the browser's opening with a name typed into the filter bar
// key by key, with the process's memory; and what reading every column would cost.
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "company/sylibclsdatabase.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"

#include "ui/sygrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include "benchsupport.h"
#include "listdata.h"

namespace {

const char* provider(benchmark::State& state) {
  return state.range(0) ? "MSSQL" : "ACCESS";
}

TestCompanyDb* company(benchmark::State& state) {
  TestCompanyDb* d = listdata::Company(
      provider(state), int(state.range(1)),
      [](TestCompanyDb& c, int rows) {
        return sy_table::Table103(c.db) && listdata::FillPartners(c, rows);
      },
      "partners");
  if (!d) state.SkipWithError(state.range(0) ? "no PostgreSQL server or no company" : "no company");
  return d;
}

const QString kCallersQuery = QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF");

// The whole list read with every column (as the partner lookups read it before), and as the
// lookup reads it now (its first screen, then the rest on a second connection).
void BM_PartnerRecordsetOpen(benchmark::State& state) {
  TestCompanyDb* d = company(state);
  if (!d) return;
  AppContextScope scope(d->t.ctx);
  for (auto _ : state) {
    Recordset rs;
    const bool ok = state.range(2) ? rs.Open(kCallersQuery, d->conn())
                                   : sy_brsif::OpenList(
                                         rs, QStringLiteral("PART"), kCallersQuery, d->conn(), {},
                                         {{QStringLiteral("x"), QStringLiteral("PART_SIF")}});
    if (!ok) return state.SkipWithError("open");
    // Every row: the lookup's rest read on its second connection.
    if (RecordsetReader* reader = RecordsetReader::Of(rs); reader && !reader->Finish())
      return state.SkipWithError("rest");
    if (rs.RecordCount() != state.range(1)) return state.SkipWithError("rows");
  }
}
BENCHMARK(BM_PartnerRecordsetOpen)
    ->ArgNames({"pg", "rows", "all_columns"})
    ->Args({0, 1000000, 1})
    ->Args({0, 1000000, 0})
    ->Args({1, 1000000, 1})
    ->Args({1, 1000000, 0})
    ->Unit(benchmark::kMillisecond);

// What the opening does to the list without the window: the layout, the sort by the first
// column, and a name typed into the filter bar.
void BM_PartnerListSortAndFilter(benchmark::State& state) {
  TestCompanyDb* d = company(state);
  if (!d) return;
  AppContextScope scope(d->t.ctx);
  Recordset rs;
  if (!sy_brsif::OpenList(rs, QStringLiteral("PART"), kCallersQuery, d->conn(), {}, {}))
    return state.SkipWithError("open");
  for (auto _ : state) {
    rs.SetFilter(QString());
    rs.SetSort(QString());
    const GridLayout g = GridLayout::Build(QStringLiteral("PART"), LayoutSettings::FromSession());
    rs.SetSort(g.columns[0].field + QStringLiteral(" ASC"));
    rs.SetFilter(QStringLiteral("PART_NAZ LIKE '%Đakovačka grupa 1998%'"));
    if (rs.RecordCount() < 1 ||
        rs.Fields(QStringLiteral("PART_SIF")).Value().toString() != u"101998")
      return state.SkipWithError("not found");
  }
}
BENCHMARK(BM_PartnerListSortAndFilter)
    ->ArgNames({"pg", "rows"})
    ->Args({0, 1000000})
    ->Unit(benchmark::kMillisecond);

// The partner picker as a form opens it: the caller's recordset is read, the browser opens,
// the name is typed into the filter bar key by key (each key filters the list, and the window
// is drawn), the partner is chosen and the caller's field filled. Counters: the opening up to
// the first key, the list's reading included, each key's time (the median and the slowest),
// and the process's peak memory.
void BM_PartnerLookupOpenAndFind(benchmark::State& state) {
  TestCompanyDb* d = company(state);
  if (!d) return;
  AppContextScope scope(d->t.ctx);
  QWidget form;
  auto* field = new QLineEdit(&form);
  field->setObjectName(QStringLiteral("txt_part_sif"));
  form.show();
  // A partner near the end of the list, far from the first screen.
  const int wanted = int(state.range(1)) - 2;
  const QString name = listdata::PartnerName(wanted).chopped(7);
  const QString code = listdata::PartnerCode(wanted);
  std::vector<double> opens, picks, keys, slowest;
  for (auto _ : state) {
    field->clear();
    QElapsedTimer clock;
    clock.start();
    Recordset rs;
    if (!sy_brsif::OpenList(rs, QStringLiteral("PART"), kCallersQuery, d->conn(), {},
                            {{QStringLiteral("txt_part_sif"), QStringLiteral("PART_SIF")}}))
      return state.SkipWithError("open");
    QTimer::singleShot(0, [&] {
      opens.push_back(double(clock.nsecsElapsed()) / 1e6);
      sy_brsif* b = sy_brsif::Current();
      QLineEdit* filter = b->TDBGrid1->filterEditor(0);
      double worst = 0;
      for (const QChar ch : name) {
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
      // The partner shows when the rows past the first screen are in.
      Recordset* list = b->List();
      while (clock.elapsed() < 60000 &&
             !(list->RecordCount() > 0 &&
               list->Fields(QStringLiteral("PART_SIF")).Value().toString() == code)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
      }
      picks.push_back(double(clock.nsecsElapsed()) / 1e6);
      b->TDBGrid1->setFocus();
      QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(b->TDBGrid1, &enter);
    });
    sy_brsif::LookUpSif(QStringLiteral("PART"), &rs, &form,
                        {{QStringLiteral("txt_part_sif"), QStringLiteral("PART_SIF")}}, false, 0, 0,
                        QString());
    if (field->text() != code) return state.SkipWithError("not chosen");
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["open_ms"] = median(opens);
  state.counters["pick_ms"] = median(picks);
  state.counters["key_ms"] = median(keys);
  state.counters["slowest_key_ms"] = median(slowest);
  state.counters["peak_MB"] = listdata::PeakMb();
}
BENCHMARK(BM_PartnerLookupOpenAndFind)
    ->ArgNames({"pg", "rows"})
    ->Args({0, 100000})
    ->Args({0, 1000000})
    ->Args({1, 100000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond);

const bool checks = [] {
  for (const char* engine : {"0", "1"}) {
    for (const auto& [rows, limit] : {std::pair{"100000", 1000}, std::pair{"1000000", 1500}}) {
      const std::string tag = std::string(*engine == '1' ? "PostgreSQL" : "SQLite") + ", " + rows;
      const std::string what =
          "BM_PartnerLookupOpenAndFind/pg:" + std::string(engine) + "/rows:" + rows;
      benchsupport::Limit(("lookup: window with rows (" + tag + ")").c_str(), what.c_str(),
                          "open_ms", limit, " ms");
      benchsupport::Limit(("lookup: first pick (" + tag + ")").c_str(), what.c_str(), "pick_ms",
                          limit, " ms");
      benchsupport::Limit(("lookup: slowest key (" + tag + ")").c_str(), what.c_str(),
                          "slowest_key_ms", 50, " ms");
    }
  }
  return benchsupport::Limit("lookup: peak memory of the process",
                             "BM_PartnerLookupOpenAndFind/pg:0/rows:1000000", "peak_MB", 600,
                             " MB");
}();

}  // namespace
