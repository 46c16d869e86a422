#include "newcompany.h"
#include "schema/sy_table.h"

// A new company database built from nothing: every table definition run once with
// CheckTableExist on, as the year opening does.
namespace {

bool runEveryDefinition(TestCompanyDb& d) {
  // The period the login gives a year; the forms of the year are made for it.
  d.company.CompanyGodROd = QStringLiteral("01.01.2024");
  d.company.CompanyGodRDo = QStringLiteral("31.12.2024");
  bool ok = true;
  for (const sy_table::TableDef& def : sy_table::Definitions())
    ok = sy_table::TableByNumber(d.db, def.number, QString(), true) && ok;
  return ok;
}

void createEveryTable(benchmark::State& state, const std::string& provider) {
  onNewCompany(state, provider, runEveryDefinition, [](TestCompanyDb&) { return true; });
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
