#include "ledger/documents/journallist.h"

#include "core/sy_util_text.h"
#include "ledger/documents/journalentry.h"
#include "trade/tradedb.h"

namespace journallist {

namespace {
const QString kAll = QStringLiteral("<Sve>");
}

QStringList Vrste(DbConnection& c, bool sBrojem) {
  QStringList out = {kAll};
  const QString fzgp = ledger::Tablica("FZGP");
  const bool counted = sBrojem && !fzgp.isEmpty() && tradedb::tableExists(c, fzgp);
  const QString sql = counted
                          ? QStringLiteral(
                                "SELECT FISP_SIF, FISP_NAZ, Z.BROJ FROM FISP LEFT JOIN (SELECT "
                                "FZGP_ISP, COUNT(FZGP_RBR) AS BROJ FROM %1 GROUP BY FZGP_ISP) Z "
                                "ON FISP.FISP_SIF = Z.FZGP_ISP WHERE COALESCE(FISP.FISP_AKT, 0) "
                                "<> 1 ORDER BY FISP_ORD, FISP_SIF")
                                .arg(fzgp)
                          : QStringLiteral(
                                "SELECT FISP_SIF, FISP_NAZ, 0 FROM FISP WHERE "
                                "COALESCE(FISP_AKT, 0) <> 1 ORDER BY FISP_ORD, FISP_SIF");
  DbResult r;
  if (!c.query(sql, {}, r)) return out;
  for (const auto& row : r.rows) {
    QString item = sy_util::FixLen(tradedb::text(row[0]), 3) + QStringLiteral(" - ") +
                   tradedb::text(row[1]).trimmed();
    const int broj = tradedb::whole(row[2]);
    if (broj >= 1) item += QStringLiteral(" (%1)").arg(broj);
    out << item;
  }
  return out;
}

QString Filter(const QString& vrsta, Status status) {
  const QString kind = vrsta == kAll ? QString() : vrsta.left(3).trimmed();
  QStringList parts;
  if (!kind.isEmpty())
    parts << QStringLiteral("FZGP_ISP = '%1'")
                 .arg(sy_util::FixLen(kind, 3).remove(QLatin1Char('\'')));
  if (status == Status::Zakljucane) parts << QStringLiteral("FZGP_STA = 1");
  if (status == Status::UObradi) parts << QStringLiteral("FZGP_STA = 0");
  return parts.join(QStringLiteral(" AND "));
}

}  // namespace journallist
