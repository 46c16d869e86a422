// The article card and its prints over a year of 1,000,000 stock lines of one unit: the card of
// one article with 20,000 of them shown on screen (at most 1 s on SQLite, 2 s on PostgreSQL),
// its print built and previewed (at most 3 s), and the analytical book of all 5,000 articles
// (at most 20 s).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <memory>
#include "benchsupport.h"
#include "company/recordset.h"
#include "listbench.h"
#include "schema/sy_table.h"
#include "stock/forms/rk_i_aka.h"
#include "stock/forms/rk_i_knj.h"
#include "stock/forms/rk_p_aka.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "ui/tdbdate.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kCardLines = 20000;
constexpr int kArticles = 5000;

bool exec(TestCompanyDb& d, const QString& sql, const QVariantList& params = {}) {
  if (d.conn().exec(sql, params)) return true;
  fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(d.conn().lastError()));
  return false;
}

// Made by the database from two small tables of numbers and days: article A0 has the first
// 20,000 lines, A1 to A4999 share the rest; odd lines enter, even ones leave.
bool fill(TestCompanyDb& d) {
  for (int number : {12, 104, 122, 124, 103, 241, 242})
    if (!sy_table::TableByNumber(d.db, number, QString())) return false;
  if (!d.table(QStringLiteral("BNUM"), {{QStringLiteral("I"), AdoType::Integer, 0, 0}}) ||
      !d.table(QStringLiteral("BDAY"), {{QStringLiteral("I"), AdoType::Integer, 0, 0},
                                        {QStringLiteral("DAT"), d.db.DateType(), 0, 0}}))
    return false;
  DbTransaction tx(d.conn());
  for (int i = 0; i < 1000; i += 100) {
    QStringList values;
    for (int k = i; k < i + 100; ++k) values << QStringLiteral("(%1)").arg(k);
    if (!exec(d, QStringLiteral("INSERT INTO BNUM (I) VALUES ") + values.join(QLatin1Char(','))))
      return false;
  }
  for (int i = 0; i < 360; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BDAY (I, DAT) VALUES (?, ?)"),
              {i, QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0))}))
      return false;
  if (!exec(d, QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP) VALUES ('P1', "
                              "'Silos', 4)")) ||
      !tx.commit())
    return false;
  const QString numbers = QStringLiteral(
      "(SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B WHERE A.I * 1000 + B.I < ?) X");
  const QString lines =
      QStringLiteral(
          "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_POZ, PDOK_DAT, "
          "PDOK_XX, PDOK_VP, PDOK_ART, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_CSP, PDOK_VSP) "
          "SELECT 'P1', 'ULZ', X.I / 10, 0, X.I % 10 + 1, BDAY.DAT, 1 + X.I % 2, 'R', "
          "CASE WHEN X.I < %1 THEN 'A0' ELSE 'A' || CAST(1 + X.I % %2 AS VARCHAR(10)) END, "
          "CASE WHEN X.I % 2 = 0 THEN 25.125 ELSE 12.5 END, 1.5, "
          "CASE WHEN X.I % 2 = 0 THEN 37.69 ELSE 18.75 END, 2.25, "
          "CASE WHEN X.I % 2 = 0 THEN 56.53 ELSE 28.13 END FROM ") +
      numbers +
      QStringLiteral(
          " JOIN BDAY ON BDAY.I = CASE WHEN X.I < %1 THEN X.I * 360 / %1 "
          "ELSE (X.I - %1) * 360 / %3 END");
  const QString headers =
      QStringLiteral(
          "INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, ZDOK_TXT, ZDOK_NV) "
          "SELECT 'P1', 'ULZ', X.I, ?, 'Primka robe', 0 FROM ") +
      numbers;
  const QString articles =
      QStringLiteral(
          "INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM, DART_TIP, DART_GRU) "
          "SELECT 'A' || CAST(X.I AS VARCHAR(10)), 'Artikl', 'kg', 'R', '1' FROM ") +
      numbers;
  DbTransaction fillTx(d.conn());
  return exec(d, lines.arg(kCardLines).arg(kArticles - 1).arg(kLines - kCardLines), {kLines}) &&
         exec(d, headers, {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), kLines / 10}) &&
         exec(d, articles, {kArticles}) && fillTx.commit() &&
         (!d.isServer() || exec(d, QStringLiteral("ANALYZE")));
}

// One company at a time: its test context is the program's context while it lives.
TestCompanyDb* company(benchmark::State& state, const std::string& provider) {
  static std::unique_ptr<TestCompanyDb> d;
  static std::string current;
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return nullptr;
  }
  if (current != provider) {
    d.reset();
    current = provider;
    d = std::make_unique<TestCompanyDb>(provider);
    d->t.ctx.CheckTableExist = 1;
    if (!d->open() || !fill(*d)) d.reset();
    if (d) d->t.ctx.CheckTableExist = 0;
  }
  if (!d) state.SkipWithError("cannot make the ledger");
  return d.get();
}

