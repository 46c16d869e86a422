#include "trade/tradedb.h"
#include "trade/changebatch.h"

#include <QDateTime>
#include "codes/codelookup.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace tradedb {

DbConnection* connection() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !db->Connection().isOpen()) return nullptr;
  return &db->Connection();
}

Found firstRow(DbConnection& c, const QString& columns, const QString& table,
               const QString& condition, const QVariantList& params, QVector<QVariant>* row) {
  DbResult r;
  const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                      QStringLiteral(" WHERE ") + condition;
  if (!c.query(c.dialect().limit(sql, 1), params, r)) return Found::Failed;
  if (r.rows.isEmpty()) return Found::NoRow;
  if (row) *row = r.rows.front();
  return Found::Row;
}

QString yearTable(const char* code, int offset) {
  const QString year = codelookup::businessYear();
  if (year.isEmpty()) return {};
  return QLatin1String(code) + QString::number(year.toInt() + offset);
}

bool tableExists(DbConnection& c, const QString& table) {
  for (const QString& t : c.tables())
    if (t.compare(table, Qt::CaseInsensitive) == 0) return true;
  return false;
}

int sign(int direction) {
  switch (direction) {
    case 1:
    case 4:
      return 1;
    case 2:
    case 3:
      return -1;
    default:
      return 0;
  }
}

QString key(const QString& code, int width) {
  return sy_util::FixLen(code, width);
}

namespace {
QStringView rightTrimmed(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return QStringView(s).left(n);
}
}  // namespace

bool sameCode(const QString& a, const QString& b) {
  return rightTrimmed(a).compare(rightTrimmed(b), Qt::CaseInsensitive) == 0;
}

QString stamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString user() {
  return app().session.user.SUSR_LOG.trimmed();
}

double num(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? d : 0;
}

int whole(const QVariant& v) {
  return codelookup::flag(v);
}

QString text(const QVariant& v) {
  return codelookup::text(v);
}

QDate date(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.userType() == QMetaType::QDateTime) return v.toDateTime().date();
  if (v.userType() == QMetaType::QDate) return v.toDate();
  return {};
}

QVariant zeroOf(const DbColumn& column) {
  switch (column.adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      return 0;
    case AdoType::BigInt:
      return qlonglong(0);
    case AdoType::Single:
    case AdoType::Double:
      return 0.0;
    case AdoType::Currency:
      return QVariant::fromValue(Currency());
    case AdoType::Boolean:
      return false;
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return QDateTime(EmptyDate(), QTime(0, 0));
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return QStringLiteral("");
    default:
      return {};
  }
}

RowInserter::RowInserter(DbConnection& c, const QString& table, bool sendOn)
    : c_(c), table_(table), columns_(c.tableColumns(table)), sendOn_(sendOn) {
  if (columns_.isEmpty()) {
    error_ = QStringLiteral("Tabela %1 ne postoji.").arg(table);
    return;
  }
  QStringList names, marks;
  for (const DbColumn& col : columns_) {
    if (col.name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0) continue;
    at_.insert(col.name.toUpper(), int(zeros_.size()));
    zeros_ << zeroOf(col);
    names << col.name;
    marks << QStringLiteral("?");
  }
  sql_[0] = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table_, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
  sql_[1] = sql_[0] + QStringLiteral(" ON CONFLICT DO NOTHING");
}

bool RowInserter::insert(const QVector<QPair<QString, QVariant>>& values, bool ignoreConflict,
                         bool* inserted, qint64* newId) {
  if (inserted) *inserted = false;
  if (columns_.isEmpty()) return false;
  QVariantList params = zeros_;
  // The last value given for a column counts.
  for (const auto& [name, value] : values)
    if (const auto it = at_.constFind(name.toUpper()); it != at_.constEnd()) params[*it] = value;
  qint64 rows = 0;
  if (!c_.exec(sql_[ignoreConflict ? 1 : 0], params, inserted || !sendOn_ ? &rows : nullptr,
               newId)) {
    error_ = c_.lastError();
    return false;
  }
  if (inserted) *inserted = rows > 0;
  return true;
}

namespace {

// changeOrInsert; updated: the update already ran once and changed nothing.
bool changeOrInsert(DbConnection& c, const QString& update, const QVariantList& updateParams,
                    const QString& table, const QString& keyCondition,
                    const QVariantList& keyParams, const RowValues& values, QString* error,
                    bool updated) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!update.isEmpty() && !(updated && attempt == 0)) {
      qint64 rows = 0;
      if (!c.exec(update, updateParams, &rows)) return fail(c.lastError());
      if (rows > 0) return true;
    }
    switch (firstRow(c, QStringLiteral("1"), table, keyCondition, keyParams, nullptr)) {
      case Found::Failed:
        return fail(c.lastError());
      case Found::Row:
        // Committed by another save since the update looked: the update runs once more.
        if (attempt == 0 && !update.isEmpty()) continue;
        return true;
      case Found::NoRow:
        break;
    }
    QVector<QPair<QString, QVariant>> row;
    if (!values(&row, error)) return false;
    RowInserter insert(c, table);
    bool inserted = false;
    if (!insert.insert(row, true, &inserted)) return fail(insert.lastError());
    if (inserted) return true;
  }
  return fail(QStringLiteral("Redak tabele %1 nije zapisan.").arg(table));
}

}  // namespace

bool changeOrInsert(DbConnection& c, const QString& update, const QVariantList& updateParams,
                    const QString& table, const QString& keyCondition,
                    const QVariantList& keyParams, const RowValues& values, QString* error) {
  return changeOrInsert(c, update, updateParams, table, keyCondition, keyParams, values, error,
                        false);
}

bool insertOrChange(DbConnection& c, const QString& update, const QVariantList& updateParams,
                    const QString& table, const QString& keyCondition,
                    const QVariantList& keyParams, const RowValues& values, QString* error) {
  return changeOrInsert(c, update, updateParams, table, keyCondition, keyParams, values, error,
                        true);
}

}  // namespace tradedb
