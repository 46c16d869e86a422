#include "articles/reckoning/discountchange.h"

#include <QDateTime>

#include "company/dbconnection.h"
#include "company/recordset.h"

namespace discount_change {

namespace {

QString text(const Recordset& rows, int row, const char* field) {
  const int f = rows.FieldIndex(QLatin1String(field));
  return f < 0 ? QString() : rows.ValueAt(row, f).toString();
}

bool same(const QString& wanted, const Recordset& rows, int row, const char* field) {
  return wanted.isEmpty() || text(rows, row, field) == wanted;
}

}  // namespace

bool Matches(const Recordset& rows, int row, const Criteria& c) {
  return same(c.group, rows, row, "DART_GRU") && same(c.webCategory, rows, row, "DART_WEBKAT") &&
         same(c.article, rows, row, "DART_SIF");
}

int Apply(DbConnection& conn, const Recordset& rows, const Criteria& c,
          const std::function<void(int)>& progress, QString* error) {
  DbTransaction tx(conn);
  if (!tx.ok()) {
    *error = conn.lastError();
    return -1;
  }
  const int n = rows.VisibleRowCount();
  int changed = 0;
  for (int row = 0; row < n; ++row) {
    if (progress) progress(int((qint64(row) * 100 + 100 + n / 2) / n));
    if (!Matches(rows, row, c)) continue;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    if (!conn.exec(QStringLiteral("UPDATE DCIJ SET DCIJ_DSR = ?, DCIJ_TIMESTAMP = ? "
                                  "WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                   {c.discount, stamp, text(rows, row, "DCIJ_JED"), text(rows, row, "DCIJ_ART")})) {
      *error = conn.lastError();
      return -1;
    }
    ++changed;
  }
  if (!tx.commit()) {
    *error = conn.lastError();
    return -1;
  }
  return changed;
}

}  // namespace discount_change