void card(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    // From the line form's button to the card with its totals on screen.
    rk_p_aka w(0, QStringLiteral("P1"), QStringLiteral("A0"));
    w.show();
    QApplication::processEvents();
    state.PauseTiming();
    if (!w.workTable() || w.workTable()->RecordCount() != kCardLines) {
      state.SkipWithError("the card is not complete");
      break;
    }
    w.close();
    state.ResumeTiming();
  }
  state.counters["lines"] = kCardLines;
}

void cardPrint(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    rk_i_aka w(0, QStringLiteral("P1"), QStringLiteral("A0"));
    w.show();
    w.tdbd_krit_raz_od->setValue(QDate(2024, 7, 1));
    w.cmdb_uredu->click();
    w.vsp->updatePreview();
    QApplication::processEvents();
    state.PauseTiming();
    if (!w.previewShown() || w.totals().printed == 0) {
      state.SkipWithError("the print is not built");
      break;
    }
    state.counters["pages"] = w.doc.pageCount();
    w.close();
    state.ResumeTiming();
  }
}

void book(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    rk_i_knj w(0, QStringLiteral("P1"), QString());
    w.show();
    w.tdbd_krit_raz_od->setValue(QDate(2024, 4, 1));
    // Where the time goes: the read before the document starts, the body, the end (the
    // RTF copy and the preview).
    QElapsedTimer clock;
    qint64 started = 0, done = 0;
    QObject::connect(&w.doc, &ReportDocument::stateChanged, &w, [&](int s) {
      if (s == ReportDocument::Building) started = clock.elapsed();
      if (s == ReportDocument::Done) done = clock.elapsed();
    });
    clock.start();
    w.cmdb_uredu->click();
    state.PauseTiming();
    state.counters["read_s"] = started / 1000.0;
    state.counters["body_s"] = (done - started) / 1000.0;
    state.counters["end_s"] = (clock.elapsed() - done) / 1000.0;
    if (w.articles().size() != size_t(kArticles)) {
      state.SkipWithError("the book is not complete");
      break;
    }
    state.counters["pages"] = w.doc.pageCount();
    w.close();
    state.ResumeTiming();
  }
}

// The book's read alone, without the window.
void ledgerRead(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    std::vector<articleledger::Line> lines;
    articleledger::Selection s;
    s.unit = QStringLiteral("P1");
    s.withoutKits = true;
    if (!articleledger::Read(d->conn(), 2024, s, &lines) || lines.size() != size_t(kLines)) {
      state.SkipWithError("the ledger was not read");
      break;
    }
  }
}
void BM_LedgerRead_SQLite(benchmark::State& s) {
  ledgerRead(s, "ACCESS");
}
void BM_LedgerRead_PostgreSQL(benchmark::State& s) {
  ledgerRead(s, "MSSQL");
}
void BM_ArticleCard_SQLite(benchmark::State& s) {
  card(s, "ACCESS");
}
void BM_ArticleCard_PostgreSQL(benchmark::State& s) {
  card(s, "MSSQL");
}
void BM_ArticleCardPrint_SQLite(benchmark::State& s) {
  cardPrint(s, "ACCESS");
}
void BM_ArticleCardPrint_PostgreSQL(benchmark::State& s) {
  cardPrint(s, "MSSQL");
}
void BM_AnalyticalBook_SQLite(benchmark::State& s) {
  book(s, "ACCESS");
}
void BM_AnalyticalBook_PostgreSQL(benchmark::State& s) {
  book(s, "MSSQL");
}

}  // namespace

BENCHMARK(BM_LedgerRead_SQLite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LedgerRead_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ArticleCard_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArticleCardPrint_SQLite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AnalyticalBook_SQLite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ArticleCard_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArticleCardPrint_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AnalyticalBook_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {
const bool checks =
    benchsupport::Limit("article card of 20,000 lines in 1,000,000, SQLite",
                        "BM_ArticleCard_SQLite", "", 1000, " ms") &&
    benchsupport::Limit("article card of 20,000 lines in 1,000,000, PostgreSQL",
                        "BM_ArticleCard_PostgreSQL", "", 2000, " ms") &&
    benchsupport::Limit("article card print previewed, SQLite", "BM_ArticleCardPrint_SQLite", "",
                        3000, " ms") &&
    benchsupport::Limit("article card print previewed, PostgreSQL",
                        "BM_ArticleCardPrint_PostgreSQL", "", 3000, " ms") &&
    benchsupport::Limit("analytical book of 5,000 articles over 1,000,000 lines, SQLite",
                        "BM_AnalyticalBook_SQLite", "", 20000, " ms") &&
    benchsupport::Limit("analytical book of 5,000 articles over 1,000,000 lines, PostgreSQL",
                        "BM_AnalyticalBook_PostgreSQL", "", 20000, " ms");
}  // namespace
