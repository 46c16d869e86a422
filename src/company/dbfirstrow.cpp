#include "company/dbfirstrow.h"

QVariant DbFirstRow::value(int column) const {
  return column >= 0 && column < values.size() ? values.at(column) : QVariant();
}

QVariant DbFirstRow::value(const QString& name) const {
  return value(column(name));
}

int DbFirstRow::column(const QString& name) const {
  if (indexed_ != columns.size()) {
    byName_.clear();
    byName_.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
      const QString key = columns.at(i).name.toCaseFolded();
      if (!byName_.contains(key)) byName_.insert(key, i);
    }
    indexed_ = columns.size();
  }
  return byName_.value(name.toCaseFolded(), -1);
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
