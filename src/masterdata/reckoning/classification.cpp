#include "masterdata/reckoning/classification.h"

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

namespace classification {

namespace {

QString column(const Source& source, const char* stem, int level) {
  return source.table + QLatin1Char('_') + QLatin1String(stem) + QString::number(level);
}

// The node of a code at its level among the children, added with that name when missing.
Node& childOf(std::vector<Node>& children, const QString& key, const QString& name) {
  for (Node& n : children)
    if (n.key == key) return n;
  children.push_back({key, key, name, {}});
  return children.back();
}

}  // namespace

const Source& Nkd() {
  static const Source s{QStringLiteral("DZSNKD"), 5, sy_table_init::InitDZSNKD, sy_table::Table190};
  return s;
}

const Source& Kpd() {
  static const Source s{QStringLiteral("DZSKPD"), 6, sy_table_init::InitDZSKPD, sy_table::Table191};
  return s;
}

bool Load(DbConnection& conn, const Source& source, const QString& filter, std::vector<Node>* roots,
          QString* error) {
  QStringList levels;
  for (int l = 1; l <= source.levels; ++l) levels << column(source, "R", l);
  const QString code = source.table + QStringLiteral("_SIF");
  DbResult rows;
  if (!conn.query(QStringLiteral("SELECT * FROM ") + source.table + QStringLiteral(" ORDER BY ") +
                      levels.join(QLatin1Char(',')) + QLatin1Char(',') + code,
                  {}, rows)) {
    if (error) *error = conn.lastError();
    return false;
  }
  const auto at = [&](const QString& name) {
    for (int i = 0; i < rows.columns.size(); ++i)
      if (rows.columns[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
  };
  const int full = at(code), deepest = at(column(source, "NAZ", source.levels));
  roots->clear();
  for (const QVector<QVariant>& row : rows.rows) {
    if (!filter.isEmpty() &&
        !row.value(deepest).toString().contains(filter.trimmed(), Qt::CaseInsensitive))
      continue;
    int own = 0;
    for (int l = 1; l <= source.levels; ++l)
      if (!row.value(at(column(source, "R", l))).toString().trimmed().isEmpty()) own = l;
    std::vector<Node>* children = roots;
    for (int l = 1; l <= own; ++l) {
      const QString name = row.value(at(column(source, "NAZ", l))).toString().trimmed();
      Node& n =
          childOf(*children, row.value(at(column(source, "R", l))).toString().trimmed(), name);
      if (l == own) {
        n.name = name;
        const QString whole = row.value(full).toString().trimmed();
        if (!whole.isEmpty()) n.code = whole;
      }
      children = &n.children;
    }
  }
  return true;
}

bool FillWhenEmpty(SyLibClsDataBase& db, const Source& source) {
  const DbFirstRow rows =
      QueryFirstRow(db.Connection(), QStringLiteral("SELECT COUNT(*) FROM ") + source.table);
  if (rows.ok() && rows.value(0).toLongLong() > 0) return true;
  return source.fill(db);
}

}  // namespace classification
