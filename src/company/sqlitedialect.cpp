#include "company/sqlitedialect.h"
#include <QRegularExpression>
#include "company/dbvalue.h"

// A function's result has no collation in SQLite; the text ones get NOCASE back so that
// they compare like the columns (and like citext on PostgreSQL).
QString SqliteDialect::left(const QString& expr, int n) const {
  return QStringLiteral("(substr(%1, 1, %2) COLLATE NOCASE)").arg(expr).arg(n);
}

QString SqliteDialect::substr(const QString& expr, int start, int n) const {
  return QStringLiteral("(substr(%1, %2, %3) COLLATE NOCASE)").arg(expr).arg(start).arg(n);
}

QString SqliteDialect::limit(const QString& select, int n) const {
  return select + QStringLiteral(" LIMIT ") + QString::number(n);
}

QString SqliteDialect::castInt(const QString& expr) const {
  return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
}

QString SqliteDialect::year(const QString& e) const {
  return QStringLiteral("CAST(strftime('%Y', %1) AS INTEGER)").arg(e);
}
QString SqliteDialect::month(const QString& e) const {
  return QStringLiteral("CAST(strftime('%m', %1) AS INTEGER)").arg(e);
}
QString SqliteDialect::day(const QString& e) const {
  return QStringLiteral("CAST(strftime('%d', %1) AS INTEGER)").arg(e);
}

QString SqliteDialect::concat(const QStringList& parts) const {
  return QStringLiteral("(((") + parts.join(QStringLiteral(") || (")) +
         QStringLiteral(")) COLLATE NOCASE)");
}

QString SqliteDialect::ifNull(const QString& expr, const QString& fallback) const {
  return QStringLiteral("IFNULL(%1, %2)").arg(expr, fallback);
}

QString SqliteDialect::round(const QString& expr, int n) const {
  return QStringLiteral("ROUND(%1, %2)").arg(expr).arg(n);
}

// A Single held in double precision gets a declared type of its own: it contains "DOUB",
// so SQLite gives it REAL affinity, and the catalogue still reads it back as 4.
QString SqliteDialect::columnDefinition(const QString& name, int adoType, int size, bool nullable,
                                        bool wide) const {
  QString type;
  switch (wide && adoType == AdoType::Single ? -1 : adoType) {
    case -1:
      type = QStringLiteral("SINGLE_DOUBLE");
      break;
    case AdoType::VarWChar: {
      // SQLite does not hold a text to its declared size; the check does, as the other
      // engine and the old ones did.
      const int n = dbvalue::textSize(size);
      type = QStringLiteral("VARCHAR(%1) COLLATE NOCASE CHECK (length(%2) <= %1)").arg(n).arg(name);
      break;
    }
    case AdoType::LongVarWChar:
      type = QStringLiteral("TEXT COLLATE NOCASE");
      break;
    case AdoType::LongVarBinary:
      type = QStringLiteral("BLOB");
      break;
    case AdoType::SmallInt:
      type = QStringLiteral("SMALLINT");
      break;
    case AdoType::Integer:
      type = QStringLiteral("INTEGER");
      break;
    case AdoType::BigInt:
      type = QStringLiteral("BIGINT");
      break;
    case AdoType::Single:
      type = QStringLiteral("SINGLE");
      break;
    case AdoType::Double:
      type = QStringLiteral("DOUBLE");
      break;
    case AdoType::Currency:
      type = QStringLiteral("CURRENCY");
      break;
    case AdoType::Date:
      type = QStringLiteral("DATETIME");
      break;
    case AdoType::DBTimeStamp:
      type = QStringLiteral("TIMESTAMP");
      break;
    case AdoType::Boolean:
      type = QStringLiteral("BOOLEAN");
      break;
    default:
      return {};
  }
  return name + QLatin1Char(' ') + type + (nullable ? QString() : QStringLiteral(" NOT NULL"));
}

QString SqliteDialect::autoIdDefinition() const {
  // AUTOINCREMENT: a number is never given out twice, as the old counter columns did.
  return QStringLiteral("AUTOID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT");
}

int SqliteDialect::adoTypeOf(const QString& declaredType, int* size, bool* wide) {
  *size = 0;
  if (wide) *wide = false;
  const QString t = declaredType.trimmed().toUpper();
  if (t.isEmpty()) return 0;
  if (t == QLatin1String("SINGLE_DOUBLE")) {
    if (wide) *wide = true;
    return AdoType::Single;
  }
  static const QRegularExpression sized(
      QStringLiteral("^(N?VARCHAR|N?CHAR|TEXT)\\s*\\(\\s*(\\d+)\\s*\\)$"));
  const auto m = sized.match(t);
  if (m.hasMatch()) {
    *size = m.captured(2).toInt();
    return AdoType::VarWChar;
  }
  struct Name {
    const char* name;
    int code;
  };
  static const Name names[] = {
      {"TEXT", AdoType::LongVarWChar}, {"MEMO", AdoType::LongVarWChar},
      {"CLOB", AdoType::LongVarWChar}, {"BLOB", AdoType::LongVarBinary},
      {"SMALLINT", AdoType::SmallInt}, {"INTEGER", AdoType::Integer},
      {"INT", AdoType::Integer},       {"BIGINT", AdoType::BigInt},
      {"SINGLE", AdoType::Single},     {"FLOAT", AdoType::Single},
      {"DOUBLE", AdoType::Double},     {"REAL", AdoType::Double},
      {"CURRENCY", AdoType::Currency}, {"DATETIME", AdoType::Date},
      {"DATE", AdoType::Date},         {"TIMESTAMP", AdoType::DBTimeStamp},
      {"BOOLEAN", AdoType::Boolean},
  };
  for (const auto& n : names)
    if (t == QLatin1String(n.name)) return n.code;
  return AdoType::VarWChar;
}
