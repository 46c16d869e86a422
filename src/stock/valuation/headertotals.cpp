#include "stock/valuation/headertotals.h"
#include "core/sy_util_text.h"
#include "stock/valuation/batchupdate.h"

namespace stock {
namespace {
constexpr int kHeadersPerCommit = 2000;

bool flush(RunContext& ctx, BatchUpdate& writes) {
  if (writes.pending() == 0) return true;
  DbTransaction tx(ctx.conn);
  const bool ok = tx.ok() && writes.Flush() && tx.commit();
  writes.Clear();
  return ok || ctx.Fail(QStringLiteral("ObracunNabavneVrijednosti"));
}
}  // namespace

bool HeaderTotals::Run() {
  ctx_.view.AddLine(QStringLiteral("Ažuriranje zaglavlja isprava u toku (3/3)..."));
  const QString pdok = ctx_.table("PDOK"), zdok = ctx_.table("ZDOK");
  const RunCriteria& c = ctx_.criteria;
  QString where = QStringLiteral("PDOK_JED = ?");
  QVariantList params{sy_util::FixLen(c.unit, 4)};
  if (c.callMode == 2) {
    where += QStringLiteral(" AND PDOK_ISP = ? AND PDOK_RBR = ?");
    params << sy_util::FixLen(c.documentKind, 3) << c.documentNumber;
  }
  // The sum travels as the text of a whole number of ten-thousandths: exact on both engines.
  const QString sql =
      QStringLiteral(
          "SELECT H.AUTOID, H.ZDOK_NV, L.NV FROM (SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, "
          "CAST(SUM(CAST(ROUND(PDOK_NV * 10000) AS BIGINT)) AS VARCHAR(30)) AS NV FROM ") +
      pdok + QStringLiteral(" WHERE ") + where +
      QStringLiteral(" GROUP BY PDOK_JED, PDOK_ISP, PDOK_RBR) L JOIN ") + zdok +
      QStringLiteral(
          " H ON H.ZDOK_JED = L.PDOK_JED AND H.ZDOK_ISP = L.PDOK_ISP AND H.ZDOK_RBR = "
          "L.PDOK_RBR ORDER BY L.PDOK_JED, L.PDOK_ISP, L.PDOK_RBR");
  DbResult r;
  if (!ctx_.Query(sql, params, r, "ObracunNabavneVrijednosti")) return false;
  ctx_.StartProgress(r.rows.size());
  BatchUpdate writes(ctx_.conn, zdok, {QStringLiteral("ZDOK_NV")});
  for (const auto& row : r.rows) {
    if (!ctx_.Step()) break;
    if (row[1].isNull()) continue;
    const Currency sum = Currency::fromRaw(row[2].toString().toLongLong());
    if (sum == CurrencyOf(row[1])) continue;
    writes.Add(row[0].toLongLong(), {QVariant::fromValue(sum)});
    if (writes.pending() >= kHeadersPerCommit && !flush(ctx_, writes)) return false;
  }
  if (!flush(ctx_, writes)) return false;
  if (!ctx_.running) return false;
  ctx_.view.ReplaceLastLine(QStringLiteral("Ažuriranje zaglavlja isprava završeno (3/3)..."));
  return true;
}

}  // namespace stock
