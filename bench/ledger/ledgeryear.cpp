#include "ledgeryear.h"

#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace ledgerbench {

TestCompanyDb* Company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  auto& d = made[provider];
  if (d) return d.get();
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  const bool pg = d->isServer();
  const auto from = [&](int last, const QString& select) {
    QString sql = pg ? select + QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(last)
                     : QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                           "FROM n WHERE i < %1) ")
                               .arg(last) +
                           select + QStringLiteral(" FROM n");
    return sql;
  };
  const QString text = pg ? QStringLiteral("::text") : QString();
  const QString cast = pg ? QStringLiteral("(%1)::text") : QStringLiteral("CAST(%1 AS TEXT)");
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  const bool ok =
      d->open() &&
      std::all_of(std::begin({9, 101, 201, 202, 205, 208, 209, 210}),
                  std::end({9, 101, 201, 202, 205, 208, 209, 210}),
                  [&](int n) { return sy_table::TableByNumber(d->db, n, QString()); }) &&
      d->exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('TEM', "
                             "'Temeljnica', 1)")) &&
      d->exec(from(999999, QStringLiteral("SELECT 'ULZ', i / 10, i % 10 + 1, ?, 1, '1200', ") +
                               cast.arg(QStringLiteral("i % 1000")) + QStringLiteral(", 'R' || ") +
                               cast.arg(QStringLiteral("i / 10")) +
                               QStringLiteral(", 2, 'Stavka', 12.5, 0, 'marko'"))
                  .prepend(QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, "
                                          "FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_RAC, "
                                          "FPGP_VPL, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_USR) ")),
              {day}) &&
      d->exec(from(99999, QStringLiteral("SELECT 'ULZ', i, ?, 'Ulaz', 125, 125"))
                  .prepend(QStringLiteral("INSERT INTO FZGP2024 (FZGP_ISP, FZGP_RBR, FZGP_DAT, "
                                          "FZGP_TXT, FZGP_DUG, FZGP_POT) ")),
              {day}) &&
      d->exec(from(99999, QStringLiteral("SELECT 1, 'ULZ', i, 1, ") + cast.arg("i % 1000") +
                              QStringLiteral(", 'R' || ") + cast.arg("i") +
                              QStringLiteral(", 'ULZ/' || ") + cast.arg("i") +
                              QStringLiteral(" || '/1', 0, ?, 'Partner', '', 0, ?, ?, 0"))
                  .prepend(QStringLiteral("INSERT INTO PDVK2024 (PDVK_X, PDVK_TISP, PDVK_TRBR, "
                                          "PDVK_TPOZ, PDVK_PAR, PDVK_RAC, PDVK_FIN, PDVK_Y, "
                                          "PDVK_DAT, PDVK_NPAR, PDVK_BPAR, PDVK_ORAC, PDVK_DRAC, "
                                          "PDVK_VRAC, PDVK_2PDVOBR) ")),
              {day, day, day});
  (void)text;
  if (!ok || (pg && !d->exec(QStringLiteral("ANALYZE")))) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}

}  // namespace ledgerbench
