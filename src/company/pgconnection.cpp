#include "company/pgconnection.h"
#include <libpq-fe.h>
#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>
#include <vector>
#include "company/dbvalue.h"
#include "company/pqlibrary.h"
#include "core/appcontext.h"

namespace {

// Type oids of the built-in types (pg_type.h); citext has none fixed.
enum : Oid {
  BoolOid = 16,
  ByteaOid = 17,
  Int8Oid = 20,
  Int2Oid = 21,
  Int4Oid = 23,
  Float4Oid = 700,
  Float8Oid = 701,
  BpcharOid = 1042,
  VarcharOid = 1043,
  DateOid = 1082,
  TimestampOid = 1114,
  TimestampTzOid = 1184,
  NumericOid = 1700,
};

const QString notOpen = QStringLiteral("The database connection is not open.");

QString message(const char* s) {
  return QString::fromUtf8(s).trimmed();
}

// A SQLSTATE ("23505") as one number, so that it fits the error number of the callers.
int stateNumber(const char* state) {
  if (!state || !*state) return -1;
  int n = 0;
  for (const char* p = state; *p; ++p) {
    const char c = *p;
    n = n * 36 + (c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 0);
  }
  return n;
}

bool isIdentChar(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The ADO code of an expression column, from its type oid and modifier.
int expressionType(Oid oid, int mod, int* size) {
  *size = 0;
  switch (oid) {
    case BoolOid:
      return AdoType::Boolean;
    case ByteaOid:
      return AdoType::LongVarBinary;
    case Int8Oid:
      return AdoType::BigInt;
    case Int2Oid:
      return AdoType::SmallInt;
    case Int4Oid:
      return AdoType::Integer;
    case Float4Oid:
      return AdoType::Single;
    case Float8Oid:
      return AdoType::Double;
    case NumericOid:
      return PgDialect::adoTypeOf(QStringLiteral("numeric"), mod, size);
    case DateOid:
    case TimestampOid:
    case TimestampTzOid:
      return AdoType::DBTimeStamp;
    case BpcharOid:
    case VarcharOid:
      *size = mod > 4 ? mod - 4 : 0;
      return AdoType::VarWChar;
    default:
      return AdoType::VarWChar;
  }
}

double doubleOf(const QByteArray& b) {
  if (b == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (b == "Infinity") return std::numeric_limits<double>::infinity();
  if (b == "-Infinity") return -std::numeric_limits<double>::infinity();
  return b.toDouble();
}

QVariant valueOf(const char* v, int len, Oid oid, int adoType) {
  const QByteArray b = QByteArray::fromRawData(v, len);
  if (adoType == AdoType::Currency) {
    Currency c;
    if (dbvalue::currencyFromText(QString::fromLatin1(b), &c)) return QVariant::fromValue(c);
  }
  switch (oid) {
    case BoolOid:
      return b == "t";
    case ByteaOid:
      return b.startsWith("\\x") ? QByteArray::fromHex(b.mid(2)) : QByteArray(b);
    case Int8Oid:
      return b.toLongLong();
    case Int2Oid:
    case Int4Oid:
      return b.toInt();
    case Float4Oid:
      return float(doubleOf(b));
    case Float8Oid:
    case NumericOid:
      return doubleOf(b);
    case DateOid:
    case TimestampOid:
    case TimestampTzOid: {
      const QString s = QString::fromLatin1(b);
      const QDateTime dt = dbvalue::dateTimeFromText(
          oid == TimestampTzOid ? s.left(26).section(QLatin1Char('+'), 0, 0) : s);
      return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    case BpcharOid:
      return dbvalue::rightTrimmed(QString::fromUtf8(b));
    default:
      return QString::fromUtf8(b);
  }
}

// The cells of a row in single-row mode, read from libpq's text in place.
class PgCells : public DbCells {
 public:
  PgCells(const QVector<DbColumn>& columns, const QVector<Oid>& oids)
      : columns_(columns), oids_(oids) {}
  void setResult(pg_result* r) { r_ = r; }
  int count() const override { return int(columns_.size()); }
  bool isNull(int col) const override { return PQgetisnull(r_, 0, col); }
  bool integer(int col, int64_t* v) const override {
    switch (oids_[col]) {
      case Int2Oid:
      case Int4Oid:
      case Int8Oid: {
        const char* p = PQgetvalue(r_, 0, col);
        const char* end = p + PQgetlength(r_, 0, col);
        const auto [at, ec] = std::from_chars(p, end, *v);
        return ec == std::errc() && at == end;
      }
      case BoolOid:
        *v = *PQgetvalue(r_, 0, col) == 't';
        return true;
      default:
        return false;
    }
  }
  bool real(int col, double* v) const override {
    const Oid t = oids_[col];
    if (t != Float4Oid && t != Float8Oid && t != NumericOid) return false;
    const char* p = PQgetvalue(r_, 0, col);
    const char* end = p + PQgetlength(r_, 0, col);
    const auto [at, ec] = std::from_chars(p, end, *v);
    return ec == std::errc() && at == end;
  }
  bool currency(int col, int64_t* raw) const override {
    Currency c;
    if (columns_[col].adoType != AdoType::Currency ||
        !dbvalue::currencyFromText(QByteArrayView(PQgetvalue(r_, 0, col), PQgetlength(r_, 0, col)),
                                   &c))
      return false;
    *raw = c.raw();
    return true;
  }
  bool dateTime(int col, QDate* date, int* msecs) const override {
    const Oid t = oids_[col];
    QTime time;
    if ((t != DateOid && t != TimestampOid) ||
        !dbvalue::dateTimeFromText(QByteArrayView(PQgetvalue(r_, 0, col), PQgetlength(r_, 0, col)),
                                   date, &time))
      return false;
    *msecs = time.msecsSinceStartOfDay();
    return true;
  }
  bool bytes(int col, const char** data, qsizetype* size) const override {
    switch (oids_[col]) {
      case BoolOid:
      case ByteaOid:
      case Int8Oid:
      case Int2Oid:
      case Int4Oid:
      case Float4Oid:
      case Float8Oid:
      case NumericOid:
      case DateOid:
      case TimestampOid:
      case TimestampTzOid:
        return false;
      default:
        break;
    }
    *data = PQgetvalue(r_, 0, col);
    qsizetype n = PQgetlength(r_, 0, col);
    if (oids_[col] == BpcharOid)
      while (n > 0 && (*data)[n - 1] == ' ') --n;
    *size = n;
    return true;
  }
  QVariant value(int col) const override {
    // Null stays Null: libpq gives it as an empty text.
    if (PQgetisnull(r_, 0, col)) return QVariant();
    return valueOf(PQgetvalue(r_, 0, col), PQgetlength(r_, 0, col), oids_[col],
                   columns_[col].adoType);
  }

 private:
  pg_result* r_ = nullptr;
  const QVector<DbColumn>& columns_;
  const QVector<Oid>& oids_;
};

// SQLSTATEs of a kept statement the server no longer takes as prepared: a table under it
// changed its columns, or the statement is gone.
bool stalePlan(pg_result* r) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return state && (qstrcmp(state, "0A000") == 0 || qstrcmp(state, "26000") == 0);
}

// Statements kept per connection; the least recently used goes when another comes.
constexpr int kKeptStatements = 64;

// Reads and row changes are kept; anything else may change a table and runs once.
bool kept(const QString& sql) {
  return dbvalue::startsWithKeyword(sql, "SELECT") || dbvalue::startsWithKeyword(sql, "INSERT") ||
         dbvalue::startsWithKeyword(sql, "UPDATE") || dbvalue::startsWithKeyword(sql, "DELETE");
}

// The catalogue facts of a column, as columnOf() reads them from the row.
const char* const columnFacts =
    "upper(c.relname), upper(a.attname), t.typname, a.atttypmod, a.attnotnull, a.attidentity <> '' "
    "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_type t ON t.oid = "
    "a.atttypid ";

DbColumn columnOf(const QVector<QString>& row, int from) {
  DbColumn c;
  c.baseTable = row[from];
  c.name = c.baseColumn = row[from + 1];
  int size = 0;
  c.adoType = PgDialect::adoTypeOf(row[from + 2], row[from + 3].toInt(), &size, &c.wide);
  c.definedSize = size;
  c.nullable = row[from + 4] != QLatin1String("t");
  c.autoIncrement = row[from + 5] == QLatin1String("t");
  return c;
}

}  // namespace

struct PgConnection::Statement {
  QByteArray name;
  std::vector<Oid> types;  // the parameter types it was prepared for
  bool wantsId = false;    // prepared for an INSERT whose new AUTOID is asked for
  bool returning = false;  // " RETURNING AUTOID" was added: the result holds that AUTOID
  uint64_t lastUse = 0;
  bool described = false;
  QVector<DbColumn> columns;
  QVector<Oid> oids;
};

namespace {

// Currency::toPlainString() written to a buffer of at least 24 bytes; its length.
int currencyText(int64_t raw, char* out) {
  const bool negative = raw < 0;
  const unsigned __int128 a = negative ? -static_cast<__int128>(raw) : raw;
  const uint64_t whole = uint64_t(a / Currency::Scale);
  uint64_t frac = uint64_t(a % Currency::Scale);
  char* o = out;
  if (negative) *o++ = '-';
  o = std::to_chars(o, out + 24, whole).ptr;
  if (frac) {
    int digits = 4;
    while (frac % 10 == 0) {
      frac /= 10;
      --digits;
    }
    *o++ = '.';
    for (int i = digits - 1; i >= 0; --i, frac /= 10) o[i] = char('0' + frac % 10);
    o += digits;
  }
  return int(o - out);
}

}  // namespace

void PgConnection::PgParams::resize(int n) {
  types.assign(size_t(n), 0);
  data.assign(size_t(n), QByteArray());
  values.assign(size_t(n), nullptr);
  lengths.assign(size_t(n), 0);
  formats.assign(size_t(n), 0);
  numberAt.assign(size_t(n), -1);
  numbers.clear();
}

void PgConnection::PgParams::number(int i, Oid type, const char* text, size_t size) {
  types[size_t(i)] = type;
  numberAt[size_t(i)] = qsizetype(numbers.size());
  numbers.append(text, size);
  numbers.push_back('\0');
}

// Whole and real numbers go in the server's binary form (big-endian, IEEE 754 for doubles):
// exact, and nothing to write or parse as text.
void PgConnection::PgParams::binary(int i, Oid type, uint64_t bits, int size) {
  char buf[8];
  for (int k = 0; k < size; ++k) buf[k] = char(bits >> (8 * (size - 1 - k)));
  number(i, type, buf, size_t(size));
  formats[size_t(i)] = 1;
  lengths[size_t(i)] = size;
}

void PgConnection::PgParams::integer(int i, int64_t v) {
  // int4 where it fits, so that functions taking an integer accept it.
  if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
    binary(i, Int4Oid, uint32_t(int32_t(v)), 4);
  else
    binary(i, Int8Oid, uint64_t(v), 8);
}

void PgConnection::PgParams::real(int i, double v) {
  binary(i, Float8Oid, std::bit_cast<uint64_t>(v), 8);
}

void PgConnection::PgParams::currency(int i, int64_t raw) {
  char buf[24];
  number(i, NumericOid, buf, size_t(currencyText(raw, buf)));
}

void PgConnection::PgParams::finish() {
  for (size_t i = 0; i < values.size(); ++i)
    if (numberAt[i] >= 0) values[i] = numbers.data() + numberAt[i];
}

PgConnection::~PgConnection() {
  close();
}

bool PgConnection::isOpen() const {
  return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

void PgConnection::close() {
  if (!conn_) return;
  PQfinish(conn_);
  conn_ = nullptr;
  later_.clear();
  pipelining_ = false;
  baseColumns_.clear();
  statements_.clear();
  keptCount_ = 0;
  unused_.clear();
  forgetTransaction();
}

int PgConnection::StateNumber(const char* sqlstate) {
  return stateNumber(sqlstate);
}

namespace {

// libpq's keywords of the parameters, the password left out: the host split from a
// numeric port after its last ":", empty values left out, sslmode "prefer" when empty.
std::vector<std::pair<QByteArray, QByteArray>> keywordsOf(const PgConnection::Params& p) {
  QString host = p.host, port;
  const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
  if (colon > 0) {
    const QString tail = host.mid(colon + 1);
    bool numeric = !tail.isEmpty();
    for (QChar c : tail) numeric = numeric && c.isDigit();
    if (numeric) {
      port = tail;
      host.truncate(colon);
    }
  }
  std::vector<std::pair<QByteArray, QByteArray>> out;
  auto add = [&](const char* k, const QString& v) {
    if (!v.isEmpty()) out.emplace_back(k, v.toUtf8());
  };
  add("host", host);
  add("port", port);
  add("dbname", p.database);
  add("user", p.user);
  add("sslmode", p.sslMode.isEmpty() ? QStringLiteral("prefer") : p.sslMode);
  add("sslrootcert", p.sslRootCert);
  add("connect_timeout", QStringLiteral("15"));
  add("application_name", QStringLiteral("Korvena"));
  return out;
}

}  // namespace

QString PgConnection::ConnInfo(const Params& p) {
  QStringList parts;
  for (const auto& [key, value] : keywordsOf(p)) {
    QString v = QString::fromUtf8(value);
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"));
    parts << QString::fromLatin1(key) + QStringLiteral("='") + v + QLatin1Char('\'');
  }
  return parts.join(QLatin1Char(' '));
}

bool PgConnection::open(const Params& p) {
  close();
  static const QStringList modes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                    QStringLiteral("prefer"),    QStringLiteral("require"),
                                    QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
  if (!p.sslMode.isEmpty() && !modes.contains(p.sslMode))
    return fail(QStringLiteral("Nepoznat način TLS veze (sslmode): %1").arg(p.sslMode), -1);
  std::vector<QByteArray> keys, values;
  for (auto& [key, value] : keywordsOf(p)) {
    keys.push_back(key);
    values.push_back(value);
  }
  auto add = [&](const char* k, const QString& v) {
    if (v.isEmpty()) return;
    keys.emplace_back(k);
    values.push_back(v.toUtf8());
  };
  add("password", p.password);
  add("client_encoding", QStringLiteral("UTF8"));
  add("options", QStringLiteral("-c datestyle=ISO,YMD"));
  std::vector<const char*> k, v;
  for (size_t i = 0; i < keys.size(); ++i) {
    k.push_back(keys[i].constData());
    v.push_back(values[i].constData());
  }
  k.push_back(nullptr);
  v.push_back(nullptr);
  // The server's and the library's own texts go to the error log; the user reads Croatian.
  const auto failOpen = [&](const QString& what, const QString& engineText, int number) {
    return fail(app().err.EngineFailure(what, engineText, QStringLiteral("PgConnection")), number);
  };
  const QString noConnection =
      QStringLiteral("Veza s bazom podataka %1 na poslužitelju (PostgreSQL) nije uspjela.")
          .arg(p.database);
  QString missing;
  if (!pq_library::Load(&missing))
    return failOpen(noConnection + QStringLiteral(" Biblioteka libpq nije instalirana."), missing,
                    -1);
  // expand_dbname 0: the database name is a name, never read as connection text.
  conn_ = PQconnectdbParams(k.data(), v.data(), 0);
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
    const QString why = conn_ ? message(PQerrorMessage(conn_)) : QStringLiteral("out of memory");
    close();
    return failOpen(noConnection, why, -1);
  }
  if (!p.companyDatabase) return true;
  bool ok = false;
  auto has = rowsOf(QStringLiteral("SELECT to_regtype('citext') IS NOT NULL"), {}, &ok);
  if (ok && has.value(0).value(0) != QLatin1String("t")) {
    ok = exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    if (!ok) {
      const QString why = lastError();
      const int number = lastErrorNumber();
      close();
      return failOpen(
          QStringLiteral("Baza podataka %1 na poslužitelju (PostgreSQL) nema proširenje "
                         "citext i nije ga moguće dodati (CREATE EXTENSION citext, "
                         "kao vlasnik baze).")
              .arg(p.database),
          why, number);
    }
  }
  if (!ok) {
    const QString why = lastError();
    close();
    return failOpen(QStringLiteral("Baza podataka %1 na poslužitelju (PostgreSQL) nije čitljiva.")
                        .arg(p.database),
                    why, -1);
  }
  return true;
}

QString PgConnection::numberParameters(const QString& sql, int* count) {
  QString out;
  out.reserve(sql.size() + 16);
  int n = 0;
  const qsizetype len = sql.size();
  qsizetype i = 0;
  auto copyUntil = [&](qsizetype end) {
    out += sql.mid(i, end - i);
    i = end;
  };
  while (i < len) {
    const QChar c = sql.at(i);
    const QChar next = i + 1 < len ? sql.at(i + 1) : QChar();
    if (c == QLatin1Char('?')) {
      out += QLatin1Char('$') + QString::number(++n);
      ++i;
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      // E'...' strings know backslash escapes; the others only doubled quotes.
      const bool escapes =
          c == QLatin1Char('\'') && i > 0 &&
          (sql.at(i - 1) == QLatin1Char('E') || sql.at(i - 1) == QLatin1Char('e')) &&
          (i < 2 || !isIdentChar(sql.at(i - 2)));
      qsizetype j = i + 1;
      for (;; ++j) {
        if (j >= len) {
          *count = -1;
          return {};
        }
        if (escapes && sql.at(j) == QLatin1Char('\\')) {
          ++j;
        } else if (sql.at(j) == c) {
          if (j + 1 < len && sql.at(j + 1) == c)
            ++j;
          else
            break;
        }
      }
      copyUntil(j + 1);
    } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
      const qsizetype e = sql.indexOf(QLatin1Char('\n'), i);
      copyUntil(e < 0 ? len : e);
    } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
      int depth = 0;
      qsizetype j = i;
      while (j < len) {
        if (sql.mid(j, 2) == QLatin1String("/*")) {
          ++depth;
          j += 2;
        } else if (sql.mid(j, 2) == QLatin1String("*/")) {
          j += 2;
          if (--depth == 0) break;
        } else
          ++j;
      }
      if (depth) {
        *count = -1;
        return {};
      }
      copyUntil(j);
    } else if (c == QLatin1Char('$') && (i == 0 || !isIdentChar(sql.at(i - 1)))) {
      // A dollar quote $tag$ ... $tag$ (a $1 written by the caller is copied as it is).
      qsizetype j = i + 1;
      while (j < len && isIdentChar(sql.at(j)) && !(j == i + 1 && sql.at(j).isDigit())) ++j;
      if (j < len && sql.at(j) == QLatin1Char('$')) {
        const QString tag = sql.mid(i, j - i + 1);
        const qsizetype e = sql.indexOf(tag, j + 1);
        if (e < 0) {
          *count = -1;
          return {};
        }
        copyUntil(e + tag.size());
      } else {
        copyUntil(i + 1);
      }
    } else {
      out += c;
      ++i;
    }
  }
  *count = n;
  return out;
}

