#include "company/recordstore.h"
#include <QDateTime>
#include <QHash>
#include <QStringEncoder>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include "company/dbvalue.h"
#include "company/rscompare.h"
#include "core/currency.h"

namespace {

constexpr int64_t kMsPerDay = 86400000;

// UTF-16 to UTF-8 in a buffer kept for the thread, so a text costs no allocation. Short
// texts, the usual field, go through a plain loop; QStringEncoder's set-up costs more than
// the text (and it takes the rest, a lone surrogate included).
QByteArrayView utf8Of(QStringView s) {
  thread_local std::string buffer;
  const size_t need = size_t(s.size()) * 3;
  if (buffer.size() < need) buffer.resize(std::max(need, buffer.size() * 2));
  char* o = buffer.data();
  if (s.size() <= 64) {
    bool plain = true;
    for (const QChar ch : s) {
      const char16_t c = ch.unicode();
      if (c < 0x80) {
        *o++ = char(c);
      } else if (c < 0x800) {
        *o++ = char(0xC0 | (c >> 6));
        *o++ = char(0x80 | (c & 0x3F));
      } else if (c < 0xD800 || c > 0xDFFF) {
        *o++ = char(0xE0 | (c >> 12));
        *o++ = char(0x80 | ((c >> 6) & 0x3F));
        *o++ = char(0x80 | (c & 0x3F));
      } else {
        plain = false;
        break;
      }
    }
    if (plain) return QByteArrayView(buffer.data(), o - buffer.data());
  }
  thread_local QStringEncoder encoder(QStringEncoder::Utf8);
  char* end = encoder.appendToBuffer(buffer.data(), s);
  return QByteArrayView(buffer.data(), end - buffer.data());
}

int currencyTypeId() {
  return qMetaTypeId<Currency>();
}

// Whole number of a value, rounded half to even as the Windows conversions do.
bool toWhole(const QVariant& in, int64_t& out) {
  const int t = in.userType();
  if (t == currencyTypeId()) {
    const int64_t raw = in.value<Currency>().raw();
    int64_t q = raw / Currency::Scale;
    const int64_t r2 = (raw % Currency::Scale) * 2;
    if (r2 > Currency::Scale || (r2 == Currency::Scale && (q & 1))) ++q;
    if (r2 < -Currency::Scale || (r2 == -Currency::Scale && (q & 1))) --q;
    out = q;
    return true;
  }
  switch (t) {
    case QMetaType::Bool:
      out = in.toBool() ? -1 : 0;
      return true;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::LongLong:
    case QMetaType::Long:
      out = in.toLongLong();
      return true;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qulonglong u = in.toULongLong();
      if (u > qulonglong(std::numeric_limits<int64_t>::max())) return false;
      out = int64_t(u);
      return true;
    }
    default:
      break;
  }
  bool ok = false;
  double d = 0;
  if (t == QMetaType::QString) {
    const QString s = in.toString().trimmed();
    const qlonglong v = s.toLongLong(&ok);
    if (ok) {
      out = v;
      return true;
    }
    d = s.toDouble(&ok);
  } else {
    d = in.toDouble(&ok);
  }
  if (!ok || !std::isfinite(d) || std::fabs(d) >= 9.2e18) return false;
  out = int64_t(std::nearbyint(d));
  return true;
}

bool toReal(const QVariant& in, double& out) {
  if (in.userType() == currencyTypeId()) {
    out = in.value<Currency>().toDouble();
    return true;
  }
  if (in.userType() == QMetaType::Bool) {
    out = in.toBool() ? -1 : 0;
    return true;
  }
  bool ok = false;
  out = in.userType() == QMetaType::QString ? in.toString().trimmed().toDouble(&ok)
                                            : in.toDouble(&ok);
  return ok && std::isfinite(out);
}

