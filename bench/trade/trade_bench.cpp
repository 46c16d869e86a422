#include <benchmark/benchmark.h>
#include <QDateTime>
#include <cstdio>
#include <memory>
#include "core/appcontext.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "trade/stockqueries.h"
#include "trade/taxsummary.h"

// The program prepares its process at start-up; the benchmarks measure it the same way.
static const bool prepared = (PrepareProcess(), true);

namespace {

using namespace sy_utrg;

// A sales save of 1,000 lines over five tax codes: both summaries, the recompute on the
// totals and the comparison.
void BM_TaxSummaryOf1000Lines(benchmark::State& state) {
  struct Line {
    QString por;
    float stp;
    Currency vbp, ip;
  };
  const std::pair<const char*, float> codes[] = {
      {"P25", 25}, {"P13", 13}, {"P5", 5}, {"P0", 0}, {"PN3", 28}};
  std::vector<Line> lines;
  for (int i = 0; i < 1000; ++i) {
    const auto& [por, stp] = codes[i % 5];
    const Currency vbp = Currency::fromRaw(1000 + 37 * i);  // 0.10 and up
    lines.push_back({QString::fromLatin1(por), stp, vbp,
                     Currency::fromDouble(Round(vbp.toDouble() * stp / 100.0, 2))});
  }
  for (auto _ : state) {
    PorezRekap kept, recomputed;
    for (const Line& l : lines) {
      PorezRekap_Dodaj(kept, l.por, l.stp, l.vbp, l.ip);
      PorezRekap_Dodaj(recomputed, l.por, l.stp, l.vbp, l.ip);
    }
    PorezRekap_Reobracun(recomputed, QStringLiteral("V"));
    benchmark::DoNotOptimize(PorezRekap_Razlikuje(recomputed, kept));
  }
}
BENCHMARK(BM_TaxSummaryOf1000Lines)->Unit(benchmark::kMicrosecond);

// An SQLite company whose year ledger holds 1,000,000 lines: 10 units x 100 articles with
// 1,000 lines each, and one article of unit 99 with 100,000 lines besides.
TestCompanyDb& ledger() {
  static std::unique_ptr<TestCompanyDb> d = [] {
    auto db = std::make_unique<TestCompanyDb>("ACCESS");
    db->t.ctx.CheckTableExist = 1;
    db->t.ctx.session.settings.DCFG_TRG_IZRZAL = 2;
    const QString fill = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_DAT, PDOK_XX, "
        "PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_KOL) SELECT %2, 'PRI', i, 0, ?, CASE WHEN i % 3 = 0 "
        "THEN 2 ELSE 1 END, 1, 'R', %3, 25381.123 FROM n");
    const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    const bool ok = db->open() && sy_table::TableByNumber(db->db, 242, QString()) &&
                    db->exec(fill.arg(999999).arg("printf('%02d', i % 10)",
                                                  "'A' || printf('%03d', (i / 10) % 100)"),
                             {day}) &&
                    db->exec(fill.arg(99999).arg("'99'", "'HEAVY'"), {day});
    if (!ok) std::fprintf(stderr, "the ledger could not be built\n");
    DbResult plan;
    if (db->conn().query(QStringLiteral("EXPLAIN QUERY PLAN SELECT SUM(PDOK_KOL) FROM PDOK2024 "
                                        "WHERE PDOK_JED = ? AND PDOK_ART = ?"),
                         {QStringLiteral("05"), QStringLiteral("A042")}, plan))
      for (const auto& row : plan.rows)
        std::fprintf(stderr, "query plan: %s\n", qPrintable(row.value(3).toString()));
    return db;
  }();
  return *d;
}

void stockOf(benchmark::State& state, const char* jed, const char* art, double expected) {
  TestCompanyDb& d = ledger();
  AppContextScope scope(d.t.ctx);
  for (auto _ : state) {
    const double stock = ZalihaArtiklaIzPrometa(QString::fromLatin1(jed), QString::fromLatin1(art));
    if (stock != expected) {
      state.SkipWithError(("wrong stock " + std::to_string(stock)).c_str());
      return;
    }
    benchmark::DoNotOptimize(stock);
  }
}

// 1,000 lines: 667 receipts and 333 issues of 25,381.123 kg.
void BM_StockOfOneArticleOf1MillionLines(benchmark::State& state) {
  stockOf(state, "05", "A042", 334LL * 25381123 / 1000.0);
}
// The same query for an article with 100,000 lines of its own.
void BM_StockOfAnArticleWith100000Lines(benchmark::State& state) {
  stockOf(state, "99", "HEAVY", 33332LL * 25381123 / 1000.0);
}
BENCHMARK(BM_StockOfOneArticleOf1MillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StockOfAnArticleWith100000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