bool PgConnection::failFromResult(pg_result* r) {
  const char* primary = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const QString why = primary ? message(primary) : message(PQerrorMessage(conn_));
  return fail(why.isEmpty() ? QStringLiteral("The database server did not answer.") : why,
              stateNumber(r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr));
}

bool PgConnection::paramsOf(const QVariantList& params, PgParams& p) {
  if (!isOpen()) return fail(notOpen, -1);
  const int n = int(params.size());
  p.resize(n);
  for (int i = 0; i < n; ++i) {
    const QVariant& v = params.at(i);
    QByteArray& data = p.data[size_t(i)];
    switch (dbvalue::paramKind(v)) {
      case dbvalue::ParamKind::Null:
        continue;
      case dbvalue::ParamKind::Integer:
        p.integer(i, dbvalue::paramInteger(v));
        continue;
      case dbvalue::ParamKind::Real:
        p.real(i, dbvalue::paramReal(v));
        continue;
      case dbvalue::ParamKind::Currency:
        p.currency(i, v.value<Currency>().raw());
        continue;
      case dbvalue::ParamKind::DateTime:
        p.types[size_t(i)] = TimestampOid;
        data = dbvalue::paramText(v).toLatin1();
        break;
      case dbvalue::ParamKind::Blob:
        p.types[size_t(i)] = ByteaOid;
        data = v.toByteArray();
        p.formats[size_t(i)] = 1;
        p.lengths[size_t(i)] = int(data.size());
        break;
      case dbvalue::ParamKind::Text:
        // Left untyped: against a citext column it becomes citext and compares as one.
        dbvalue::paramUtf8(v, data);
        break;
    }
    p.values[size_t(i)] = data.constData();
  }
  p.finish();
  return true;
}

