#pragma once
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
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

// The few statements that fill a year differently on the two engines.
struct Sql {
  bool pg = false;
  // The select run once for each i from 0 to last, as the engine makes a series of numbers.
  QString Series(int last, const QString& select) const {
    return pg ? select + QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(last)
              : QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                    "FROM n WHERE i < %1) ")
                        .arg(last) +
                    select + QStringLiteral(" FROM n");
  }
  // An expression as text.
  QString Text(const char* expression) const {
    return (pg ? QStringLiteral("(%1)::text") : QStringLiteral("CAST(%1 AS TEXT)"))
        .arg(QLatin1String(expression));
  }
};

// The engine's company from made, built and filled the first time it is asked for; none when
// the engine is not there or the year cannot be filled.
using Fill = std::function<bool(TestCompanyDb& d, const Sql& sql)>;
inline TestCompanyDb* Built(std::map<std::string, std::unique_ptr<TestCompanyDb>>& made,
                            const std::string& provider, const Fill& fill) {
  auto& d = made[provider];
  if (d) return d.get();
  d = Company(provider);
  if (!d) return nullptr;
  const Sql sql{d->isServer()};
  if (!fill(*d, sql) || (sql.pg && !d->exec(QStringLiteral("ANALYZE")))) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}

}  // namespace ledgerbench
