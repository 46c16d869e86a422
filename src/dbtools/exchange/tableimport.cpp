#include "dbtools/exchange/tableimport.h"
#include <QFileInfo>
#include <cmath>
#include "company/dbvalue.h"
#include "company/sy_util_rs.h"
#include "core/currency.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/valueconvert.h"

namespace exchange {

namespace {

bool isAutoId(const QString& name) {
  return name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool TableImport::prepare(const QString& table) {
  error_.clear();
  columns_.clear();
  table_.clear();
  if (!dbvalue::isIdentifier(table)) {
    error_ = QStringLiteral("\"%1\" nije naziv tabele.").arg(table);
    return false;
  }
  for (const QString& t : conn_.tables())
    if (t.compare(table, Qt::CaseInsensitive) == 0) table_ = t;
  if (table_.isEmpty()) {
    error_ = QStringLiteral("Tabela %1 ne postoji u bazi podataka.").arg(table);
    return false;
  }
  for (const DbColumn& c : conn_.tableColumns(table_)) {
    if (isAutoId(c.name) || !dbvalue::isIdentifier(c.name)) continue;
    columns_ << c;
  }
  return true;
}

int TableImport::columnIndex(const QString& name) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QVector<int> TableImport::mapByName(const QStringList& fields) const {
  QVector<int> m;
  for (const QString& f : fields) m << columnIndex(f);
  return m;
}

bool TableImport::keyExists(const QVector<QVariant>& row, const QVector<int>& keyCols,
                            bool* exists) {
  QStringList where;
  QVariantList params;
  for (const int k : keyCols) {
    const DbColumn& c = columns_[k];
    const QVariant& v = row[k];
    if (!v.isValid()) {
      where << c.name + QStringLiteral(" IS NULL");
    } else if (c.adoType == AdoType::Single || c.adoType == AdoType::Currency) {
      // Amounts match when they agree in their first two decimals.
      const Currency cur =
          dbvalue::isCurrency(v) ? v.value<Currency>() : Currency::fromDouble(v.toDouble());
      const int64_t cent = 100;
      int64_t raw = cur.raw();
      int64_t lo = raw - ((raw % cent) + cent) % cent;
      where << c.name + QStringLiteral(" >= ? AND ") + c.name + QStringLiteral(" < ?");
      params << QVariant::fromValue(Currency::fromRaw(lo))
             << QVariant::fromValue(Currency::fromRaw(lo + cent));
    } else {
      where << c.name + QStringLiteral(" = ?");
      params << v;
    }
  }
  DbResult res;
  const QString sql = conn_.dialect().limit(
      QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table_, where.join(QStringLiteral(" AND "))),
      1);
  if (!conn_.query(sql, params, res)) return false;
  *exists = !res.rows.isEmpty();
  return true;
}

bool TableImport::flush(QVector<QVector<QVariant>>& batch, const QVector<int>& lines,
                        RowSource& source, ImportResult& r) {
  if (batch.isEmpty()) return true;
  QStringList names;
  for (const DbColumn& c : columns_) names << c.name;
  const QString one =
      QLatin1Char('(') +
      QStringList(QVector<QString>(columns_.size(), QStringLiteral("?"))).join(u',') +
      QLatin1Char(')');
  QVariantList params;
  params.reserve(batch.size() * columns_.size());
  for (const auto& row : batch)
    for (const QVariant& v : row) params << v;
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                          .arg(table_, names.join(u','),
                               QStringList(QVector<QString>(batch.size(), one)).join(u','));
  if (!conn_.exec(sql, params)) {
    const QString rows =
        lines.size() == 1 ? QStringLiteral("redak %1").arg(lines.first())
                          : QStringLiteral("redci %1 do %2").arg(lines.first()).arg(lines.last());
    r.errors << source.messageFile(
        QStringLiteral("%1: baza podataka je odbila upis (%2)").arg(rows, conn_.lastError()));
    return false;
  }
  r.added += int(batch.size());
  batch.clear();
  return true;
}

ImportResult TableImport::run(RowSource& source, const ImportOptions& options,
                              const std::function<void(int)>& progress) {
  ImportResult r;
  if (table_.isEmpty()) {
    r.errors << error_;
    return r;
  }
  if (!source.open()) {
    r.errors << source.error();
    return r;
  }
  const QVector<int> mapping =
      options.mapping.isEmpty() ? mapByName(source.fields()) : options.mapping;
  QVector<int> keyCols;
  bool keyMapped = false;
  for (const QString& k : options.keyFields) {
    const int col = columnIndex(k);
    if (col < 0) {
      r.errors << QStringLiteral("Ključ %1 nije polje tabele %2.").arg(k, table_);
      return r;
    }
    keyCols << col;
    keyMapped = keyMapped || mapping.contains(col);
  }
  if (!keyCols.isEmpty() && !keyMapped) {
    r.noKeyField = true;
    return r;
  }

  DbTransaction tx(conn_);
  if (!tx.ok()) {
    r.errors << conn_.lastError();
    return r;
  }
  if (options.replaceAll && !conn_.exec(QStringLiteral("DELETE FROM %1").arg(table_))) {
    r.errors
        << QStringLiteral("Tabela %1 se ne može isprazniti: %2").arg(table_, conn_.lastError());
    return r;
  }
  bool hadRows = false;
  if (!options.replaceAll) {
    DbResult res;
    if (!conn_.query(conn_.dialect().limit(QStringLiteral("SELECT 1 FROM %1").arg(table_), 1), {},
                     res)) {
      r.errors << conn_.lastError();
      return r;
    }
    hadRows = !res.rows.isEmpty();
  }
  // The key test sees the rows added before it, so rows go in one at a time then.
  const bool keyTest = hadRows && options.skipExisting && !keyCols.isEmpty();
  const int perStatement =
      keyTest ? 1
              : std::max(1, std::min(100, 30000 / int(std::max<qsizetype>(1, columns_.size()))));

  QVector<QVariant> defaults;
  for (const DbColumn& c : columns_) defaults << sy_util::TypeDefaultValue(c.adoType);
  QVector<QVector<QVariant>> batch;
  QVector<int> lines;
  QVector<QVariant> values;
  int lastPercent = -1;
  while (source.next(values)) {
    QVector<QVariant> row = defaults;
    bool rowOk = true;
    for (int f = 0; f < values.size() && f < mapping.size(); ++f) {
      const int col = mapping[f];
      if (col < 0) continue;
      QString what;
      QVariant v;
      if (!ConvertToColumn(values[f], columns_[col], &v, &what)) {
        r.errors << source.messageAt(source.rowNumber(), f, what);
        rowOk = false;
        continue;
      }
      if (v.isValid() || columns_[col].nullable) row[col] = v;
    }
    if (r.errors.size() >= kMaxErrors) break;
    if (!rowOk || !r.errors.isEmpty()) continue;
    if (keyTest) {
      bool exists = false;
      if (!keyExists(row, keyCols, &exists)) {
        r.errors << source.messageFile(QStringLiteral("redak %1: provjera ključa nije uspjela (%2)")
                                           .arg(source.rowNumber())
                                           .arg(conn_.lastError()));
        break;
      }
      if (exists) {
        ++r.skipped;
        continue;
      }
    }
    batch << row;
    lines << source.rowNumber();
    if (batch.size() >= perStatement) {
      if (!flush(batch, lines, source, r)) break;
      lines.clear();
    }
    if (progress) {
      const int p = source.progress();
      if (p != lastPercent) progress(lastPercent = p);
    }
  }
  if (!source.error().isEmpty()) r.errors << source.error();
  if (r.errors.isEmpty()) flush(batch, lines, source, r);
  if (!r.errors.isEmpty()) {
    r.added = 0;
    r.skipped = 0;
    return r;  // the guard rolls back
  }
  if (!tx.commit()) {
    r.errors << QStringLiteral("Upis u tabelu %1 nije potvrđen: %2").arg(table_, conn_.lastError());
    r.added = 0;
    return r;
  }
  if (progress) progress(100);
  r.ok = true;
  return r;
}

bool InsertWithDefaults(DbConnection& conn, const QString& table, const QVariantMap& values,
                        QString* error) {
  if (!dbvalue::isIdentifier(table)) {
    *error = QStringLiteral("\"%1\" nije naziv tabele.").arg(table);
    return false;
  }
  QStringList names;
  QVariantList params;
  QVariantMap upper;
  for (auto it = values.begin(); it != values.end(); ++it)
    upper.insert(it.key().toUpper(), it.value());
  const QVector<DbColumn> cols = conn.tableColumns(table);
  if (cols.isEmpty()) {
    *error = QStringLiteral("Tabela %1 ne postoji u bazi podataka.").arg(table);
    return false;
  }
  for (const DbColumn& c : cols) {
    if (isAutoId(c.name) || !dbvalue::isIdentifier(c.name)) continue;
    names << c.name;
    const QString key = c.name.toUpper();
    params << (upper.contains(key) ? upper.value(key) : sy_util::TypeDefaultValue(c.adoType));
  }
  const QString sql =
      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
          .arg(table, names.join(u','),
               QStringList(QVector<QString>(names.size(), QStringLiteral("?"))).join(u','));
  if (!conn.exec(sql, params)) {
    *error = conn.lastError();
    return false;
  }
  return true;
}

}  // namespace exchange