void PgConnection::deallocate(const QByteArray& name) {
  // An aborted transaction refuses every statement until it ends: try again later.
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
    unused_ << name;
    return;
  }
  PQclear(PQexec(conn_, ("DEALLOCATE " + name).constData()));
}

void PgConnection::forget(const QString& sql, const std::shared_ptr<Statement>& st) {
  const auto it = statements_.find(sql);
  if (it == statements_.end()) return;
  auto& list = *it;
  const auto at = std::find(list.begin(), list.end(), st);
  if (at == list.end()) return;
  if (lastStatement_ == st) lastStatement_.reset();
  deallocate(st->name);
  list.erase(at);
  --keptCount_;
  if (list.empty()) statements_.erase(it);
}

void PgConnection::forgetAll() {
  lastStatement_.reset();
  if (statements_.isEmpty()) return;
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
    for (const auto& list : std::as_const(statements_))
      for (const auto& st : list) unused_ << st->name;
  } else {
    unused_.clear();
    PQclear(PQexec(conn_, "DEALLOCATE ALL"));
  }
  statements_.clear();
  keptCount_ = 0;
}

std::shared_ptr<PgConnection::Statement> PgConnection::statement(const QString& sql,
                                                                 const PgParams& p, bool wantsId) {
  // A run of the same statement (the rows of a document) finds it without hashing its text.
  if (lastStatement_ && sql.constData() == lastSql_.constData() && sql.size() == lastSql_.size() &&
      lastStatement_->wantsId == wantsId && lastStatement_->types == p.types) {
    lastStatement_->lastUse = ++uses_;
    return lastStatement_;
  }
  // One text may be kept for several sets of parameter types: the server plans a statement
  // for the types it was given.
  if (const auto kept = statements_.constFind(sql); kept != statements_.constEnd()) {
    for (const auto& st : *kept) {
      if (st->wantsId != wantsId || st->types != p.types) continue;
      st->lastUse = ++uses_;
      lastSql_ = sql;
      lastStatement_ = st;
      return st;
    }
  }
  // Preparing waits for the server: the writes sent on are answered first.
  if (!settle()) return nullptr;
  int count = 0;
  QString numbered = numberParameters(sql, &count);
  if (count < 0) {
    fail(QStringLiteral("The statement has an unclosed quote or comment."), -1);
    return nullptr;
  }
  if (count != int(p.types.size())) {
    fail(QStringLiteral("The statement has %1 parameters but %2 values were given.")
             .arg(count)
             .arg(p.types.size()),
         -1);
    return nullptr;
  }
  auto st = std::make_shared<Statement>();
  // PostgreSQL hands the new AUTOID back in the INSERT's own result.
  st->wantsId = wantsId;
  st->returning = wantsId && !sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive);
  if (st->returning) {
    while (!numbered.isEmpty() &&
           (numbered.back().isSpace() || numbered.back() == QLatin1Char(';')))
      numbered.chop(1);
    numbered += QStringLiteral(" RETURNING AUTOID");
  }
  if (!unused_.isEmpty() && PQtransactionStatus(conn_) != PQTRANS_INERROR) {
    const QByteArrayList names = std::exchange(unused_, {});
    for (const QByteArray& n : names) deallocate(n);
  }
  if (keptCount_ >= kKeptStatements) {
    QString oldestSql;
    std::shared_ptr<Statement> oldest;
    for (auto it = statements_.cbegin(); it != statements_.cend(); ++it)
      for (const auto& k : *it)
        if (!oldest || k->lastUse < oldest->lastUse) {
          oldest = k;
          oldestSql = it.key();
        }
    if (oldest) forget(oldestSql, oldest);
  }
  st->name = "korvena_" + QByteArray::number(++names_);
  st->types = p.types;
  const QByteArray text = numbered.toUtf8();
  pg_result* r = PQprepare(conn_, st->name.constData(), text.constData(), count, p.types.data());
  const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
  if (!ok) failFromResult(r);
  PQclear(r);
  if (!ok) return nullptr;
  st->lastUse = ++uses_;
  statements_[sql].push_back(st);
  ++keptCount_;
  lastSql_ = sql;
  lastStatement_ = st;
  return st;
}

