#include <benchmark/benchmark.h>
#include <optional>
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

// A new company database built from nothing: every table definition run once with
// CheckTableExist on, as the year opening does.
namespace {

void createEveryTable(benchmark::State& state, const std::string& provider) {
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
    for (const sy_table::TableDef& def : sy_table::Definitions())
      ok = sy_table::TableByNumber(d->db, def.number, QString(), true) && ok;

    state.PauseTiming();
    if (!ok) state.SkipWithError("a definition failed");
    d.reset();
    state.ResumeTiming();
  }
  state.counters["tables"] = static_cast<double>(sy_table::Definitions().size());
}

void BM_CreateEveryTable_SQLite(benchmark::State& state) {
  createEveryTable(state, "ACCESS");
}
void BM_CreateEveryTable_PostgreSQL(benchmark::State& state) {
  createEveryTable(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_CreateEveryTable_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateEveryTable_PostgreSQL)->Unit(benchmark::kMillisecond);
