#include <benchmark/benchmark.h>

#include "articles/reckoning/article.h"
#include "company/recordset.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

// The save of a new article with its price rows in 20 business units, two additional EAN
// codes and a normative of two lines, on the file database (target: at most 20 ms a save).
namespace {

static const bool prepared = (PrepareProcess(), true);

constexpr int kUnits = 20;

void ArticleSave(benchmark::State& state) {
  TestCompanyDb d("ACCESS");
  if (!d.open()) {
    state.SkipWithError("no database");
    return;
  }
  d.t.ctx.CheckTableExist = 1;
  for (int number : {104, 123, 124, 125, 130, 139, 148, 178, 182, 184})
    if (!sy_table::TableByNumber(d.db, number, QString())) {
      state.SkipWithError("no tables");
      return;
    }
  for (int u = 1; u <= kUnits; ++u)
    d.exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES (?, ?)"),
           {QStringLiteral("%1").arg(u, 2, 10, QLatin1Char('0')),
            QStringLiteral("Jedinica %1").arg(u)});
  d.exec(
      QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP) VALUES ('A', 'a', 'R'), "
                     "('B', 'b', 'R')"));
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM DART ORDER BY DART_SIF"), d.db)) {
    state.SkipWithError("no list");
    return;
  }
  article::Settings s;
  s.addEan = 1;
  int n = 0;
  for (auto _ : state) {
    article::Edit edit;
    edit.adding = true;
    const QString code = QStringLiteral("B%1").arg(++n, 6, 10, QLatin1Char('0'));
    edit.row = {{QStringLiteral("DART_SIF"), code},
                {QStringLiteral("DART_NAZ"), QStringLiteral("Smjesa za tov")},
                {QStringLiteral("DART_TIP"), QStringLiteral("K")},
                {QStringLiteral("DART_POR"), QStringLiteral("P25")}};
    for (int u = 1; u <= kUnits; ++u)
      edit.sets.prices << article::Record{
          {QStringLiteral("DCIJ_JED"), QStringLiteral("%1").arg(u, 2, 10, QLatin1Char('0'))},
          {QStringLiteral("DCIJ_POR"), QStringLiteral("P25")},
          {QStringLiteral("DCIJ_STP"), 25.0f},
          {QStringLiteral("DCIJ_CBP"), QVariant::fromValue(Currency::fromDouble(10 + u))},
          {QStringLiteral("DCIJ_CSP"), QVariant::fromValue(Currency::fromDouble(12.5 + u))}};
    edit.sets.updatePrices = true;
    edit.sets.eans = {QStringLiteral("3850000000022"), QStringLiteral("3850000000039")};
    article::NormLine a, b;
    a.art = QStringLiteral("A");
    a.kol = 60;
    b.art = QStringLiteral("B");
    b.kol = 40;
    edit.sets.normatives = {a, b};
    QString error;
    if (!article::Save(list, edit, s, &error)) {
      state.SkipWithError(qPrintable(error));
      return;
    }
  }
}

BENCHMARK(ArticleSave)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
