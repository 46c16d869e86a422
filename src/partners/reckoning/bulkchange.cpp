#include "partners/reckoning/bulkchange.h"

#include <QDateTime>
#include <QHash>

#include "company/dbconnection.h"
#include "company/recordset.h"

namespace partner_bulk {

namespace {
int failed(DbConnection& conn, QString* error) {
  *error = conn.lastError();
  return -1;
}
}  // namespace

int ChangeStatus(DbConnection& conn, const QString& from, const QString& to,
                 const QString& oldStatus, const QString& newStatus, const QDate& date,
                 QString* error) {
  DbTransaction tx(conn);
  if (!tx.ok()) return failed(conn, error);
  Recordset rs;
  const QVariantList range = {from.trimmed(), to.trimmed(), oldStatus.trimmed()};
  const QString where =
      QStringLiteral(" FROM PART WHERE PART_SIF >= ? AND PART_SIF <= ? AND PART_ISTA = ?");
  if (!rs.Open(QStringLiteral("SELECT COUNT(*)") + where, conn, range, RsLock::ReadOnly))
    return failed(conn, error);
  const int count = rs.ValueAt(0, 0).toInt();
  if (!conn.exec(
          QStringLiteral("UPDATE PART SET PART_ISTA = ?, PART_DSTA = ? WHERE PART_SIF >= ? "
                         "AND PART_SIF <= ? AND PART_ISTA = ?"),
          {newStatus.trimmed(), QDateTime(date, QTime(0, 0)), range[0], range[1], range[2]}) ||
      !tx.commit())
    return failed(conn, error);
  return count;
}

int ChangeKind(DbConnection& conn, int businessYear, int years, QString* error) {
  const QStringList existing = conn.tables();
  QHash<QString, int> kinds;  // bit 1 customer, bit 2 supplier
  for (int i = 0; i <= qBound(0, years, 100); ++i) {
    const QString table = QStringLiteral("FPGP%1").arg(businessYear - i);
    if (!existing.contains(table, Qt::CaseInsensitive)) continue;
    Recordset rs;
    if (!rs.Open(QStringLiteral("SELECT DISTINCT FPGP_ANS, FPGP_KON FROM ") + table, conn, {},
                 RsLock::ReadOnly))
      return failed(conn, error);
    for (int r = 0; r < rs.VisibleRowCount(); ++r) {
      const QString code = rs.ValueAt(r, 0).toString().trimmed();
      const QString account = rs.ValueAt(r, 1).toString().trimmed().left(3);
      if (code.isEmpty()) continue;
      if (account == QLatin1String("120")) kinds[code] |= 1;
      if (account == QLatin1String("220")) kinds[code] |= 2;
    }
  }
  DbTransaction tx(conn);
  if (!tx.ok()) return failed(conn, error);
  int changed = 0;
  for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
    if (it.value() == 0) continue;
    const int kind = it.value() == 3 ? 0 : it.value();
    Recordset rs;
    if (!rs.Open(QStringLiteral("SELECT COUNT(*) FROM PART WHERE PART_SIF = ? AND "
                                "(PART_VRS IS NULL OR PART_VRS <> ?)"),
                 conn, {it.key(), kind}, RsLock::ReadOnly))
      return failed(conn, error);
    if (rs.ValueAt(0, 0).toInt() == 0) continue;
    if (!conn.exec(QStringLiteral("UPDATE PART SET PART_VRS = ? WHERE PART_SIF = ?"),
                   {kind, it.key()}))
      return failed(conn, error);
    ++changed;
  }
  if (!tx.commit()) return failed(conn, error);
  return changed;
}

}  // namespace partner_bulk