bool PgConnection::paramsOf(const DbParam* params, int n, PgParams& p) {
  if (!isOpen()) return fail(notOpen, -1);
  p.resize(n);
  for (int i = 0; i < n; ++i) {
    const DbParam& v = params[i];
    QByteArray& data = p.data[size_t(i)];
    unsigned& type = p.types[size_t(i)];
    switch (v.kind) {
      case DbParam::Null:
        continue;
      case DbParam::Integer:
        p.integer(i, v.whole);
        continue;
      case DbParam::Real:
        p.real(i, v.real);
        continue;
      case DbParam::Currency:
        p.currency(i, v.whole);
        continue;
      case DbParam::DateTime:
        type = TimestampOid;
        data = v.terminated ? QByteArray::fromRawData(v.data, v.size) : QByteArray(v.data, v.size);
        break;
      case DbParam::Blob:
        type = ByteaOid;
        data = QByteArray(v.data, v.size);
        p.formats[size_t(i)] = 1;
        p.lengths[size_t(i)] = int(data.size());
        break;
      case DbParam::Text:
        // libpq reads a text parameter up to its zero byte: one that has it is taken in place.
        data = v.terminated ? QByteArray::fromRawData(v.data, v.size) : QByteArray(v.data, v.size);
        break;
    }
    p.values[size_t(i)] = data.constData();
  }
  p.finish();
  return true;
}

