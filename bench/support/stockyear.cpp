#include "stockyear.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "schema/sy_table.h"
#include "support/testcontext.h"

TestCompanyDb* StockYearCompany(const std::string& provider, const std::vector<int>& tables,
                                const QString& kindInsert) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  auto& d = made[provider];
  if (d) return d.get();
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  const bool pg = d->isServer();
  const QString series =
      pg ? QStringLiteral("generate_series(0, %1) AS n(i)") : QStringLiteral("n");
  const QString with = pg ? QString()
                          : QStringLiteral(
                                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i "
                                "+ 1 FROM n WHERE i < %1) ");
  const auto from = [&](int last) {
    return (pg ? QString() : with.arg(last)) + QStringLiteral("%1 FROM ") +
           (pg ? series.arg(last) : series);
  };
  const QString pad2 = pg ? QStringLiteral("lpad((i %% 10)::text, 2, '0')")
                          : QStringLiteral("printf('%%02d', i %% 10)");
  const QString art = pg ? QStringLiteral("'A' || lpad(((i / 10) %% 100)::text, 3, '0')")
                         : QStringLiteral("'A' || printf('%%03d', (i / 10) %% 100)");
  const QString lines =
      QStringLiteral(
          "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_DAT, "
          "PDOK_XX, PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_KOL) ") +
      from(999999).arg(QStringLiteral("SELECT %1, 'ULZ', i / 10, 0, ?, 1, 1, 'R', "
                                      "%2, 5"));
  const QString headers =
      QStringLiteral(
          "INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, ZDOK_TXT, "
          "ZDOK_STA, ZDOK_NV) ") +
      from(99999).arg(QStringLiteral("SELECT %1, 'ULZ', i, ?, 'Primka robe', 0, 1234.5"));
  const QString articles =
      QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR) ") +
      from(99).arg(QStringLiteral("SELECT %1, 'Artikl', 'R', 'P25'"));
  const QString prices = QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL) ") +
                         from(99).arg(QStringLiteral("SELECT '01', %1, 0"));
  const auto expand = [](QString sql, const QString& a, const QString& b) {
    sql = sql.arg(a, b);
    return sql.replace(QStringLiteral("%%"), QStringLiteral("%"));
  };
  const auto expand1 = [](QString sql, const QString& a) {
    sql = sql.arg(a);
    return sql.replace(QStringLiteral("%%"), QStringLiteral("%"));
  };
  const QString artOfI = pg ? QStringLiteral("'A' || lpad(i::text, 3, '0')")
                            : QStringLiteral("'A' || printf('%03d', i)");
  const bool ok =
      d->open() &&
      std::all_of(tables.begin(), tables.end(),
                  [&](int n) { return sy_table::TableByNumber(d->db, n, QString()); }) &&
      d->exec(expand(lines, pad2, art), {day}) && d->exec(expand1(headers, pad2), {day}) &&
      d->exec(QString(articles).arg(artOfI)) && d->exec(QString(prices).arg(artOfI)) &&
      d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP, PJED_MNV, PJED_ONV) "
                             "VALUES ('01', 'Veleprodaja', 4, 1, ?)"),
              {QDateTime(QDate(2024, 12, 31), QTime(0, 0))}) &&
      d->exec(kindInsert);
  if (!ok) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  // The server's statistics, as its autovacuum keeps them after a load like this.
  if (pg && !d->exec(QStringLiteral("ANALYZE"))) return nullptr;
  // A running session checks its tables when it opens a form, not on every save.
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}
