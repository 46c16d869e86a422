#include "company/dbvalue.h"
#include <QDate>
#include <QStringEncoder>
#include <QTime>
#include <limits>

namespace dbvalue {

QString rightTrimmed(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return n == s.size() ? s : s.left(n);
}

bool isIdentifier(const QString& s) {
  if (s.isEmpty() || s.size() > 63) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                        (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

int textSize(int definedSize) {
  return definedSize > 0 ? definedSize : 255;
}

QDateTime wallClock(const QDate& date, const QTime& time) {
  QDateTime dt(date, time);
  if (!dt.isValid() && date.isValid() && time.isValid()) dt = QDateTime(date, time, Qt::UTC);
  return dt;
}

QDateTime wallClock(const QDateTime& dt) {
  return dt.isValid() || dt.timeSpec() != Qt::LocalTime ? dt : wallClock(dt.date(), dt.time());
}

QString dateTimeText(const QDateTime& dt) {
  // Written by hand: QDateTime::toString parses its format on every call, and every date
  // parameter of every write comes through here.
  char buf[24];
  const QTime t = dt.time();
  if (const int n = t.isValid() ? dateTimeText(dt.date(), t.msecsSinceStartOfDay(), buf) : 0)
    return QString::fromLatin1(buf, n);
  return dt.toString(t.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                              : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

// A character of UTF-16 or byte text, as a number (bytes above 127 stay above it).
char16_t unit(const QString& s, qsizetype i) {
  return s[i].unicode();
}
char16_t unit(QByteArrayView s, qsizetype i) {
  return static_cast<unsigned char>(s[i]);
}

// The stored date format, from text of either width: see dateTimeFromText.
template <class Text>
bool parseDateTime(const Text& s, QDate* date, QTime* time) {
  const qsizetype size = s.size();
  auto at = [&](qsizetype i) { return i < size ? unit(s, i) : char16_t(0); };
  auto digits = [&](qsizetype from, qsizetype n, int* v) {
    if (size < from + n) return false;
    int r = 0;
    for (qsizetype i = from; i < from + n; ++i) {
      const char16_t c = unit(s, i);
      if (c < u'0' || c > u'9') return false;
      r = r * 10 + (c - u'0');
    }
    *v = r;
    return true;
  };
  int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
  if (!digits(0, 4, &y) || at(4) != u'-' || !digits(5, 2, &mo) || at(7) != u'-' ||
      !digits(8, 2, &d))
    return false;
  if (size > 10) {
    const char16_t sep = at(10);
    if ((sep != u' ' && sep != u'T') || !digits(11, 2, &h) || at(13) != u':' ||
        !digits(14, 2, &mi) || at(16) != u':' || !digits(17, 2, &se))
      return false;
    if (size > 19) {
      if (at(19) != u'.' || size < 21 || size > 26) return false;
      int frac = 0;
      if (!digits(20, size - 20, &frac)) return false;
      for (qsizetype n = size - 20; n < 3; ++n) frac *= 10;
      for (qsizetype n = size - 20; n > 3; --n) frac /= 10;
      ms = frac;
    }
  }
  *date = QDate(y, mo, d);
  *time = QTime(h, mi, se, ms);
  return date->isValid() && time->isValid();
}

// Exact decimal text to ten-thousandths: see currencyFromText.
template <class Text>
bool parseCurrency(const Text& s, Currency* out) {
  qsizetype i = 0, end = s.size();
  auto space = [&](qsizetype k) {
    const char16_t c = unit(s, k);
    return c == u' ' || (c >= u'\t' && c <= u'\r');
  };
  while (i < end && space(i)) ++i;
  while (end > i && space(end - 1)) --end;
  bool negative = false;
  if (i < end && (unit(s, i) == u'-' || unit(s, i) == u'+')) {
    negative = unit(s, i) == u'-';
    ++i;
  }
  __int128 raw = 0;
  int decimals = -1;  // -1: before the point
  bool any = false;
  int roundDigit = -1;
  bool stickyRest = false;
  for (; i < end; ++i) {
    const char16_t c = unit(s, i);
    if (c == u'.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < u'0' || c > u'9') return false;
    any = true;
    const int digit = c - u'0';
    if (decimals >= 4) {
      if (roundDigit < 0)
        roundDigit = digit;
      else if (digit)
        stickyRest = true;
      continue;
    }
    raw = raw * 10 + digit;
    if (decimals >= 0) ++decimals;
    if (raw > (__int128(1) << 100)) return false;
  }
  if (!any) return false;
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) raw *= 10;
  if (roundDigit > 5 || (roundDigit == 5 && (stickyRest || (raw & 1)))) raw += 1;
  if (negative) raw = -raw;
  if (raw > std::numeric_limits<int64_t>::max() || raw < std::numeric_limits<int64_t>::min())
    return false;
  *out = Currency::fromRaw(int64_t(raw));
  return true;
}

}  // namespace

QDateTime dateTimeFromText(const QString& s) {
  QDate date;
  QTime time;
  if (!parseDateTime(s, &date, &time)) return {};
  return wallClock(date, time);
}

bool dateTimeFromText(QByteArrayView s, QDate* date, QTime* time) {
  return parseDateTime(s, date, time);
}

bool isCurrency(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<Currency>();
}

bool currencyFromText(const QString& text, Currency* out) {
  return parseCurrency(text.trimmed(), out);
}

bool currencyFromText(QByteArrayView text, Currency* out) {
  return parseCurrency(text, out);
}

ParamKind paramKind(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return ParamKind::Null;
  const QMetaType type = v.metaType();
  if (type == QMetaType::fromType<Currency>()) return ParamKind::Currency;
  switch (type.id()) {
    case QMetaType::QString:
      return ParamKind::Text;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return ParamKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
      return ParamKind::Real;
    case QMetaType::QByteArray:
      return ParamKind::Blob;
    case QMetaType::QDate:
      return v.toDate().isValid() ? ParamKind::DateTime : ParamKind::Null;
    case QMetaType::QDateTime:
      return wallClock(*static_cast<const QDateTime*>(v.constData())).isValid()
                 ? ParamKind::DateTime
                 : ParamKind::Null;
    default:
      return ParamKind::Text;
  }
}

qint64 paramInteger(const QVariant& v) {
  switch (v.userType()) {
    case QMetaType::Int:
      return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong:
      return *static_cast<const qlonglong*>(v.constData());
    default:
      return v.toLongLong();
  }
}

double paramReal(const QVariant& v) {
  switch (v.userType()) {
    case QMetaType::Double:
      return *static_cast<const double*>(v.constData());
    case QMetaType::Float:
      return *static_cast<const float*>(v.constData());
    default:
      return v.toDouble();
  }
}

QString paramText(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::QDate:
      return dateTimeText(v.toDate().startOfDay());
    case QMetaType::QDateTime:
      return dateTimeText(wallClock(*static_cast<const QDateTime*>(v.constData())));
    case QMetaType::QTime:
      return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
      return rightTrimmed(v.toString());
  }
}

void paramUtf8(const QVariant& v, QByteArray& out) {
  if (v.metaType().id() != QMetaType::QString) {
    out = paramText(v).toUtf8();
    return;
  }
  QStringView s = *static_cast<const QString*>(v.constData());
  while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
  thread_local QStringEncoder encoder(QStringEncoder::Utf8);
  out.resize(encoder.requiredSpace(s.size()));
  char* end = encoder.appendToBuffer(out.data(), s);
  out.truncate(end - out.constData());
}

QVariant paramValue(const DbParam& p) {
  switch (p.kind) {
    case DbParam::Null:
      return {};
    case DbParam::Integer:
      return qlonglong(p.whole);
    case DbParam::Real:
      return p.real;
    case DbParam::Currency:
      return QVariant::fromValue(Currency::fromRaw(p.whole));
    case DbParam::Text:
      return QString::fromUtf8(p.data, p.size);
    case DbParam::DateTime: {
      QDate date;
      QTime time;
      if (!dateTimeFromText(QByteArrayView(p.data, p.size), &date, &time)) return {};
      return wallClock(date, time);
    }
    case DbParam::Blob:
      return QByteArray(p.data, p.size);
  }
  return {};
}

int dateTimeText(const QDate& date, int msecs, char* out) {
  int y = 0, mo = 0, d = 0;
  date.getDate(&y, &mo, &d);
  if (y < 1 || y > 9999 || msecs < 0 || msecs >= 86400000) return 0;
  auto put = [&](int at, int v, int digits) {
    for (int i = digits - 1; i >= 0; --i, v /= 10) out[at + i] = char('0' + v % 10);
  };
  const int ms = msecs % 1000, s = msecs / 1000;
  put(0, y, 4);
  out[4] = '-';
  put(5, mo, 2);
  out[7] = '-';
  put(8, d, 2);
  out[10] = ' ';
  put(11, s / 3600, 2);
  out[13] = ':';
  put(14, s / 60 % 60, 2);
  out[16] = ':';
  put(17, s % 60, 2);
  if (!ms) return 19;
  out[19] = '.';
  put(20, ms, 3);
  return 23;
}

bool startsWithKeyword(const QString& sql, const char* keyword) {
  qsizetype i = 0;
  while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('('))) ++i;
  const QLatin1String k(keyword);
  if (sql.size() - i < k.size() ||
      QStringView(sql).mid(i, k.size()).compare(k, Qt::CaseInsensitive) != 0)
    return false;
  const qsizetype end = i + k.size();
  return end == sql.size() || !(sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_'));
}

}  // namespace dbvalue
