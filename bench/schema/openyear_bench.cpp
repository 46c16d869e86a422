#include <optional>

#include "company/recordset.h"
#include "newcompany.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"

// Opening a new business year on a company that has its year: every catalogue row through
// the dispatcher, as the change of business year walks it; the new year's tables are made
// with their indexes and the existing fixed tables are only looked up.
namespace {

bool walkCatalogue(TestCompanyDb& d) {
  bool ok = true;
  auto list = sy_table_init::TableList(1);
  for (list->MoveFirst(); !list->Eof(); list->MoveNext())
    ok = sy_table::TableByCode(d.db, list->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(),
                               list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString()) &&
         ok;
  return ok;
}

int yearTables() {
  int n = 0;
  for (const sy_table::TableDef& def : sy_table::Definitions())
    n += def.rule == sy_table::NameRule::Year ? 1 : 0;
  return n;
}

void openYear(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<TestCompanyDb> d(std::in_place, provider);
    d->t.ctx.CheckTableExist = 1;
    // Each year with the period the login gives it; the forms of the year are made for it.
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    if (!d->open() || !walkCatalogue(*d)) {
      state.SkipWithError("cannot make the company of 2024");
      return;
    }
    d->company.CompanyGod = QStringLiteral("2025");
    d->company.CompanyGodROd = QStringLiteral("01.01.2025");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2025");
    state.ResumeTiming();

    const bool ok = walkCatalogue(*d);

    state.PauseTiming();
    const bool complete = ok && d->db.DatabaseTable_Exist(QStringLiteral("PDOK2025"));
    d.reset();
    // A skipped run may not resume its timing.
    if (!complete) {
      state.SkipWithError("the new year is incomplete");
      return;
    }
    state.ResumeTiming();
  }
  state.counters["year tables"] = yearTables();
}

void BM_OpenYear_SQLite(benchmark::State& state) {
  openYear(state, "ACCESS");
}
void BM_OpenYear_PostgreSQL(benchmark::State& state) {
  openYear(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_OpenYear_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenYear_PostgreSQL)->Unit(benchmark::kMillisecond);
