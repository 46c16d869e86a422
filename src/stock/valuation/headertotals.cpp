#include "stock/valuation/headertotals.h"
#include <QHash>
#include "core/sy_util_text.h"
#include "stock/valuation/batchupdate.h"

namespace stock {
namespace {
const char* kProc = "ObracunNabavneVrijednosti";
// Documents summed by one query: short enough that the window stays answering.
constexpr int kDocumentsPerQuery = 1000;

bool flush(RunContext& ctx, BatchUpdate& writes) {
  if (writes.pending() == 0) return true;
  DbTransaction tx(ctx.conn);
  const bool ok = tx.ok() && writes.Flush() && tx.commit();
  writes.Clear();
  return ok || ctx.Fail(QLatin1String(kProc));
}

struct HeaderRow {
  qint64 autoId;
  QString kind;
  qint32 number;
  QVariant nv;
};
}  // namespace

bool HeaderTotals::Run() {
  ctx_.view.AddLine(QStringLiteral("Ažuriranje zaglavlja isprava u toku (3/3)..."));
  const QString pdok = ctx_.table("PDOK"), zdok = ctx_.table("ZDOK");
  const RunCriteria& c = ctx_.criteria;
  const QVariant unit = sy_util::FixLen(c.unit, 4);
  QString sql = QStringLiteral("SELECT AUTOID, ZDOK_ISP, ZDOK_RBR, ZDOK_NV FROM ") + zdok +
                QStringLiteral(" WHERE ZDOK_JED = ?");
  QVariantList params{unit};
  if (c.callMode == 2) {
    sql += QStringLiteral(" AND ZDOK_ISP = ? AND ZDOK_RBR = ?");
    params << sy_util::FixLen(c.documentKind, 3) << c.documentNumber;
  }
  sql += QStringLiteral(" ORDER BY ZDOK_ISP, ZDOK_RBR");
  DbResult r;
  if (!ctx_.Query(sql, params, r, kProc)) return false;
  std::vector<HeaderRow> headers;
  headers.reserve(r.rows.size());
  for (const auto& row : r.rows)
    headers.push_back({row[0].toLongLong(), KeyOf(row[1]), row[2].toInt(), row[3]});
  r = DbResult();

  ctx_.StartProgress(qint64(headers.size()));
  BatchUpdate writes(ctx_.conn, zdok, {QStringLiteral("ZDOK_NV")});
  // The sum travels as the text of a whole number of ten-thousandths: exact on both engines.
  const QString sums =
      QStringLiteral(
          "SELECT PDOK_RBR, CAST(SUM(CAST(ROUND(PDOK_NV * 10000) AS BIGINT)) AS VARCHAR(30)) "
          "FROM ") +
      pdok +
      QStringLiteral(
          " WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR >= ? AND PDOK_RBR <= ? "
          "GROUP BY PDOK_RBR");
  for (size_t from = 0; from < headers.size();) {
    // Documents of one kind, a thousand at most.
    size_t to = from + 1;
    while (to < headers.size() && to - from < size_t(kDocumentsPerQuery) &&
           headers[to].kind == headers[from].kind)
      ++to;
    DbResult s;
    if (!ctx_.Query(sums,
                    {unit, sy_util::FixLen(headers[from].kind, 3), headers[from].number,
                     headers[to - 1].number},
                    s, kProc))
      return false;
    QHash<qint32, qint64> total;
    for (const auto& row : s.rows) total.insert(row[0].toInt(), row[1].toString().toLongLong());
    for (size_t i = from; i < to; ++i) {
      if (!ctx_.Step()) return false;
      const HeaderRow& h = headers[i];
      // A document without lines, and a header whose total is empty, stay as they are.
      if (h.nv.isNull() || !total.contains(h.number)) continue;
      const Currency sum = Currency::fromRaw(total.value(h.number));
      if (sum != CurrencyOf(h.nv)) writes.Add(h.autoId, {QVariant::fromValue(sum)});
    }
    if (!flush(ctx_, writes)) return false;
    from = to;
  }
  ctx_.view.ReplaceLastLine(QStringLiteral("Ažuriranje zaglavlja isprava završeno (3/3)..."));
  return true;
}

}  // namespace stock
