#pragma once
#include <QDateTime>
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

// Year 2024 with 100,000 entries of kind ULZ of 10 lines each, and one VAT-book row per
// entry; built once per engine.
inline TestCompanyDb* UlzYear(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  return Built(made, provider, [](TestCompanyDb& d, const Sql& sql) {
    const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    return d.exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('TEM', "
                                 "'Temeljnica', 1)")) &&
           d.exec(
               sql.Series(999999,
                          QStringLiteral("SELECT 'ULZ', i / 10, i % 10 + 1, ?, 1, '1200', ") +
                              sql.Text("i % 1000") + QStringLiteral(", 'R' || ") +
                              sql.Text("i / 10") +
                              QStringLiteral(", 2, 'Stavka', 12.5, 0, 'marko'"))
                   .prepend(QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, "
                                           "FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_RAC, "
                                           "FPGP_VPL, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_USR) ")),
               {day}) &&
           d.exec(sql.Series(99999, QStringLiteral("SELECT 'ULZ', i, ?, 'Ulaz', 125, 125"))
                      .prepend(QStringLiteral("INSERT INTO FZGP2024 (FZGP_ISP, FZGP_RBR, FZGP_DAT, "
                                              "FZGP_TXT, FZGP_DUG, FZGP_POT) ")),
                  {day}) &&
           d.exec(
               sql.Series(99999, QStringLiteral("SELECT 1, 'ULZ', i, 1, ") + sql.Text("i % 1000") +
                                     QStringLiteral(", 'R' || ") + sql.Text("i") +
                                     QStringLiteral(", 'ULZ/' || ") + sql.Text("i") +
                                     QStringLiteral(" || '/1', 0, ?, 'Partner', '', 0, ?, ?, 0"))
                   .prepend(QStringLiteral("INSERT INTO PDVK2024 (PDVK_X, PDVK_TISP, PDVK_TRBR, "
                                           "PDVK_TPOZ, PDVK_PAR, PDVK_RAC, PDVK_FIN, PDVK_Y, "
                                           "PDVK_DAT, PDVK_NPAR, PDVK_BPAR, PDVK_ORAC, PDVK_DRAC, "
                                           "PDVK_VRAC, PDVK_2PDVOBR) ")),
               {day, day, day});
  });
}

}  // namespace ledgerbench