pg_result* PgConnection::run(const QString& sql, const QVariantList& params) {
  PgParams p;
  if (!paramsOf(params, p)) return nullptr;
  return run(sql, p);
}

pg_result* PgConnection::run(const QString& sql, const PgParams& p, bool wantsId, bool* returning) {
  if (returning) *returning = false;
  if (!settle()) return nullptr;
  if (!kept(sql)) {
    // Statements that change tables run once, unnamed.
    int count = 0;
    const QByteArray text = numberParameters(sql, &count).toUtf8();
    if (count < 0) {
      fail(QStringLiteral("The statement has an unclosed quote or comment."), -1);
      return nullptr;
    }
    if (count != int(p.types.size())) {
      fail(QStringLiteral("The statement has %1 parameters but %2 values were given.")
               .arg(count)
               .arg(p.types.size()),
           -1);
      return nullptr;
    }
    pg_result* r = PQexecParams(conn_, text.constData(), count, p.types.data(), p.values.data(),
                                p.lengths.data(), p.formats.data(), 0);
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return r;
    failFromResult(r);
    PQclear(r);
    return nullptr;
  }
  for (int attempt = 0;; ++attempt) {
    const auto st = statement(sql, p, wantsId);
    if (!st) return nullptr;
    pg_result* r = PQexecPrepared(conn_, st->name.constData(), int(p.types.size()), p.values.data(),
                                  p.lengths.data(), p.formats.data(), 0);
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
      if (returning) *returning = st->returning;
      return r;
    }
    failFromResult(r);
    const bool stale = stalePlan(r);
    PQclear(r);
    if (!stale) return nullptr;
    forget(sql, st);
    if (attempt > 0 || PQtransactionStatus(conn_) != PQTRANS_IDLE) return nullptr;
  }
}

