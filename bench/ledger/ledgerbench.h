#pragma once
#include <QString>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

// What the ledger's benchmarks build their year of journal lines with.
namespace ledgerbench {

// A company of business year 2024 on the engine with the ledger's tables (kinds, chart of
// accounts, journal, registry, VAT and KPI books), tables checked while it is filled; none
// when the engine's server is not there or the tables cannot be made.
inline std::unique_ptr<TestCompanyDb> Company(const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  auto d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGod = QStringLiteral("2024");
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  const int tables[] = {9, 101, 201, 202, 205, 208, 209, 210};
  if (!d->open() || !std::all_of(std::begin(tables), std::end(tables), [&](int n) {
        return sy_table::TableByNumber(d->db, n, QString());
      }))
    return nullptr;
  return d;
}

// The select run once for each i from 0 to last, as the engine makes a series of numbers.
inline QString Series(bool pg, int last, const QString& select) {
  return pg ? select + QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(last)
            : QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                  "FROM n WHERE i < %1) ")
                      .arg(last) +
                  select + QStringLiteral(" FROM n");
}

// An expression as text in the engine's SQL.
inline QString AsText(bool pg, const QString& expression) {
  return (pg ? QStringLiteral("(%1)::text") : QStringLiteral("CAST(%1 AS TEXT)")).arg(expression);
}

}  // namespace ledgerbench