bool toDateTime(const QVariant& in, QDateTime& out) {
  switch (in.userType()) {
    case QMetaType::QDateTime:
      out = dbvalue::wallClock(in.toDateTime());
      return out.isValid();
    case QMetaType::QDate:
      out = QDateTime(in.toDate(), QTime(0, 0));
      return out.isValid();
    case QMetaType::QString: {
      const QString s = in.toString().trimmed();
      for (const char* f :
           {"yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss",
            "yyyy-MM-dd HH:mm:ss", "dd.MM.yyyy HH:mm:ss", "d.M.yyyy H:mm:ss"}) {
        out = dbvalue::wallClock(QDateTime::fromString(s, QLatin1String(f)));
        if (out.isValid()) return true;
      }
      for (const char* f : {"yyyy-MM-dd", "dd.MM.yyyy", "d.M.yyyy"}) {
        const QDate d = QDate::fromString(s, QLatin1String(f));
        if (d.isValid()) {
          out = QDateTime(d, QTime(0, 0));
          return true;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace

RecordStore::Kind RecordStore::kindOf(int adoType) {
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      return Kind::Int32;
    case AdoType::BigInt:
      return Kind::Int64;
    case AdoType::Boolean:
      return Kind::Bool;
    case AdoType::Single:
      return Kind::Float;
    case AdoType::Double:
      return Kind::Double;
    case AdoType::Currency:
      return Kind::Currency;
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return Kind::DateTime;
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return Kind::Text;
    case AdoType::LongVarBinary:
      return Kind::Bytes;
    default:
      return Kind::Other;
  }
}

RecordStore::RecordStore(QVector<DbColumn> fields) : fields_(std::move(fields)) {
  cols_.resize(size_t(fields_.size()));
  for (int i = 0; i < fields_.size(); ++i) {
    cols_[size_t(i)].kind = fields_[i].wide ? Kind::Double : kindOf(fields_[i].adoType);
  }
  // QHash::insert replaces: walk backwards so the first of equal names stays.
  for (int i = int(fields_.size()) - 1; i >= 0; --i) byName_.insert(fields_[i].name.toUpper(), i);
}

int RecordStore::indexOf(const QString& name) const {
  return byName_.value(name.toUpper(), -1);
}

int64_t RecordStore::dateKey(const QDateTime& dt) {
  return dt.date().toJulianDay() * kMsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime RecordStore::fromDateKey(int64_t key) {
  int64_t day = key / kMsPerDay, ms = key % kMsPerDay;
  if (ms < 0) {
    ms += kMsPerDay;
    --day;
  }
  return dbvalue::wallClock(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

uint32_t RecordStore::addRow() {
  const uint32_t row = rows_++;
  ++generation_;
  deleted_.push_back(0);
  const uint64_t bit = uint64_t(1) << (row & 63);
  for (Column& c : cols_) {
    if ((row & 63) == 0) c.nulls.push_back(0);
    c.nulls[row >> 6] |= bit;
    if (!c.dense) continue;
    switch (c.kind) {
      case Kind::Int32:
      case Kind::Bool:
        c.i32.push_back(0);
        break;
      case Kind::Int64:
      case Kind::Currency:
      case Kind::DateTime:
        c.i64.push_back(0);
        break;
      case Kind::Float:
        c.f32.push_back(0);
        break;
      case Kind::Double:
        c.f64.push_back(0);
        break;
      case Kind::Text:
        c.text.push_back({});
        break;
      case Kind::Bytes:
        c.bytes.emplace_back();
        break;
      case Kind::Other:
        c.other.emplace_back();
        break;
    }
  }
  return row;
}

void RecordStore::makeDense(Column& c) {
  resizeTo(c, rows_);
  c.dense = true;
}

void RecordStore::resizeTo(Column& c, size_t n) {
  switch (c.kind) {
    case Kind::Int32:
    case Kind::Bool:
      c.i32.resize(n);
      break;
    case Kind::Int64:
    case Kind::Currency:
    case Kind::DateTime:
      c.i64.resize(n);
      break;
    case Kind::Float:
      c.f32.resize(n);
      break;
    case Kind::Double:
      c.f64.resize(n);
      break;
    case Kind::Text:
      c.text.resize(n);
      break;
    case Kind::Bytes:
      c.bytes.resize(n);
      break;
    case Kind::Other:
      c.other.resize(n);
      break;
  }
}

bool RecordStore::addFromDb(const DbCells& cells, QString& error) {
  const uint32_t row = rows_++;
  ++generation_;
  deleted_.push_back(0);
  const bool newWord = (row & 63) == 0;
  const uint64_t bit = uint64_t(1) << (row & 63);
  for (int col = 0; col < fieldCount(); ++col) {
    Column& c = cols_[size_t(col)];
    if (newWord) c.nulls.push_back(0);
    if (!cells.isNull(col) && pushCell(c, col, cells)) continue;
    c.nulls[row >> 6] |= bit;
    if (c.dense) resizeTo(c, rows_);
    if (!cells.isNull(col) && !setFromDb(row, col, cells.value(col), error)) {
      // The row stays, Null in the fields not read yet.
      for (int rest = col + 1; rest < fieldCount(); ++rest) {
        Column& r = cols_[size_t(rest)];
        if (newWord) r.nulls.push_back(0);
        r.nulls[row >> 6] |= bit;
        if (r.dense) resizeTo(r, rows_);
      }
      return false;
    }
  }
  return true;
}

// Appends the cell's value for the row being added, straight from the engine's form, where
// that gives what setFromDb() would make of value(); false (nothing appended) where not.
bool RecordStore::pushCell(Column& c, int col, const DbCells& cells) {
  // Before its first value, a column gets its place for every earlier row.
  const size_t row = rows_ - 1;
  int64_t whole = 0;
  double real = 0;
  switch (c.kind) {
    case Kind::Int32: {
      if (!cells.integer(col, &whole)) return false;
      const int32_t v = int32_t(whole);
      if (fields_[col].adoType == AdoType::SmallInt && (v < -32768 || v > 32767)) return false;
      if (!c.dense) resizeTo(c, row);
      c.i32.push_back(v);
      break;
    }
    case Kind::Bool:
      if (!cells.integer(col, &whole)) return false;
      if (!c.dense) resizeTo(c, row);
      c.i32.push_back(whole != 0);
      break;
    case Kind::Int64:
      if (!cells.integer(col, &whole)) return false;
      if (!c.dense) resizeTo(c, row);
      c.i64.push_back(whole);
      break;
    case Kind::Currency:
      if (!cells.currency(col, &whole)) return false;
      if (!c.dense) resizeTo(c, row);
      c.i64.push_back(whole);
      break;
    case Kind::DateTime: {
      QDate date;
      int msecs = 0;
      if (!cells.dateTime(col, &date, &msecs) || !date.isValid()) return false;
      if (!c.dense) resizeTo(c, row);
      c.i64.push_back(date.toJulianDay() * kMsPerDay + msecs);
      break;
    }
    case Kind::Float: {
      if (!cells.real(col, &real)) return false;
      const float v = float(real);
      if (!std::isfinite(v)) return false;
      if (!c.dense) resizeTo(c, row);
      c.f32.push_back(v);
      break;
    }
    case Kind::Double:
      if (!cells.real(col, &real)) return false;
      if (!c.dense) resizeTo(c, row);
      c.f64.push_back(real);
      break;
    case Kind::Text: {
      const char* data = nullptr;
      qsizetype size = 0;
      if (!cells.bytes(col, &data, &size)) return false;
      const size_t start = c.pool.size();
      if (start + size_t(size) >= std::numeric_limits<uint32_t>::max())
        throw std::length_error("recordset text column larger than 4 GB");
      if (!c.dense) resizeTo(c, row);
      c.pool.append(data, size_t(size));
      c.pool.push_back('\0');
      c.text.push_back({uint32_t(start), uint32_t(size)});
      break;
    }
    case Kind::Bytes: {
      const char* data = nullptr;
      qsizetype size = 0;
      if (!cells.bytes(col, &data, &size)) return false;
      if (!c.dense) resizeTo(c, row);
      c.bytes.emplace_back(data, size);
      break;
    }
    case Kind::Other:
      return false;
  }
  c.dense = true;
  return true;
}

void RecordStore::setNull(Column& c, uint32_t row, bool null) {
  const uint64_t bit = uint64_t(1) << (row & 63);
  if (null)
    c.nulls[row >> 6] |= bit;
  else
    c.nulls[row >> 6] &= ~bit;
}

QVariant RecordStore::value(uint32_t row, int col) const {
  if (isNull(row, col)) return QVariant();
  const Column& c = cols_[size_t(col)];
  switch (c.kind) {
    case Kind::Int32:
      return QVariant(c.i32[row]);
    case Kind::Bool:
      return QVariant(c.i32[row] != 0);
    case Kind::Int64:
      return QVariant(qlonglong(c.i64[row]));
    case Kind::Currency:
      return QVariant::fromValue(Currency::fromRaw(c.i64[row]));
    case Kind::DateTime:
      return QVariant(fromDateKey(c.i64[row]));
    case Kind::Float:
      return QVariant(c.f32[row]);
    case Kind::Double:
      return QVariant(c.f64[row]);
    case Kind::Text:
      return QVariant(textAt(row, col));
    case Kind::Bytes:
      return QVariant(c.bytes[row]);
    case Kind::Other:
      return c.other[row];
  }
  return QVariant();
}

void RecordStore::setValue(uint32_t row, int col, const QVariant& v) {
  Column& c = cols_[size_t(col)];
  const bool null = !v.isValid() || v.isNull();
  ++generation_;
  setNull(c, row, null);
  if (!c.dense) {
    if (null) return;
    makeDense(c);
  }
  switch (c.kind) {
    case Kind::Int32:
      c.i32[row] = null ? 0 : v.value<int>();
      break;
    case Kind::Bool:
      c.i32[row] = null ? 0 : v.toBool();
      break;
    case Kind::Int64:
      c.i64[row] = null ? 0 : v.value<qlonglong>();
      break;
    case Kind::Currency:
      c.i64[row] = null ? 0 : v.value<Currency>().raw();
      break;
    case Kind::DateTime:
      c.i64[row] = null ? 0 : dateKey(v.toDateTime());
      break;
    case Kind::Float:
      c.f32[row] = null ? 0 : v.value<float>();
      break;
    case Kind::Double:
      c.f64[row] = null ? 0 : v.value<double>();
      break;
    case Kind::Text:
      if (null)
        c.text[row] = {};
      else if (v.userType() == QMetaType::QString)
        setText(c, row, *static_cast<const QString*>(v.constData()));
      else
        setText(c, row, v.toString());
      break;
    case Kind::Bytes:
      c.bytes[row] = null ? QByteArray() : v.toByteArray();
      break;
    case Kind::Other:
      c.other[row] = null ? QVariant() : v;
      break;
  }
}

void RecordStore::setText(uint32_t row, int col, QStringView text) {
  Column& c = cols_[size_t(col)];
  ++generation_;
  setNull(c, row, false);
  if (!c.dense) makeDense(c);
  const QByteArrayView utf8 = utf8Of(text);
  setText(c, row, utf8.data(), size_t(utf8.size()));
}

void RecordStore::trimText(uint32_t row, int col) {
  Column& c = cols_[size_t(col)];
  if (isNull(row, col)) return;
  TextRef& ref = c.text[row];
  uint32_t n = ref.len;
  while (n > 0 && c.pool[ref.off + n - 1] == ' ') --n;
  if (n == ref.len) return;
  ++generation_;
  ref.len = n;
  c.pool[ref.off + n] = '\0';
}

bool RecordStore::setEdited(uint32_t row, int col, const QVariant& v, QString& error) {
  // A value of the field's own type goes straight in: the common case, kept cheap.
  const DbColumn& f = fields_[col];
  const int type = v.userType();
  Column& c = cols_[size_t(col)];
  if (type == QMetaType::QString && c.kind == Kind::Text && !v.isNull()) {
    const QString& text = *static_cast<const QString*>(v.constData());
    if (f.definedSize <= 0 || text.size() <= f.definedSize) {
      setText(row, col, text);
      return true;
    }
  } else if (!v.isNull()) {
    const void* data = v.constData();
    const auto put = [&](auto& column, auto value) {
      ++generation_;
      setNull(c, row, false);
      if (!c.dense) makeDense(c);
      column[row] = value;
      return true;
    };
    switch (c.kind) {
      case Kind::Int32:
        if (type == QMetaType::Int && f.adoType != AdoType::SmallInt)
          return put(c.i32, *static_cast<const int*>(data));
        break;
      case Kind::Double:
        if (type == QMetaType::Double && std::isfinite(*static_cast<const double*>(data)))
          return put(c.f64, *static_cast<const double*>(data));
        break;
      case Kind::Float:
        if (type == QMetaType::Float && std::isfinite(*static_cast<const float*>(data)))
          return put(c.f32, *static_cast<const float*>(data));
        break;
      case Kind::Currency:
        if (type == currencyTypeId()) return put(c.i64, static_cast<const Currency*>(data)->raw());
        break;
      case Kind::DateTime:
        if (type == QMetaType::QDateTime) {
          const QDateTime dt = dbvalue::wallClock(*static_cast<const QDateTime*>(data));
          if (!dt.isValid()) break;
          return put(c.i64, dateKey(dt));
        }
        break;
      default:
        break;
    }
  }
  QVariant out;
  if (!coerce(col, v, out, error)) return false;
  setValue(row, col, out);
  return true;
}

void RecordStore::setText(Column& c, uint32_t row, const QString& s) {
  const QByteArrayView utf8 = utf8Of(s);
  setText(c, row, utf8.data(), size_t(utf8.size()));
}

void RecordStore::setText(Column& c, uint32_t row, const char* data, size_t size) {
  TextRef& ref = c.text[row];
  // A text that fits where the old one was takes its place; updates would otherwise grow
  // the pool without bound. Every text ends in a zero byte, which writes bind without a copy.
  if (size <= ref.len && (size || ref.len)) {
    if (size) std::memcpy(c.pool.data() + ref.off, data, size);
    c.pool[ref.off + size] = '\0';
    ref.len = uint32_t(size);
    return;
  }
  const size_t start = c.pool.size();
  if (start + size >= std::numeric_limits<uint32_t>::max())
    throw std::length_error("recordset text column larger than 4 GB");
  c.pool.append(data, size);
  c.pool.push_back('\0');
  ref = {uint32_t(start), uint32_t(size)};
}

bool RecordStore::setFromDb(uint32_t row, int col, const QVariant& v, QString& error) {
  Column& c = cols_[size_t(col)];
  if (!v.isValid() || v.isNull()) {
    setValue(row, col, QVariant());
    return true;
  }
  const int t = v.userType();
  bool direct = true;
  if (!c.dense) makeDense(c);
  ++generation_;
  switch (c.kind) {
    case Kind::Text:
      if (t == QMetaType::QString)
        setText(c, row, v.toString());
      else
        direct = false;
      break;
    case Kind::Int32:
      if (t == QMetaType::Int && fields_[col].adoType != AdoType::SmallInt)
        c.i32[row] = v.toInt();
      else
        direct = false;
      break;
    case Kind::Int64:
      if (t == QMetaType::LongLong || t == QMetaType::Int)
        c.i64[row] = v.toLongLong();
      else
        direct = false;
      break;
    case Kind::Double:
      if (t == QMetaType::Double)
        c.f64[row] = v.toDouble();
      else
        direct = false;
      break;
    case Kind::Currency:
      if (t == currencyTypeId())
        c.i64[row] = v.value<Currency>().raw();
      else
        direct = false;
      break;
    case Kind::DateTime:
      if (t == QMetaType::QDateTime && v.toDateTime().date().isValid())
        c.i64[row] = dateKey(v.toDateTime());
      else
        direct = false;
      break;
    default:
      direct = false;
      break;
  }
  if (direct) {
    setNull(c, row, false);
    return true;
  }
  QVariant out;
  if (!coerce(col, v, out, error, false)) return false;
  setValue(row, col, out);
  return true;
}

bool RecordStore::sameAsDb(uint32_t row, int col, const QVariant& dbValue) const {
  QVariant db;
  QString error;
  if (!coerce(col, dbValue, db, error, false)) return false;
  const QVariant mine = value(row, col);
  if (mine.isValid() != db.isValid()) return false;
  if (!db.isValid()) return true;
  if (cols_[size_t(col)].kind == Kind::Text)
    return rs_compare::rtrimmed(mine.toString()) == rs_compare::rtrimmed(db.toString());
  if (cols_[size_t(col)].kind == Kind::Currency)
    return mine.value<Currency>() == db.value<Currency>();
  return mine == db;
}

int64_t RecordStore::intAt(uint32_t row, int col) const {
  const Column& c = cols_[size_t(col)];
  return (c.kind == Kind::Int32 || c.kind == Kind::Bool) ? c.i32[row] : c.i64[row];
}

double RecordStore::doubleAt(uint32_t row, int col) const {
  const Column& c = cols_[size_t(col)];
  return c.kind == Kind::Float ? double(c.f32[row]) : c.f64[row];
}

QString RecordStore::textAt(uint32_t row, int col) const {
  const Column& c = cols_[size_t(col)];
  const TextRef r = c.text[row];
  return QString::fromUtf8(c.pool.data() + r.off, qsizetype(r.len));
}

bool RecordStore::textIsEmpty(uint32_t row, int col) const {
  const Column& c = cols_[size_t(col)];
  return !c.dense || c.text[row].len == 0;
}

bool RecordStore::paramAt(uint32_t row, int col, DbParam& p, char* dateText) const {
  p = DbParam();
  if (isNull(row, col)) return true;
  const Column& c = cols_[size_t(col)];
  switch (c.kind) {
    case Kind::Int32:
    case Kind::Bool:
      p.kind = DbParam::Integer;
      p.whole = c.kind == Kind::Bool ? c.i32[row] != 0 : c.i32[row];
      return true;
    case Kind::Int64:
      p.kind = DbParam::Integer;
      p.whole = c.i64[row];
      return true;
    case Kind::Currency:
      p.kind = DbParam::Currency;
      p.whole = c.i64[row];
      return true;
    case Kind::DateTime: {
      int64_t day = c.i64[row] / kMsPerDay, ms = c.i64[row] % kMsPerDay;
      if (ms < 0) {
        ms += kMsPerDay;
        --day;
      }
      const int n = dbvalue::dateTimeText(QDate::fromJulianDay(day), int(ms), dateText);
      if (!n) return false;
      dateText[n] = '\0';
      p.kind = DbParam::DateTime;
      p.data = dateText;
      p.size = n;
      p.terminated = true;
      return true;
    }
    case Kind::Float:
      p.kind = DbParam::Real;
      p.real = c.f32[row];
      return true;
    case Kind::Double:
      p.kind = DbParam::Real;
      p.real = c.f64[row];
      return true;
    case Kind::Text: {
      const QByteArrayView t = utf8At(row, col);
      qsizetype n = t.size();
      while (n > 0 && t[n - 1] == ' ') --n;
      p.kind = DbParam::Text;
      p.data = t.data();
      p.size = n;
      p.terminated = n == t.size();
      return true;
    }
    case Kind::Bytes:
      p.kind = DbParam::Blob;
      p.data = c.bytes[row].constData();
      p.size = c.bytes[row].size();
      return true;
    case Kind::Other:
      return false;
  }
  return false;
}

bool RecordStore::coerce(int col, const QVariant& in, QVariant& out, QString& error,
                         bool checkSize) const {
  const DbColumn& f = fields_[col];
  if (!in.isValid() || in.isNull() ||
      (in.userType() == QMetaType::QDateTime && !dbvalue::wallClock(in.toDateTime()).isValid())) {
    out = QVariant();
    return true;
  }
  const auto mismatch = [&] {
    error =
        QStringLiteral("Vrijednost \"%1\" ne odgovara tipu polja %2.").arg(in.toString(), f.name);
    return false;
  };
  // A value of the field's own type needs no conversion (the common case of a form or a
  // copy setting a field).
  const int type = in.userType();
  switch (cols_[size_t(col)].kind) {
    case Kind::Int32:
      if (type == QMetaType::Int && f.adoType != AdoType::SmallInt) {
        out = in;
        return true;
      }
      break;
    case Kind::Int64:
      if (type == QMetaType::LongLong) {
        out = in;
        return true;
      }
      break;
    case Kind::Double:
      if (type == QMetaType::Double && std::isfinite(*static_cast<const double*>(in.constData()))) {
        out = in;
        return true;
      }
      break;
    case Kind::Float:
      if (type == QMetaType::Float && std::isfinite(*static_cast<const float*>(in.constData()))) {
        out = in;
        return true;
      }
      break;
    case Kind::Currency:
      if (type == currencyTypeId()) {
        out = in;
        return true;
      }
      break;
    default:
      break;
  }
  switch (cols_[size_t(col)].kind) {
    case Kind::Int32:
    case Kind::Int64: {
      int64_t v = 0;
      if (!toWhole(in, v)) return mismatch();
      const int64_t lo = f.adoType == AdoType::SmallInt  ? -32768
                         : f.adoType == AdoType::Integer ? INT32_MIN
                                                         : INT64_MIN;
      const int64_t hi = f.adoType == AdoType::SmallInt  ? 32767
                         : f.adoType == AdoType::Integer ? INT32_MAX
                                                         : INT64_MAX;
      if (v < lo || v > hi) {
        error = QStringLiteral("Vrijednost %1 je izvan raspona polja %2.").arg(v).arg(f.name);
        return false;
      }
      out = cols_[size_t(col)].kind == Kind::Int32 ? QVariant(int(v)) : QVariant(qlonglong(v));
      return true;
    }
    case Kind::Bool: {
      if (in.userType() == QMetaType::QString) {
        const QString s = in.toString().trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
          out = true;
          return true;
        }
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
          out = false;
          return true;
        }
      }
      double d = 0;
      if (!toReal(in, d)) return mismatch();
      out = QVariant(d != 0);
      return true;
    }
    case Kind::Float:
    case Kind::Double: {
      double d = 0;
      if (!toReal(in, d)) return mismatch();
      if (cols_[size_t(col)].kind == Kind::Float) {
        if (std::fabs(d) > double(std::numeric_limits<float>::max())) return mismatch();
        out = QVariant(float(d));
      } else {
        out = QVariant(d);
      }
      return true;
    }
    case Kind::Currency: {
      const int t = in.userType();
      try {
        if (t == currencyTypeId())
          out = in;
        else if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short ||
                 t == QMetaType::UInt || t == QMetaType::Bool)
          out = QVariant::fromValue(
              Currency::fromInt(t == QMetaType::Bool ? (in.toBool() ? -1 : 0) : in.toLongLong()));
        else {
          double d = 0;
          if (!toReal(in, d)) return mismatch();
          out = QVariant::fromValue(Currency::fromDouble(d));
        }
      } catch (const std::overflow_error&) {
        error =
            QStringLiteral("Vrijednost %1 je izvan raspona polja %2.").arg(in.toString(), f.name);
        return false;
      }
      return true;
    }
    case Kind::DateTime: {
      QDateTime dt;
      if (!toDateTime(in, dt)) return mismatch();
      out = QVariant(dt);
      return true;
    }
    case Kind::Text: {
      if (in.userType() == QMetaType::QString) {
        const qsizetype size = static_cast<const QString*>(in.constData())->size();
        if (!checkSize || f.definedSize <= 0 || size <= f.definedSize) {
          out = in;
          return true;
        }
      }
      QString s;
      if (in.userType() == currencyTypeId())
        s = in.value<Currency>().toPlainString();
      else if (in.userType() == QMetaType::QByteArray)
        s = QString::fromUtf8(in.toByteArray());
      else if (in.canConvert<QString>())
        s = in.toString();
      else
        return mismatch();
      if (checkSize && f.definedSize > 0 && s.size() > f.definedSize) {
        error = QStringLiteral("Tekst \"%1\" je dulji od %2 znakova, koliko prima polje %3.")
                    .arg(s.left(40))
                    .arg(f.definedSize)
                    .arg(f.name);
        return false;
      }
      out = QVariant(s);
      return true;
    }
    case Kind::Bytes:
      if (in.userType() == QMetaType::QString)
        out = QVariant(in.toString().toUtf8());
      else if (in.canConvert<QByteArray>())
        out = QVariant(in.toByteArray());
      else
        return mismatch();
      if (checkSize && f.definedSize > 0 && out.toByteArray().size() > f.definedSize) {
        error = QStringLiteral("Podatak je dulji od %1 bajtova, koliko prima polje %2.")
                    .arg(f.definedSize)
                    .arg(f.name);
        return false;
      }
      return true;
    case Kind::Other:
      out = in;
      return true;
  }
  return mismatch();
}
