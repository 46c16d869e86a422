// The weighings by goods over 80,000 notes of a season: the data step (the notes read with
// their names and sorted; target at most 2 s on SQLite), the first page of the list, which
// the preview shows while the rest is drawn (at most 3 s with the data step), the whole
// document to its last page (at most 10 s with the data step) and with its PDF written,
// which printing and the PDF wait for.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>

#include "benchsupport.h"
#include "core/appcontext.h"
#include "report/reportdocument.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "weighbridge/reckoning/odvaga.h"
#include "weighbridge/reports/notesreport.h"

namespace {

// The report engine measures text with fonts, which need a GUI application.
void guiApp() {
  static int argc = 1;
  static char name[] = "bench_weighbridge";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication a(argc, argv);
}

// 80,000 notes of unit 01 in July to September: three goods, three owners, two scales,
// moisture on every note and hectolitre mass on every other.
bool season(TestCompanyDb& d) {
  d.t.ctx.CheckTableExist = 1;
  if (!d.open() || !vaga_odv::Tables(d.db) || !sy_table::Table003(d.db) ||
      !d.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_AKT) VALUES "
                             "('100', 'OPG Horvat', 'Osijek', 0), ('200', 'Žitopromet d.o.o.', "
                             "'Vukovar', 0), ('300', 'Agro Sava', 'Brod', 0)")))
    return false;
  const QString numbers = d.isServer()
                              ? QStringLiteral("SELECT i FROM generate_series(1, 80000) AS n(i)")
                              : QStringLiteral(
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                    "FROM n WHERE i < 80000) SELECT i FROM n");
  const QString date =
      d.isServer() ? QStringLiteral("TIMESTAMP '2024-07-01 00:00:00' + (i % 90) * INTERVAL '1 day'")
                   : QStringLiteral("datetime('2024-07-01', '+' || (i % 90) || ' days')");
  return d.exec(
      QStringLiteral("INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, "
                     "VAGADODV_DAT, VAGADODV_ART, VAGADODV_PARVLA, VAGADODV_PARISP, "
                     "VAGADODV_PARPRI, VAGADODV_ODV1DAT, VAGADODV_ODV1IZN, VAGADODV_ODV2DAT, "
                     "VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_ANAVLA, VAGADODV_ANAHEK, "
                     "VAGADODV_STA) SELECT '01', CASE WHEN i % 2 = 0 THEN '1' ELSE '2' END, i, ") +
      date + QStringLiteral(", CASE i % 3 WHEN 0 THEN '1' WHEN 1 THEN '3' ELSE '5' END, ") +
      QStringLiteral("CASE i % 7 WHEN 0 THEN '200' WHEN 1 THEN '300' ELSE '100' END, '100', "
                     "'200', ") +
      date + QStringLiteral(", 24000 + i % 1000, ") + date +
      QStringLiteral(", 10000, 14000 + i % 1000, 12 + (i % 9), CASE WHEN i % 2 = 0 THEN 72 "
                     "ELSE NULL END, 1 FROM (") +
      numbers + QStringLiteral(") AS s"));
}

vaga_izv::Criteria criteria() {
  vaga_izv::Criteria c;
  c.unit = QStringLiteral("01");
  c.from = QDate(2024, 7, 1);
  c.to = QDate(2024, 9, 30);
  return c;
}

void BM_NotesByGoods80000(benchmark::State& state, const char* provider) {
  if (QLatin1String(provider) == QLatin1String("MSSQL") && testPgParams().isEmpty()) {
    state.SkipWithError("no PostgreSQL server ($KORVENA_TEST_PG)");
    return;
  }
  guiApp();
  TestCompanyDb d(provider);
  if (!season(d)) {
    state.SkipWithError("the season could not be filled");
    return;
  }
  AppContextScope scope(d.t.ctx);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
  double dataMs = 0, firstMs = 0, listMs = 0, wholeMs = 0;
  int runs = 0, pages = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<vaga_izv::NoteRow> rows;
    QString error;
    if (!vaga_izv::ReadNotes(d.conn(), QStringLiteral("VAGADODV2024"), criteria(), rows, error) ||
        rows.size() != 80000) {
      state.SkipWithError("the notes were not read");
      return;
    }
    vaga_izv::SortByGoods(rows, 0);
    const auto t1 = std::chrono::steady_clock::now();
    ReportDocument doc;
    // The preview shows the first page as soon as the second one opens.
    auto firstPage = std::chrono::steady_clock::time_point();
    QObject::connect(&doc, &ReportDocument::pageAdded, [&](int pages) {
      if (pages == 2) firstPage = std::chrono::steady_clock::now();
    });
    vaga_izv::BuildNotesByGoods(doc, rows, {}, nullptr);
    const auto t2 = std::chrono::steady_clock::now();
    if (firstPage == std::chrono::steady_clock::time_point()) firstPage = t2;
    if (!doc.writePdf(pdf)) {
      state.SkipWithError("the PDF was not written");
      return;
    }
    const auto t3 = std::chrono::steady_clock::now();
    pages = doc.pageCount();
    dataMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    firstMs += std::chrono::duration<double, std::milli>(firstPage - t0).count();
    listMs += std::chrono::duration<double, std::milli>(t2 - t0).count();
    wholeMs += std::chrono::duration<double, std::milli>(t3 - t0).count();
    ++runs;
  }
  state.counters["data_ms"] = dataMs / runs;
  state.counters["first_page_ms"] = firstMs / runs;
  state.counters["whole_list_ms"] = listMs / runs;
  state.counters["whole_document_ms"] = wholeMs / runs;
  state.counters["pages"] = pages;
}
BENCHMARK_CAPTURE(BM_NotesByGoods80000, SQLite, "ACCESS")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_NotesByGoods80000, PostgreSQL, "MSSQL")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

const bool checks =
    benchsupport::Limit("weighings by goods, 80,000 notes: data step (SQLite)",
                        "BM_NotesByGoods80000/SQLite", "data_ms", 2000, " ms") &&
    benchsupport::Limit("weighings by goods, 80,000 notes: first page (SQLite)",
                        "BM_NotesByGoods80000/SQLite", "first_page_ms", 3000, " ms") &&
    benchsupport::Limit("weighings by goods, 80,000 notes: to the last page (SQLite)",
                        "BM_NotesByGoods80000/SQLite", "whole_list_ms", 10000, " ms") &&
    benchsupport::Limit("weighings by goods, 80,000 notes: and its PDF (SQLite)",
                        "BM_NotesByGoods80000/SQLite", "whole_document_ms", 10000, " ms");

}  // namespace
