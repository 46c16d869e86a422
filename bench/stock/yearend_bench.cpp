#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <memory>
#include "schema/sy_table.h"
#include "stock/yearend/stockrebuild.h"
#include "stock/yearend/yearclosing.h"
#include "support/db/testcompanydb.h"

// The stock update over 1,000,000 stock lines of 10,000 articles in one unit, starting from
// a spoilt price list, and the year closing of that unit (10,000 articles) into the next
// year. Each benchmark makes its own company and drops it at its end.
namespace {

static const bool prepared = (PrepareProcess(), true);

constexpr int kLines = 1000000;
constexpr int kArticles = 10000;

bool exec(TestCompanyDb& d, const QString& sql, const QVariantList& params = {}) {
  if (d.conn().exec(sql, params)) return true;
  fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(d.conn().lastError()));
  return false;
}

// Line i: article (i * 7919) mod 10,000, every third document of ten lines a receipt.
bool fill(TestCompanyDb& d) {
  d.t.ctx.CheckTableExist = 1;
  for (int number : {103, 104, 121, 123, 124, 125, 235, 236, 241, 242})
    if (!sy_table::TableByNumber(d.db, number, QString())) return false;
  for (const auto& [n, name] : {std::pair{241, "ZDOK2025"}, std::pair{242, "PDOK2025"}})
    if (!sy_table::TableByNumber(d.db, n, QString::fromLatin1(name))) return false;
  if (!exec(d, QStringLiteral("DELETE FROM RISP")) ||
      !d.table(QStringLiteral("BNUM"), {{QStringLiteral("I"), AdoType::Integer, 0, 0}}) ||
      !d.table(QStringLiteral("BDAY"), {{QStringLiteral("I"), AdoType::Integer, 0, 0},
                                        {QStringLiteral("DAT"), d.db.DateType(), 0, 0}}))
    return false;
  DbTransaction tx(d.conn());
  for (int i = 0; i < 1000; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BNUM (I) VALUES (?)"), {i})) return false;
  for (int i = 0; i < 360; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BDAY (I, DAT) VALUES (?, ?)"),
              {i, QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0))}))
      return false;
  if (!exec(d, QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('P1', 'P1')")) ||
      !exec(d, QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TIP) VALUES ('ULZ', 1)")) ||
      !exec(d, QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TIP) VALUES ('IZL', 2)")) ||
      !exec(d, QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TIP, RISP_VRS) VALUES ('PS', 1, "
                              "110)")) ||
      !tx.commit())
    return false;
  const QString lines =
      QStringLiteral(
          "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_POZ, PDOK_DAT, "
          "PDOK_XX, PDOK_VP, PDOK_ART, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_CBP, PDOK_CSP, PDOK_VBP, "
          "PDOK_VSP, PDOK_POR, PDOK_STP) "
          "SELECT 'P1', CASE WHEN (X.I / 10) % 3 = 0 THEN 'ULZ' ELSE 'IZL' END, X.I / 10, 0, "
          "X.I % 10 + 1, BDAY.DAT, CASE WHEN (X.I / 10) % 3 = 0 THEN 1 ELSE 2 END, 'R', "
          "'A' || CAST((CAST(X.I AS BIGINT) * 7919) % %1 AS VARCHAR(10)), "
          "CASE WHEN (X.I / 10) % 3 = 0 THEN 20 + X.I % 13 ELSE 1 + X.I % 17 END, "
          "1 + (X.I % 50) * 0.1, (1 + (X.I % 50) * 0.1) * (1 + X.I % 17), 2, 2.5, 2 * (1 + X.I % "
          "17), 2.5 * (1 + X.I % 17), '25', 25 "
          "FROM (SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B WHERE A.I * 1000 + B.I < ?) X "
          "JOIN BDAY ON BDAY.I = (X.I / 10) * 360 / %2")
          .arg(kArticles)
          .arg(kLines / 10);
  DbTransaction fillTx(d.conn());
  return exec(d, lines, {kLines}) && fillTx.commit();
}

std::unique_ptr<TestCompanyDb> company(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return nullptr;
  }
  auto d = std::make_unique<TestCompanyDb>(provider);
  if (!d->open() || !fill(*d)) {
    state.SkipWithError("cannot make the ledger");
    return nullptr;
  }
  return d;
}

void rebuild(benchmark::State& state, const std::string& provider) {
  auto d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    state.PauseTiming();
    exec(*d, QStringLiteral("UPDATE DCIJ SET DCIJ_ZAL = 99"));
    stock::QuietRunView view;
    stock::yearend::StockRebuild run(d->conn(), 2024, view);
    state.ResumeTiming();
    const bool ok = run.Zalihe_Azuriraj({}, {});
    state.PauseTiming();
    DbResult rows;
    if (!ok || !d->conn().query(QStringLiteral("SELECT COUNT(*) FROM DCIJ"), {}, rows) ||
        rows.rows.value(0).value(0).toInt() != kArticles) {
      state.SkipWithError("the price list was not rebuilt");
      break;
    }
    state.ResumeTiming();
  }
}

void closing(benchmark::State& state, const std::string& provider) {
  auto d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    state.PauseTiming();
    stock::QuietRunView view;
    stock::yearend::YearClosing run(d->conn(), 2024, view);
    stock::yearend::ClosingCriteria k;
    k.unit = QStringLiteral("P1");
    k.kind = QStringLiteral("PS");
    k.replace = true;
    stock::yearend::ClosingSettings s;
    s.user = QStringLiteral("BENCH");
    stock::yearend::ClosingResult r;
    state.ResumeTiming();
    const auto end = run.PocetnoStanje_Formiraj(k, s, r);
    state.PauseTiming();
    if (end != stock::yearend::ClosingRefusal::None || r.lines < kArticles / 2) {
      state.SkipWithError("the closing was not written");
      break;
    }
    state.counters["lines"] = r.lines;
    state.ResumeTiming();
  }
}

void BM_StockRebuild_SQLite(benchmark::State& state) {
  rebuild(state, "ACCESS");
}
void BM_StockRebuild_PostgreSQL(benchmark::State& state) {
  rebuild(state, "MSSQL");
}
void BM_YearClosing_SQLite(benchmark::State& state) {
  closing(state, "ACCESS");
}
void BM_YearClosing_PostgreSQL(benchmark::State& state) {
  closing(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_StockRebuild_SQLite)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_StockRebuild_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_YearClosing_SQLite)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_YearClosing_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1);
