#include "company/recordset.h"
#include "newcompany.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

// A new company database as the year opening builds it: every catalogue row through the
// dispatcher (tables and the fillers their definitions run), then the other fillers.
namespace {

bool buildCompany(TestCompanyDb& d) {
  // The period a new company is given; the forms of the year are made for it.
  d.company.CompanyGodROd = QStringLiteral("01.01.2024");
  d.company.CompanyGodRDo = QStringLiteral("31.12.2024");
  bool ok = true;
  auto list = sy_table_init::TableList(1);
  for (list->MoveFirst(); !list->Eof(); list->MoveNext())
    ok = sy_table::TableByCode(d.db, list->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(),
                               list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString()) &&
         ok;
  return sy_table_init::InitRISP(d.db) && sy_table_init::InitDOBR(d.db) &&
         sy_table_init::InitDCFG(d.db) && ok;
}

void newCompany(benchmark::State& state, const std::string& provider) {
  onNewCompany(state, provider, buildCompany, [](TestCompanyDb& d) {
    return d.rowCount(QStringLiteral("TBMP")) == 128 &&
           d.rowCount(QStringLiteral("JOPPDTPOD")) == 245 &&
           d.rowCount(QStringLiteral("ODOBIDD2024")) == 12 &&
           d.rowCount(QStringLiteral("PPPI2024")) == 1 &&
           d.rowCount(QStringLiteral("PDVO2024")) == 13;
  });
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
