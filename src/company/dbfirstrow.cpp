#include "company/dbfirstrow.h"

QVariant DbFirstRow::value(int column) const {
  return column >= 0 && column < values.size() ? values.at(column) : QVariant();
}

QVariant DbFirstRow::value(const QString& column) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns.at(i).name.compare(column, Qt::CaseInsensitive) == 0) return value(i);
  return {};
}

DbFirstRow QueryFirstRow(DbConnection& conn, const QString& sql, const QVariantList& params) {
  DbFirstRow first;
  DbResult r;
  if (!conn.query(sql, params, r)) return first;
  first.columns = std::move(r.columns);
  if (r.rows.isEmpty()) {
    first.status = DbFirstRow::NoRow;
    return first;
  }
  first.status = DbFirstRow::Found;
  first.values = std::move(r.rows.front());
  return first;
}
