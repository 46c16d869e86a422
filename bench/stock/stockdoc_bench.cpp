// Stock documents over a year of 1,000,000 stock lines: the save of a 100-line receipt on
// SQLite and on PostgreSQL (when the test command's server is there), and the list of 100,000
// headers opened into its grid.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <cstdio>
#include <map>
#include <memory>
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/documents/stocklist.h"
#include "stock/documents/stocksave.h"
#include "stockyear.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "ui/sygrid.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_stock";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

TestCompanyDb* company(const std::string& provider) {
  return StockYearCompany(provider, {104, 121, 123, 124, 125, 130, 168, 237, 238, 241, 242},
                          QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, "
                                         "RISP_TIP) VALUES ('PRI', 'Primka', 150, 1)"));
}

std::unique_ptr<Recordset> hundredLines() {
  auto lines = stockdoc::TmpRs991();
  for (int i = 0; i < 100; ++i) {
    lines->AddNew();
    lines->Fields(QStringLiteral("PDOK_POZ")).SetValue(i + 1);
    lines->Fields(QStringLiteral("PDOK_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PDOK_ART"))
        .SetValue(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')));
    lines->Fields(QStringLiteral("PDOK_POR")).SetValue(QStringLiteral("P25"));
    lines->Fields(QStringLiteral("PDOK_KOL")).SetValue(2.5);
    lines->Fields(QStringLiteral("PDOK_NC")).SetValue(QVariant::fromValue(Currency::fromInt(3)));
    lines->Fields(QStringLiteral("PDOK_NV"))
        .SetValue(QVariant::fromValue(Currency::fromDouble(7.5)));
    lines->Update();
  }
  return lines;
}

void saveOf100Lines(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  Recordset list;
  list.Open(QStringLiteral("SELECT * FROM ZDOK2024 WHERE ZDOK_RBR < 0"), d->db);
  const auto lines = hundredLines();
  for (auto _ : state) {
    stockdoc::Pohrana p;
    p.mode = stockdoc::New;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("PRI");
    p.header.rbr = 1;
    p.header.dat = QDate(2024, 6, 1);
    p.header.smjer = 1;
    p.lines = lines.get();
    p.list = &list;
    if (!stockdoc::Pohrani(p)) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
  }
}

void BM_SaveOf100LineDocumentSQLite(benchmark::State& state) {
  saveOf100Lines(state, "ACCESS");
}
void BM_SaveOf100LineDocumentPostgreSQL(benchmark::State& state) {
  saveOf100Lines(state, "MSSQL");
}
BENCHMARK(BM_SaveOf100LineDocumentSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveOf100LineDocumentPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks = benchsupport::Limit("stock: save of a 100-line document, PostgreSQL",
                                        "BM_SaveOf100LineDocumentPostgreSQL", "", 40, " ms");

// The list as the stock document list opens it: the query of the year with no filter into the
// list recordset, bound to the grid with its columns and painted once.
void listOf100000(benchmark::State& state, const std::string& provider) {
  application();
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  for (auto _ : state) {
    Recordset list;
    const stocklist::Query q = stocklist::Upit({});
    if (!list.Open(q.sql, d->db, q.params) || list.RecordCount() < 100000) {
      state.SkipWithError("the list did not open");
      return;
    }
    list.MoveLast();
    SyGrid grid;
    grid.resize(1200, 700);
    grid.setRecordset(&list);
    grid.setColumns({{QStringLiteral("JED."), QStringLiteral("ZDOK_JED"), 600},
                     {QStringLiteral("ISP."), QStringLiteral("ZDOK_ISP"), 500},
                     {QStringLiteral("BROJ"), QStringLiteral("ZDOK_RBR"), 800},
                     {QStringLiteral("DATUM"), QStringLiteral("ZDOK_DAT"), 1100},
                     {QStringLiteral("OPIS"), QStringLiteral("ZDOK_TXT"), 2500},
                     {QStringLiteral("NAB.VRIJEDNOST"), QStringLiteral("ZDOK_NV"), 1400}});
    benchmark::DoNotOptimize(grid.grab());
  }
}

void BM_ListOf100000DocumentsSQLite(benchmark::State& state) {
  listOf100000(state, "ACCESS");
}
void BM_ListOf100000DocumentsPostgreSQL(benchmark::State& state) {
  listOf100000(state, "MSSQL");
}
BENCHMARK(BM_ListOf100000DocumentsSQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOf100000DocumentsPostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
