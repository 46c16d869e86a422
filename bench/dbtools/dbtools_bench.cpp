#include <benchmark/benchmark.h>
#include <optional>
#include "company/recordset.h"
#include "dbtools/structure/tablecheck.h"
#include "dbtools/version/versioncheck.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

// The structure tool's check and repair of one table of 100,000 rows, and the version check
// of a whole company. Making the databases is not timed.
namespace {

constexpr int kRows = 100000;

bool skipWithoutServer(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return true;
  }
  return false;
}

// The contracts table (DUGO) with its rows, damaged as an older program might have left it:
// a column missing, the name 60 characters long instead of 40, the unique index missing.
bool makeDamagedContracts(TestCompanyDb& d) {
  QString table;
  DbTableStruct fields;
  DbIndexStruct indexes;
  if (!sy_table::DefinitionByCode(d.db, "TABLE141", "DUGO", table, fields, indexes)) return false;
  fields.removeIf([](const DbFieldDef& f) { return f.name == QLatin1String("DUGO_NPAR"); });
  for (DbFieldDef& f : fields)
    if (f.name == QLatin1String("DUGO_NAZ")) f.size = 60;
  if (!d.db.DatabaseTable_Create(table, fields, {})) return false;
  return d.conn().exec(
      QStringLiteral(
          "INSERT INTO DUGO (DUGO_SIF, DUGO_NAZ, DUGO_PAR, DUGO_KOL, DUGO_CBP) "
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
          "SELECT 'G' || i, 'Ugovor broj ' || i, 'P' || (i % 1000), i / 4.0, i % 97 FROM n")
          .arg(kRows));
}

// The contracts' row says checked and changed.
bool contractsMended(Recordset& catalogue) {
  for (catalogue.MoveFirst(); !catalogue.Eof(); catalogue.MoveNext())
    if (catalogue.Fields("TMP_SIFTAB").Value().toString() == QLatin1String("TABLE141"))
      return catalogue.Fields("TMP_CHKTAB").Value().toInt() == 1 &&
             catalogue.Fields("TMP_STRTAB").Value().toInt() == 1;
  return false;
}

void checkAndRepair(benchmark::State& state, const std::string& provider) {
  if (skipWithoutServer(state, provider)) return;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<TestCompanyDb> d(std::in_place, provider);
    d->t.ctx.CheckTableExist = 1;
    const bool ready =
        d->open() && sy_table::TableByCode(d->db, "TABLE132", "DCFG") && makeDamagedContracts(*d);
    auto catalogue = sy_table_init::TableListFor(QStringLiteral("2024"), QString(), nullptr);
    for (catalogue->MoveFirst(); !catalogue->Eof(); catalogue->MoveNext()) {
      catalogue->Fields("TMP_SELTAB")
          .SetValue(catalogue->Fields("TMP_SIFTAB").Value().toString() == QLatin1String("TABLE141")
                        ? 1
                        : 0);
      catalogue->Update();
    }
    if (!ready) {
      state.SkipWithError("the table could not be made");
      return;
    }
    state.ResumeTiming();

    tablecheck::CheckSelectedTables(*catalogue, {});

    state.PauseTiming();
    const bool mended = contractsMended(*catalogue) && d->rowCount("DUGO") == kRows;
    d.reset();
    if (!mended) {
      state.SkipWithError("the table was not mended");
      return;
    }
    state.ResumeTiming();
  }
  state.counters["rows"] = kRows;
}

void versionCheck(benchmark::State& state, const std::string& provider) {
  if (skipWithoutServer(state, provider)) return;
  std::optional<TestCompanyDb> d(std::in_place, provider);
  d->company.CompanyGodROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
  int failed = -1;
  if (!d->open() || sy_table_init::RunCatalogue(d->db, {}, &failed) < 300 || failed != 0 ||
      !d->conn().exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '0.0.0')")) {
    state.SkipWithError("the company could not be made");
    return;
  }
  const int tables = int(d->conn().tables().size());
  for (auto _ : state) {
    state.PauseTiming();
    auto catalogue = sy_table_init::TableList(2);
    state.ResumeTiming();
    if (versioncheck::CheckVersion(d->db, *catalogue) != versioncheck::Verdict::Agrees) {
      state.SkipWithError("the company does not agree with its definitions");
      return;
    }
  }
  state.counters["tables"] = tables;
}

void BM_CheckAndRepair100kRows_SQLite(benchmark::State& state) {
  checkAndRepair(state, "ACCESS");
}
void BM_CheckAndRepair100kRows_PostgreSQL(benchmark::State& state) {
  checkAndRepair(state, "MSSQL");
}
void BM_VersionCheckWholeCompany_SQLite(benchmark::State& state) {
  versionCheck(state, "ACCESS");
}
void BM_VersionCheckWholeCompany_PostgreSQL(benchmark::State& state) {
  versionCheck(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_CheckAndRepair100kRows_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CheckAndRepair100kRows_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VersionCheckWholeCompany_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VersionCheckWholeCompany_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
