#include "schema/sy_table_init_rows.h"
#include <QDateTime>
#include <stdexcept>
#include "company/dbconnection.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "schema/sy_table_init.h"

namespace sy_table_init {
namespace {
const QString kModule = QStringLiteral("sy_table_init");

int indexOf(const QVector<DbColumn>& cols, const QString& name) {
  for (int i = 0; i < cols.size(); ++i)
    if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool toDate(const QString& text, QVariant& out) {
  const QString t = text.trimmed();
  static const char* const formats[] = {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yyyy.", "yyyy-MM-dd"};
  const QString datePart = t.section(QLatin1Char(' '), 0, 0);
  const QString timePart = t.section(QLatin1Char(' '), 1).trimmed();
  QTime time(0, 0);
  if (!timePart.isEmpty()) {
    time = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
    if (!time.isValid()) time = QTime::fromString(timePart, QStringLiteral("H:mm"));
    if (!time.isValid()) return false;
  }
  for (const char* f : formats) {
    const QDate d = QDate::fromString(datePart, QString::fromLatin1(f));
    if (d.isValid()) {
      out = QDateTime(d, time);
      return true;
    }
  }
  return false;
}
}  // namespace

QString Timestamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QVariant TypeDefault(const DbColumn& c) {
  switch (c.adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt:
      return 0;
    case AdoType::Boolean:
      return false;
    case AdoType::Single:
      return 0.0f;
    case AdoType::Double:
      return 0.0;
    case AdoType::Currency:
      return QVariant::fromValue(Currency());
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    case AdoType::LongVarBinary:
      return QByteArray("");
    default:
      return QString();
  }
}

bool ToColumnType(const QVariant& v, const DbColumn& c, QVariant& out) {
  // Null stays Null: a value copied from an empty column, or one a load leaves empty.
  if (!v.isValid()) {
    out = QVariant();
    return true;
  }
  bool ok = true;
  switch (c.adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt: {
      const int n = v.toString().trimmed().toInt(&ok);
      ok = ok && (c.adoType != AdoType::SmallInt || (n >= -32768 && n <= 32767));
      out = n;
      return ok;
    }
    case AdoType::Boolean:
      out = v.toString().trimmed().toInt(&ok) != 0;
      return ok;
    case AdoType::Single:
      out = v.toString().trimmed().toFloat(&ok);
      return ok;
    case AdoType::Double:
      out = v.toString().trimmed().toDouble(&ok);
      return ok;
    case AdoType::Currency: {
      const double d = v.toString().trimmed().toDouble(&ok);
      if (!ok) return false;
      try {
        out = QVariant::fromValue(Currency::fromDouble(d));
      } catch (const std::overflow_error&) {
        return false;
      }
      return true;
    }
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      if (v.metaType().id() == QMetaType::QDateTime) {
        out = v;
        return true;
      }
      return toDate(v.toString(), out);
    case AdoType::LongVarBinary:
      out = v.toString().toUtf8();
      return true;
    default: {
      const QString s = v.toString();
      // A text longer than its column would be cut or refused by the engines; refuse it here.
      if (c.adoType == AdoType::VarWChar && c.definedSize > 0) {
        qsizetype n = s.size();
        while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
        if (n > c.definedSize) return false;
      }
      out = s;
      return true;
    }
  }
}

DbConnection* ConnectionOf(SyLibClsDataBase& db) {
  DbConnection& c = db.Connection();
  return c.isOpen() ? &c : nullptr;
}

namespace {
HeldReports* currentHold = nullptr;
}  // namespace

HeldReports::HeldReports() : outer_(currentHold) {
  currentHold = this;
}

HeldReports::~HeldReports() {
  Release();
  currentHold = outer_;
}

void HeldReports::Release() {
  std::vector<std::function<void()>> reports;
  reports.swap(reports_);
  for (auto& show : reports) {
    if (outer_)
      outer_->reports_.push_back(std::move(show));
    else
      show();
  }
}

void Report(std::function<void()> show) {
  if (currentHold)
    currentHold->reports_.push_back(std::move(show));
  else
    show();
}

bool Fail(const QString& proc, const QString& what, int number) {
  Report([=] { app().err.Log(number, what, kModule, proc, kModule, true); });
  return false;
}

RowLoad ToLoad(const InitRows& r) {
  RowLoad load;
  load.table = QString::fromUtf8(r.table);
  load.key = QString::fromUtf8(r.key).split(QLatin1Char('+'), Qt::SkipEmptyParts);
  load.typeDefaults = r.typeDefaults;
  load.replaceAll = r.replaceAll;
  for (const char* c : r.columns) load.columns << QString::fromUtf8(c);
  for (const auto& [column, value] : r.constants) load.columns << QString::fromUtf8(column);
  if (r.timestampColumn) load.columns << QString::fromUtf8(r.timestampColumn);
  const QString stamp = Timestamp();
  load.rows.reserve(int(r.rows.size()));
  for (const auto& row : r.rows) {
    QVariantList values;
    for (const char* v : row) values << QString::fromUtf8(v);
    for (const auto& [column, value] : r.constants) values << QString::fromUtf8(value);
    if (r.timestampColumn) values << stamp;
    load.rows << values;
  }
  return load;
}

bool WriteRows(SyLibClsDataBase& db, const RowLoad& load, const QString& proc) {
  DbConnection* conn = ConnectionOf(db);
  if (!conn) return Fail(proc, QStringLiteral("Baza podataka nije otvorena."));
  const QVector<DbColumn> cols = conn->tableColumns(load.table);
  if (cols.isEmpty()) return Fail(proc, QStringLiteral("Tabela ne postoji: ") + load.table);

  // Where each loaded value goes; every named column must exist.
  QVector<int> valueColumn;
  for (const QString& name : load.columns) {
    const int i = indexOf(cols, name);
    if (i < 0) return Fail(proc, load.table + QStringLiteral(": nema kolone ") + name);
    valueColumn << i;
  }
  QVector<int> keyValue;  // position of each key column among the loaded values
  for (const QString& k : load.key) {
    const int i = load.columns.indexOf(k);
    if (i < 0) return Fail(proc, load.table + QStringLiteral(": ključ nije u redovima: ") + k);
    keyValue << i;
  }

  // Columns of the insert: all but AUTOID with the type defaults, else only the loaded ones.
  QVector<int> insertColumns;
  if (load.typeDefaults) {
    for (int i = 0; i < cols.size(); ++i)
      if (!cols[i].autoIncrement &&
          cols[i].name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) != 0)
        insertColumns << i;
  } else {
    insertColumns = valueColumn;
  }

  // Convert everything before the first statement, so a bad value changes nothing.
  QVector<QVariantList> inserts;
  QVector<QVariantList> keys;
  inserts.reserve(load.rows.size());
  for (int r = 0; r < load.rows.size(); ++r) {
    const QVariantList& row = load.rows[r];
    if (row.size() != load.columns.size())
      return Fail(proc, load.table + QStringLiteral(": red ") + QString::number(r + 1) +
                            QStringLiteral(" nema sve vrijednosti"));
    QVector<QVariant> byColumn(cols.size());
    QVector<bool> set(cols.size(), false);
    for (int v = 0; v < row.size(); ++v) {
      const DbColumn& c = cols[valueColumn[v]];
      if (!ToColumnType(row[v], c, byColumn[valueColumn[v]]))
        return Fail(proc, load.table + QStringLiteral(": vrijednost \"") + row[v].toString() +
                              QStringLiteral("\" ne odgovara koloni ") + c.name);
      set[valueColumn[v]] = true;
    }
    QVariantList values;
    for (int i : insertColumns) values << (set[i] ? byColumn[i] : TypeDefault(cols[i]));
    inserts << values;
    QVariantList key;
    for (int k = 0; k < keyValue.size(); ++k) key << byColumn[valueColumn[keyValue[k]]];
    keys << key;
  }

  QStringList names, marks, where;
  for (int i : insertColumns) {
    names << cols[i].name;
    marks << QStringLiteral("?");
  }
  for (const QString& k : load.key) where << k + QStringLiteral(" = ?");
  const QString insertSql = QStringLiteral("INSERT INTO ") + load.table + QStringLiteral(" (") +
                            names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                            marks.join(QLatin1Char(',')) + QLatin1Char(')');
  const QString deleteSql = QStringLiteral("DELETE FROM ") + load.table +
                            QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));

  // The report waits until the transaction is rolled back, so no lock outlives the message.
  QString error;
  int number = 0;
  {
    DbTransaction tx(*conn);
    const auto run = [&] {
      if (!tx.ok()) return false;
      if (load.replaceAll) {
        if (!conn->exec(QStringLiteral("DELETE FROM ") + load.table)) return false;
      } else if (!load.key.isEmpty()) {
        for (const QVariantList& key : keys)
          if (!conn->exec(deleteSql, key)) return false;
      }
      for (const QVariantList& values : inserts)
        if (!conn->exec(insertSql, values)) return false;
      return tx.commit();
    };
    if (!run()) {
      error = conn->lastError();
      number = conn->lastErrorNumber();
      if (error.isEmpty()) error = load.table + QStringLiteral(": upis početnih redova nije uspio");
    }
  }
  if (!error.isEmpty()) return Fail(proc, error, number);
  return true;
}

bool Fill(SyLibClsDataBase& db, const InitRows& rows) {
  return WriteRows(db, ToLoad(rows), QStringLiteral("Init") + QString::fromUtf8(rows.table));
}
}  // namespace sy_table_init