QVector<QVector<QString>> PgConnection::rowsOf(const QString& sql, const QVariantList& params,
                                               bool* ok) {
  QVector<QVector<QString>> rows;
  pg_result* r = run(sql, params);
  *ok = r != nullptr;
  if (!r) return rows;
  const int nf = PQnfields(r);
  for (int row = 0; row < PQntuples(r); ++row) {
    QVector<QString> values(nf);
    for (int f = 0; f < nf; ++f) values[f] = QString::fromUtf8(PQgetvalue(r, row, f));
    rows.append(values);
  }
  PQclear(r);
  return rows;
}

bool PgConnection::control(const char* statement) {
  if (!isOpen()) return fail(notOpen, -1);
  // A rollback goes ahead whatever the writes sent on answered.
  if (!settle() && qstrcmp(statement, "ROLLBACK") != 0) return false;
  pg_result* r = PQexec(conn_, statement);
  const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
  if (!ok) {
    failFromResult(r);
    PQclear(r);
    return false;
  }
  // COMMIT of a transaction that an error aborted answers "ROLLBACK".
  const bool rolledBack =
      qstrcmp(statement, "COMMIT") == 0 && qstrcmp(PQcmdStatus(r), "COMMIT") != 0;
  PQclear(r);
  if (rolledBack)
    return fail(QStringLiteral("The transaction was aborted by an earlier error and rolled back."),
                -1);
  return true;
}

void PgConnection::loadBaseColumns(const QVector<unsigned>& tables) {
  QStringList ids;
  for (unsigned t : tables) ids << QString::number(t);
  bool ok = false;
  const auto rows =
      rowsOf(QStringLiteral("SELECT a.attrelid, a.attnum, ") + QLatin1String(columnFacts) +
                 QStringLiteral("WHERE a.attrelid = ANY(CAST(? AS oid[])) AND a.attnum > 0 "
                                "AND NOT a.attisdropped"),
             {QStringLiteral("{") + ids.join(QLatin1Char(',')) + QStringLiteral("}")}, &ok);
  for (unsigned t : tables) baseColumns_[t];  // known now, even when it has no columns
  for (const auto& row : rows) baseColumns_[row[0].toUInt()][row[1].toInt()] = columnOf(row, 2);
}

bool PgConnection::describe(pg_result* r, QVector<DbColumn>& columns, QVector<Oid>& oids) {
  const int nf = PQnfields(r);
  QVector<unsigned> missing;
  for (int f = 0; f < nf; ++f) {
    const Oid t = PQftable(r, f);
    if (t != InvalidOid && PQftablecol(r, f) > 0 &&
        (!baseColumns_.contains(t) || !baseColumns_[t].contains(PQftablecol(r, f))) &&
        !missing.contains(t))
      missing << t;
  }
  if (!missing.isEmpty()) loadBaseColumns(missing);
  columns.resize(nf);
  oids.resize(nf);
  for (int f = 0; f < nf; ++f) {
    DbColumn& c = columns[f];
    oids[f] = PQftype(r, f);
    c.name = QString::fromUtf8(PQfname(r, f));
    const Oid t = PQftable(r, f);
    const auto table = baseColumns_.constFind(t);
    const auto base = table == baseColumns_.constEnd() ? QHash<int, DbColumn>::const_iterator()
                                                       : table->constFind(PQftablecol(r, f));
    if (t != InvalidOid && table != baseColumns_.constEnd() && base != table->constEnd()) {
      const QString name = c.name;
      c = *base;
      c.name = name;
    } else {
      int size = 0;
      c.adoType = expressionType(oids[f], PQfmod(r, f), &size);
      c.definedSize = size;
    }
    // Unquoted names come back folded to lower case; show them as the SQL wrote them.
    if (c.name == c.name.toLower()) c.name = c.name.toUpper();
  }
  return !missing.isEmpty();
}

void PgConnection::rowValues(pg_result* r, int row, const QVector<DbColumn>& columns,
                             const QVector<Oid>& oids, QVector<QVariant>& values) {
  const int nf = int(columns.size());
  values.resize(nf);
  for (int f = 0; f < nf; ++f)
    values[f] = PQgetisnull(r, row, f) ? QVariant()
                                       : valueOf(PQgetvalue(r, row, f), PQgetlength(r, row, f),
                                                 oids[f], columns[f].adoType);
}

bool PgConnection::query(const QString& sql, const QVariantList& params, DbResult& out) {
  out = DbResult();
  pg_result* r = run(sql, params);
  if (!r) return false;
  QVector<Oid> oids;
  describe(r, out.columns, oids);
  const int nr = PQntuples(r);
  out.rows.reserve(nr);
  for (int row = 0; row < nr; ++row) {
    QVector<QVariant> values;
    rowValues(r, row, out.columns, oids, values);
    out.rows.append(std::move(values));
  }
  PQclear(r);
  return true;
}

