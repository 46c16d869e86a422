#include "stock/valuation/pricesondate.h"
#include <QDateTime>
#include "core/format.h"
#include "core/sy_util_text.h"

namespace stock {
namespace {

ArticlePrices pricesOf(const Rows& r, int i, const char* prefix) {
  auto col = [&](const char* name) { return r(i, (QByteArray(prefix) + name).constData()); };
  ArticlePrices p;
  p.por = col("POR").toString();
  p.stp = col("STP").toFloat();
  p.nc = CurrencyOf(col("NC"));
  p.cbp = CurrencyOf(col("CBP"));
  p.cpn = CurrencyOf(col("CPN"));
  p.csp = CurrencyOf(col("CSP"));
  return p;
}

}  // namespace

bool CijeneNaDatum(RunContext& ctx, const QString& unit, const QString& article, const QDate& date,
                   const ArticlePrices& given, ArticlePrices& out) {
  const QVariant jed = sy_util::FixLen(unit, 4), art = sy_util::FixLen(article, 25);
  Rows in;
  if (!ctx.Load(QStringLiteral("SELECT PDOK_DAT, PDOK_POR, PDOK_STP, PDOK_NC, PDOK_CBP, PDOK_CPN, "
                               "PDOK_CSP FROM ") +
                    ctx.table("PDOK") +
                    QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ART = ? AND PDOK_XX = 1 ORDER BY "
                                   "PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID"),
                {jed, art}, in, "CijeneNaDatum"))
    return false;
  if (!in.empty()) {
    out = ArticlePrices();
    for (int i = 0; i < in.size(); ++i) {
      if (in(i, "PDOK_DAT").toDateTime().date() > date && out.csp != Currency()) break;
      out = pricesOf(in, i, "PDOK_");
    }
    return true;
  }
  Rows pl;
  if (!ctx.Load(QStringLiteral("SELECT AUTOID, DCIJ_DAT, DCIJ_POR, DCIJ_STP, DCIJ_NC, DCIJ_CBP, "
                               "DCIJ_CPN, DCIJ_CSP FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ? "
                               "ORDER BY AUTOID"),
                {jed, art}, pl, "CijeneNaDatum"))
    return false;
  if (pl.empty()) {
    out = given;
    return true;
  }
  const int last = pl.size() - 1;
  QDate rowDate = pl(last, "DCIJ_DAT").toDateTime().date();
  if (pl(last, "DCIJ_DAT").isNull()) {
    if (!ctx.Exec(QStringLiteral("UPDATE DCIJ SET DCIJ_DAT = ? WHERE AUTOID = ?"),
                  {QDateTime(EmptyDate(), QTime(0, 0)), pl(last, "AUTOID")}, "CijeneNaDatum"))
      return false;
    rowDate = EmptyDate();
  }
  if (ctx.year == 2022 && rowDate.year() >= 2023) {
    out = given;
    return true;
  }
  out = pricesOf(pl, last, "DCIJ_");
  return true;
}

}  // namespace stock
