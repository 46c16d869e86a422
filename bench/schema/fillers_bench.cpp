#include <benchmark/benchmark.h>
#include <optional>
#include "company/recordset.h"
#include "schema/schematestdb.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

// A new company database as the year opening builds it: every catalogue row through the
// dispatcher (tables and the fillers their definitions run), then the other fillers.
namespace {

void newCompany(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<SchemaTestDb> d(std::in_place, provider);
    d->t.ctx.CheckTableExist = 1;
    if (!d->open()) {
      state.SkipWithError("cannot open the database");
      return;
    }
    state.ResumeTiming();

    bool ok = true;
    auto list = sy_table_init::TableList(1);
    for (list->MoveFirst(); !list->Eof(); list->MoveNext())
      ok = sy_table::TableByCode(d->db,
                                 list->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(),
                                 list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString()) &&
           ok;
    ok = sy_table_init::InitRISP(d->db) && sy_table_init::InitDOBR(d->db) &&
         sy_table_init::InitDCFG(d->db) && ok;

    state.PauseTiming();
    if (!ok || d->rowCount(QStringLiteral("TBMP")) != 128)
      state.SkipWithError("the new company is incomplete");
    d.reset();
    state.ResumeTiming();
  }
}

void BM_NewCompany_SQLite(benchmark::State& state) {
  newCompany(state, "ACCESS");
}
void BM_NewCompany_PostgreSQL(benchmark::State& state) {
  newCompany(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_NewCompany_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewCompany_PostgreSQL)->Unit(benchmark::kMillisecond);