// Rows come one at a time (single-row mode), read in place, so a large read never holds the
// whole result twice. The columns come from the kept statement's description, read once,
// because the connection is busy while the rows stream.
bool PgConnection::queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) {
  PgParams p;
  if (!paramsOf(params, p) || !settle()) return false;
  for (int attempt = 0;; ++attempt) {
    const auto st = statement(sql, p, false);
    if (!st) return false;
    if (!st->described) {
      pg_result* desc = PQdescribePrepared(conn_, st->name.constData());
      const bool ok = desc && PQresultStatus(desc) == PGRES_COMMAND_OK;
      if (ok) describe(desc, st->columns, st->oids);
      if (!ok) failFromResult(desc);
      PQclear(desc);
      if (!ok) return false;
      st->described = true;
    }
    // The statement may be dropped while its rows are read (a sink that changes a table).
    const QVector<DbColumn> columns = st->columns;
    const QVector<Oid> oids = st->oids;
    if (!PQsendQueryPrepared(conn_, st->name.constData(), int(p.types.size()), p.values.data(),
                             p.lengths.data(), p.formats.data(), 0) ||
        !PQsetSingleRowMode(conn_)) {
      fail(message(PQerrorMessage(conn_)), -1);
      while (pg_result* r = PQgetResult(conn_)) PQclear(r);
      return false;
    }
    bool ok = true, stopped = false, started = false, stale = false;
    PgCells cells(columns, oids);
    while (pg_result* r = PQgetResult(conn_)) {
      const ExecStatusType status = PQresultStatus(r);
      if (status == PGRES_SINGLE_TUPLE && ok && !stopped) {
        if (!started) sink.columns(columns);
        started = true;
        cells.setResult(r);
        if (!sink.row(cells)) stopped = true;
      } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK && ok) {
        failFromResult(r);
        stale = !started && stalePlan(r);
        ok = false;
      }
      PQclear(r);
    }
    if (stale) {
      forget(sql, st);
      if (attempt == 0 && PQtransactionStatus(conn_) == PQTRANS_IDLE) continue;
    }
    if (ok && !started) sink.columns(columns);
    if (stopped && ok) return fail(QStringLiteral("The read was stopped by its receiver."), -1);
    return ok;
  }
}

bool PgConnection::queryRowsInSteps(const QString& sql, const QVariantList& params, DbRowSink& sink,
                                    int rows) {
  struct Step : DbRowSink {
    explicit Step(DbRowSink& to) : to(to) {}
    void columns(const QVector<DbColumn>& c) override {
      if (!described) to.columns(c);
      described = true;
    }
    bool row(const DbCells& cells) override {
      ++n;
      return to.row(cells);
    }
    DbRowSink& to;
    bool described = false;
    int n = 0;
  } step(sink);
  rows = std::max(rows, 1);
  DbTransaction tx(*this);
  if (!tx.ok() || !exec(QStringLiteral("DECLARE kv_steps NO SCROLL CURSOR FOR ") + sql, params))
    return false;
  const QString fetch = QStringLiteral("FETCH %1 FROM kv_steps").arg(rows);
  do {
    step.n = 0;
    if (!queryRows(fetch, {}, step)) return false;
  } while (step.n == rows);
  return exec(QStringLiteral("CLOSE kv_steps")) && tx.commit();
}

bool PgConnection::exec(const QString& sql, const QVariantList& params, qint64* rowsAffected,
                        qint64* newAutoId) {
  PgParams p;
  return paramsOf(params, p) && exec(sql, p, rowsAffected, newAutoId);
}

bool PgConnection::execParams(const QString& sql, const DbParam* params, int count,
                              qint64* rowsAffected, qint64* newAutoId) {
  PgParams p;
  return paramsOf(params, count, p) && exec(sql, p, rowsAffected, newAutoId);
}

bool PgConnection::exec(const QString& sql, const PgParams& params, qint64* rowsAffected,
                        qint64* newAutoId) {
  if (rowsAffected) *rowsAffected = 0;
  if (newAutoId) *newAutoId = 0;
  if (!rowsAffected && !newAutoId && transactionDepth() > 0 && kept(sql))
    return sendLater(sql, params, {});
  const bool insert = dbvalue::startsWithKeyword(sql, "INSERT");
  bool returning = false;
  pg_result* r = run(sql, params, newAutoId && insert, &returning);
  if (!r) return false;
  if (rowsAffected) *rowsAffected = QByteArray(PQcmdTuples(r)).toLongLong();
  if (returning && PQntuples(r) > 0)
    *newAutoId = QByteArray(PQgetvalue(r, PQntuples(r) - 1, 0)).toLongLong();
  PQclear(r);
  // Anything else may have changed a table: its catalogue facts and the statements planned
  // over it go.
  if (!kept(sql)) {
    baseColumns_.clear();
    forgetAll();
  }
  return true;
}

bool PgConnection::execLater(const QString& sql, const QVariantList& params,
                             dblater::Answer answer) {
  if (transactionDepth() == 0 || !kept(sql)) return dblater::ExecNow(*this, sql, params, answer);
  PgParams p;
  return paramsOf(params, p) && sendLater(sql, p, std::move(answer));
}

bool PgConnection::execParamsLater(const QString& sql, const DbParam* params, int count,
                                   dblater::Answer answer) {
  if (transactionDepth() == 0 || !kept(sql))
    return dblater::ExecParamsNow(*this, sql, params, count, answer);
  PgParams p;
  return paramsOf(params, count, p) && sendLater(sql, p, std::move(answer));
}

