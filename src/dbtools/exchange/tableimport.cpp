#include "dbtools/exchange/tableimport.h"
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include "company/dblater.h"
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

// One value of a key as the engines compare it: text without its trailing blanks and
// regardless of letter case, amounts by their first two decimals, Null as a value of its own.
QString keyPart(int adoType, const QVariant& v) {
  if (!v.isValid() || v.isNull()) return QStringLiteral("N");
  switch (adoType) {
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return QLatin1Char('T') + dbvalue::rightTrimmed(v.toString()).toUpper();
    case AdoType::Single:
    case AdoType::Currency: {
      const double d = v.toDouble();
      if (!std::isfinite(d) || std::fabs(d) >= 9e14)
        return QLatin1Char('R') + QString::number(d, 'g', 17);
      const int64_t cent = 100;
      const int64_t raw = Currency::fromDouble(d).raw();
      return QLatin1Char('C') + QString::number(raw - ((raw % cent) + cent) % cent);
    }
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt:
    case AdoType::Boolean:
      return QLatin1Char('I') + QString::number(v.toLongLong());
    case AdoType::Double: {
      const double d = v.toDouble();
      return QLatin1Char('D') + QString::number(d == 0 ? 0.0 : d, 'g', 17);
    }
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return QLatin1Char('W') + dbvalue::dateTimeText(dbvalue::wallClock(v.toDateTime()));
    case AdoType::LongVarBinary:
      return QLatin1Char('B') + QString::fromLatin1(v.toByteArray().toHex());
    default:
      return QLatin1Char('X') + v.toString();
  }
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

QString TableImport::keyOf(const QVector<QVariant>& row, const QVector<int>& keyCols) const {
  QString key;
  for (const int k : keyCols) {
    const QString part = keyPart(columns_[k].adoType, row[k]);
    key += QString::number(part.size()) + QLatin1Char(':') + part;
  }
  return key;
}

bool TableImport::readKeys(const QVector<int>& keyCols, QSet<QString>* keys) {
  QStringList names;
  for (const int k : keyCols) names << columns_[k].name;
  class Sink : public DbRowSink {
   public:
    Sink(const TableImport& t, const QVector<int>& cols, QSet<QString>* out)
        : t_(t), cols_(cols), out_(out) {}
    void columns(const QVector<DbColumn>&) override {}
    bool row(const QVector<QVariant>& values) override {
      QVector<QVariant> row(t_.columns().size());
      for (int i = 0; i < cols_.size(); ++i) row[cols_[i]] = values.value(i);
      out_->insert(t_.keyOf(row, cols_));
      return true;
    }

   private:
    const TableImport& t_;
    const QVector<int>& cols_;
    QSet<QString>* out_;
  } sink(*this, keyCols, keys);
  return conn_.queryRows(
      QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), table_), {}, sink);
}

bool TableImport::flush(QVector<QVector<QVariant>>& batch, const QVector<int>& lines,
                        RowSource& source, bool waitEach, ImportResult& r) {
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
  qint64 written = 0;
  if (!conn_.exec(sql, params, waitEach ? &written : nullptr)) {
    if (!waitEach) return false;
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
  // A server may take the writes without waiting for each: a refused one then shows only at
  // the end, so the import, rolled back, goes again waiting for each write to name its lines.
  bool refused = false;
  const ImportResult r = runOnce(source, options, progress, !dblater::SendsLater(conn_), &refused);
  // Inside a caller's transaction the refusal has spoilt it: no second pass then.
  if (!refused || conn_.transactionDepth() > 0) return r;
  return runOnce(source, options, progress, true, &refused);
}

ImportResult TableImport::runOnce(RowSource& source, const ImportOptions& options,
                                  const std::function<void(int)>& progress, bool waitEach,
                                  bool* refused) {
  ImportResult r;
  *refused = false;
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
  qint64 emptied = 0;
  if (options.replaceAll &&
      !conn_.exec(QStringLiteral("DELETE FROM %1").arg(table_), {}, &emptied)) {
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
  // The table's keys are read once; the key test then also sees the rows added before it.
  const bool keyTest = hadRows && options.skipExisting && !keyCols.isEmpty();
  QSet<QString> keys;
  if (keyTest && !readKeys(keyCols, &keys)) {
    r.errors << source.messageFile(
        QStringLiteral("provjera ključa nije uspjela (%1)").arg(conn_.lastError()));
    return r;
  }
  const int perStatement =
      std::max(1, std::min(100, 30000 / int(std::max<qsizetype>(1, columns_.size()))));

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
      const QString key = keyOf(row, keyCols);
      if (keys.contains(key)) {
        ++r.skipped;
        continue;
      }
      keys.insert(key);
    }
    batch << row;
    lines << source.rowNumber();
    if (batch.size() >= perStatement) {
      if (!flush(batch, lines, source, waitEach, r)) {
        *refused = !waitEach;
        break;
      }
      lines.clear();
    }
    if (progress) {
      const int p = source.progress();
      if (p != lastPercent) progress(lastPercent = p);
    }
  }
  if (!source.error().isEmpty()) r.errors << source.error();
  if (r.errors.isEmpty() && !*refused)
    *refused = !flush(batch, lines, source, waitEach, r) && !waitEach;
  if (r.errors.isEmpty() && !*refused && !waitEach) *refused = !dblater::Settle(conn_);
  if (*refused)
    r.errors << source.messageFile(
        QStringLiteral("baza podataka je odbila upis (%1)").arg(conn_.lastError()));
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
