#include "trade/pricequeries.h"

#include <QDateTime>
#include "company/currencyvalue.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

using dbvalue::toCurrency;

// The price list's column of the unit and article; false when there is no row.
bool priceList(DbConnection& c, const char* column, const QString& jed, const QString& art,
               Currency* price) {
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QLatin1String(column), QStringLiteral("DCIJ"),
                        QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                        {tradedb::key(jed, 4), tradedb::key(art, 25)}, &row) != tradedb::Found::Row)
    return false;
  *price = toCurrency(row[0]);
  return true;
}

Currency lastPrice(const char* ledgerColumn, const char* listColumn, const QString& jed,
                   const QString& art, const QDate& datum) {
  Currency price;
  DbConnection* c = tradedb::connection();
  if (!c) return price;
  if (app().session.settings.DCFG_TRG_IZRZAL == 2) {
    const QString pdok = tradedb::yearTable("PDOK");
    DbResult r;
    // The newest date first; among lines of one day the one written last.
    if (!pdok.isEmpty() &&
        c->query(c->dialect().limit(
                     QStringLiteral("SELECT %1 FROM %2 WHERE PDOK_JED = ? AND PDOK_ART = ? AND "
                                    "PDOK_DAT <= ? AND PDOK_XX = 1 ORDER BY PDOK_DAT DESC, "
                                    "AUTOID DESC")
                         .arg(QLatin1String(ledgerColumn), pdok),
                     1),
                 {tradedb::key(jed, 4), tradedb::key(art, 25), QDateTime(datum, QTime(0, 0))}, r) &&
        !r.rows.isEmpty())
      return toCurrency(r.rows[0][0]);
  }
  priceList(*c, listColumn, jed, art, &price);
  return price;
}

}  // namespace

Currency NabavnaCijenaProsjek(const QString& jed, const QString& isp, qint32 broj,
                              const QString& art) {
  Currency price;
  DbConnection* c = tradedb::connection();
  if (!c) return price;
  priceList(*c, "DCIJ_NC", jed, art, &price);
  const QString pdok = tradedb::yearTable("PDOK");
  if (pdok.isEmpty()) return price.roundTo(2);
  const QString own = QStringLiteral(
      "PDOK_JED = ? AND PDOK_ART = ? AND PDOK_XX = 1 AND NOT (PDOK_RBR = ? AND PDOK_ISP = ?)");
  const QVariantList params = {tradedb::key(jed, 4), tradedb::key(art, 25), broj,
                               tradedb::key(isp, 3)};
  // Quantities in whole thousandths, so the total is exact; values are stored to the cent.
  DbResult r;
  if (!c->query(QStringLiteral("SELECT COUNT(*), SUM(CAST(ROUND(PDOK_KOL * 1000) AS BIGINT)), "
                               "SUM(PDOK_NV) FROM %1 WHERE %2")
                    .arg(pdok, own),
                params, r) ||
      r.rows.isEmpty() || tradedb::num(r.rows[0][0]) == 0)
    return price.roundTo(2);
  const double quantity = tradedb::num(r.rows[0][1]) / 1000.0;
  if (quantity != 0)
    return Currency::fromDouble(Round(toCurrency(r.rows[0][2]).toDouble() / quantity, 2));
  QVector<QVariant> last;
  if (tradedb::firstRow(*c, QStringLiteral("PDOK_NC"), pdok,
                        own + QStringLiteral(" ORDER BY AUTOID DESC"), params,
                        &last) == tradedb::Found::Row)
    price = toCurrency(last[0]);
  return price.roundTo(2);
}

Currency ZadnjaCijenaBP(const QString& jed, const QString& art, const QDate& datum) {
  return lastPrice("PDOK_CBP", "DCIJ_CBP", jed, art, datum);
}

Currency ZadnjaCijenaSP(const QString& jed, const QString& art, const QDate& datum) {
  return lastPrice("PDOK_CSP", "DCIJ_CSP", jed, art, datum);
}

float RabatGrupe(const QString& grupa, int razred) {
  DbConnection* c = tradedb::connection();
  if (!c || razred < 1 || razred > 20) return 0;
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("DGRU_R%1").arg(razred, 2, 10, QLatin1Char('0')),
                        QStringLiteral("DGRU"), QStringLiteral("DGRU_SIF = ?"),
                        {tradedb::key(grupa, 10)}, &row) != tradedb::Found::Row)
    return 0;
  return float(tradedb::num(row[0]));
}

}  // namespace sy_utrg
