#pragma once
#include <benchmark/benchmark.h>
#include <QString>
#include <functional>
#include <memory>

#include "support/db/testcompanydb.h"

// A company of business year 2024 on the engine of provider ("ACCESS" or "MSSQL"), made ready
// by setUp; none, with the run skipped, when PostgreSQL is asked for without a server
// ($KORVENA_TEST_PG) or the company cannot be made.
inline std::unique_ptr<TestCompanyDb> benchCompany(
    benchmark::State& state, const char* provider,
    const std::function<bool(TestCompanyDb&)>& setUp) {
  if (QLatin1String(provider) == QLatin1String("MSSQL") && testPgParams().isEmpty()) {
    state.SkipWithError("no PostgreSQL server ($KORVENA_TEST_PG)");
    return nullptr;
  }
  auto d = std::make_unique<TestCompanyDb>(provider);
  d->t.ctx.CheckTableExist = 1;
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  if (!d->open() || !setUp(*d)) {
    state.SkipWithError("the company could not be made");
    return nullptr;
  }
  return d;
}