// The statement goes into libpq's pipeline: libpq sends what it holds once it has 64 kB of
// it, and the server works through the statements while more are built here. Their answers
// are read in settle(), in the order sent.
bool PgConnection::sendLater(const QString& sql, const PgParams& p, dblater::Answer answer) {
  const bool wantsId = answer && dbvalue::startsWithKeyword(sql, "INSERT");
  const auto st = statement(sql, p, wantsId);
  if (!st) return false;
  if (!pipelining_) {
    if (!PQenterPipelineMode(conn_)) return fail(message(PQerrorMessage(conn_)), -1);
    pipelining_ = true;
  }
  if (!PQsendQueryPrepared(conn_, st->name.constData(), int(p.types.size()), p.values.data(),
                           p.lengths.data(), p.formats.data(), 0)) {
    const QString why = message(PQerrorMessage(conn_));
    settle();
    return fail(why, -1);
  }
  later_.push_back({std::move(answer), st->returning});
  // A long run is answered in parts, so that its answers never pile up.
  constexpr size_t kAnswersAtMost = 4096;
  return later_.size() < kAnswersAtMost || settle();
}

bool PgConnection::settle() {
  if (!pipelining_) return true;
  const std::vector<Later> waiting = std::exchange(later_, {});
  pipelining_ = false;
  bool ok = true;
  // The first failure is the one that counts: the server skips every statement after it.
  const auto failed = [&](pg_result* r) {
    if (ok) failFromResult(r);
    ok = false;
  };
  // Each statement's results end with a null, and the sync point ends them all. libpq may
  // keep the single-row mode of the read before the pipeline for its first statement, whose
  // rows then come one result each: a statement's answer is whole at its null.
  size_t at = 0;
  qint64 rows = 0, id = 0;
  bool synced = false;
  if (PQpipelineSync(conn_)) {
    while (at <= waiting.size()) {
      pg_result* r = PQgetResult(conn_);
      if (!r) {
        if (ok && at < waiting.size() && waiting[at].answer) waiting[at].answer(rows, id);
        ++at;
        rows = id = 0;
        if (PQstatus(conn_) != CONNECTION_OK) break;
        continue;
      }
      const ExecStatusType status = PQresultStatus(r);
      if (status == PGRES_PIPELINE_SYNC) {
        PQclear(r);
        synced = true;
        break;
      }
      if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_SINGLE_TUPLE) {
        if (status != PGRES_SINGLE_TUPLE) rows = QByteArray(PQcmdTuples(r)).toLongLong();
        const int n = PQntuples(r);
        if (at < waiting.size() && waiting[at].returning && n > 0)
          id = QByteArray(PQgetvalue(r, n - 1, 0)).toLongLong();
      } else if (status != PGRES_PIPELINE_ABORTED) {
        failed(r);
      }
      PQclear(r);
    }
  }
  if (!synced || !PQexitPipelineMode(conn_)) failed(nullptr);
  return ok;
}

QStringList PgConnection::tables() {
  bool ok = false;
  QStringList names;
  for (const auto& row :
       rowsOf(QStringLiteral(
                  "SELECT upper(c.relname) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                  "c.relnamespace "
                  "WHERE c.relkind IN ('r', 'p') AND n.nspname = current_schema() ORDER BY 1"),
              {}, &ok))
    names << row[0];
  return names;
}

QVector<DbColumn> PgConnection::tableColumns(const QString& table) {
  bool ok = false;
  QVector<DbColumn> columns;
  for (const auto& row :
       rowsOf(QStringLiteral("SELECT ") + QLatin1String(columnFacts) +
                  QStringLiteral("JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p') "
                                 "AND c.relname = lower(?) AND a.attnum > 0 "
                                 "AND NOT a.attisdropped ORDER BY a.attnum"),
              {table}, &ok))
    columns.append(columnOf(row, 0));
  return columns;
}

namespace {

// The indexes of the schema's tables, as indexOf() reads them from the row; the table's
// name (upper case) follows the index's facts.
const char* const indexFacts =
    "SELECT upper(ic.relname), i.indisprimary, i.indisunique, "
    "(SELECT string_agg(upper(a.attname), ',' ORDER BY k.ord) "
    "FROM unnest(CAST(i.indkey AS int2[])) WITH ORDINALITY AS k(attnum, ord) "
    "JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum), upper(c.relname) "
    "FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid "
    "JOIN pg_class c ON c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
    "WHERE n.nspname = current_schema() ";

DbIndex indexOf(const QVector<QString>& row) {
  DbIndex ix;
  ix.name = row[0];
  ix.primaryKey = row[1] == QLatin1String("t");
  ix.unique = row[2] == QLatin1String("t");
  ix.columns = row[3].split(QLatin1Char(','), Qt::SkipEmptyParts);
  return ix;
}

}  // namespace

QVector<DbIndex> PgConnection::tableIndexes(const QString& table) {
  bool ok = false;
  QVector<DbIndex> indexes;
  for (const auto& row :
       rowsOf(QLatin1String(indexFacts) + QStringLiteral("AND c.relname = lower(?) ORDER BY 1"),
              {table}, &ok))
    indexes.append(indexOf(row));
  return indexes;
}

QHash<QString, DbTableFacts> PgConnection::tableFacts() {
  QHash<QString, DbTableFacts> facts;
  for (const QString& t : tables()) facts.insert(t, {});
  bool ok = false;
  for (const auto& row :
       rowsOf(QStringLiteral("SELECT ") + QLatin1String(columnFacts) +
                  QStringLiteral("JOIN pg_namespace n ON n.oid = c.relnamespace "
                                 "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p') "
                                 "AND a.attnum > 0 AND NOT a.attisdropped ORDER BY c.relname, "
                                 "a.attnum"),
              {}, &ok)) {
    const DbColumn c = columnOf(row, 0);
    if (const auto t = facts.find(c.baseTable); t != facts.end()) t->columns.append(c);
  }
  for (const auto& row : rowsOf(QLatin1String(indexFacts) + QStringLiteral("ORDER BY 1"), {}, &ok))
    if (const auto t = facts.find(row[4]); t != facts.end()) t->indexes.append(indexOf(row));
  return facts;
}
