#include "ledger/documents/positionrows.h"

#include <memory>

#include "company/dbconnection.h"
#include "core/currency.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

bool missing(const QVariant& v) {
  return !v.isValid() || v.isNull();
}

}  // namespace

Currency Iznos(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  if (!v.isValid() || v.isNull()) return {};
  return Currency::fromDouble(tradedb::num(v));
}

bool Odbij(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

bool IstaVrijednost(int adoType, const QVariant& stored, const QVariant& written) {
  switch (adoType) {
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return tradedb::text(stored).trimmed() == tradedb::text(written).trimmed();
    default:
      break;
  }
  if (missing(stored) || missing(written)) return false;
  switch (adoType) {
    case AdoType::Currency:
      return Iznos(stored) == Iznos(written);
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return tradedb::date(stored) == tradedb::date(written);
    case AdoType::Single:
      return float(tradedb::num(stored)) == float(tradedb::num(written));
    case AdoType::Double:
      return tradedb::num(stored) == tradedb::num(written);
    default:
      return stored.toLongLong() == written.toLongLong();
  }
}

bool Postoji(DbConnection& c, const QString& table, bool* exists, QString* why) {
  *exists = false;
  DbResult settled;
  if (!c.query(QStringLiteral("SELECT 1"), {}, settled)) return Odbij(why, c.lastError());
  *exists = tradedb::tableExists(c, table);
  return true;
}

bool Uskladi(DbConnection& c, const PoPoziciji& p, Zapis* z, QString* why) {
  Zapis local;
  Zapis& out = z ? *z : local;
  DbResult stored;
  if (!c.query(QStringLiteral("SELECT AUTOID, %2 FROM %1 WHERE %3 ORDER BY %4")
                   .arg(p.table, p.columns.join(QLatin1Char(',')), p.where, p.order),
               p.whereParams, stored))
    return Odbij(why, c.lastError());
  qsizetype first = 0;  // the first stored row still in use
  if (p.deleteAllWhenFewer && !stored.rows.isEmpty() && p.rows.size() < stored.rows.size()) {
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(p.table, p.where), p.whereParams))
      return Odbij(why, c.lastError());
    out.deleted += int(stored.rows.size());
    first = stored.rows.size();
  }
  const qsizetype kept = std::min(stored.rows.size() - first, p.rows.size());
  const auto differs = [&](qsizetype i, const QStringList& only) {
    const auto& s = stored.rows[first + i];
    for (int col = 0; col < p.columns.size(); ++col)
      if ((only.isEmpty() || only.contains(p.columns[col], Qt::CaseInsensitive)) &&
          !IstaVrijednost(stored.columns[col + 1].adoType, s[col + 1], p.rows[i][col]))
        return true;
    return false;
  };
  if (!p.park.isEmpty())
    for (qsizetype i = 0; i < kept; ++i)
      if (differs(i, p.uniqueColumns) &&
          !c.exec(
              QStringLiteral("UPDATE %1 SET %2 = -AUTOID WHERE AUTOID = ?").arg(p.table, p.park),
              {stored.rows[first + i][0]}))
        return Odbij(why, c.lastError());
  QStringList sets;
  for (const QString& col : p.columns) sets << col + QStringLiteral(" = ?");
  const QString update =
      QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?").arg(p.table, sets.join(QLatin1Char(',')));
  for (qsizetype i = 0; i < kept; ++i) {
    if (!differs(i, {})) continue;
    QVariantList params(p.rows[i].begin(), p.rows[i].end());
    params << stored.rows[first + i][0];
    if (!c.exec(update, params)) return Odbij(why, c.lastError());
    ++out.updated;
  }
  std::unique_ptr<tradedb::RowInserter> insert;
  for (qsizetype i = kept; i < p.rows.size(); ++i) {
    if (!insert) {
      insert = std::make_unique<tradedb::RowInserter>(c, p.table);
      if (!insert->ok()) return Odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(p.table));
    }
    docsave::Values values = p.onInsert;
    for (int col = 0; col < p.columns.size(); ++col)
      values << qMakePair(p.columns[col], p.rows[i][col]);
    if (!insert->insert(values)) return Odbij(why, insert->lastError());
    ++out.inserted;
  }
  for (qsizetype i = first + kept; i < stored.rows.size(); ++i) {
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE AUTOID = ?").arg(p.table),
                {stored.rows[i][0]}))
      return Odbij(why, c.lastError());
    ++out.deleted;
  }
  return true;
}

}  // namespace ledger
