#include "company/dbvalue.h"
#include <QDate>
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
  const QTime t = dt.time();
  return dt.toString(t.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                              : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime dateTimeFromText(const QString& s) {
  auto digits = [&](int from, int n, int* v) {
    if (s.size() < from + n) return false;
    int r = 0;
    for (int i = from; i < from + n; ++i) {
      const QChar c = s.at(i);
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
      r = r * 10 + (c.unicode() - '0');
    }
    *v = r;
    return true;
  };
  auto at = [&](int i) { return i < s.size() ? s.at(i) : QChar(); };
  int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
  if (!digits(0, 4, &y) || at(4) != QLatin1Char('-') || !digits(5, 2, &mo) ||
      at(7) != QLatin1Char('-') || !digits(8, 2, &d))
    return {};
  if (s.size() > 10) {
    const QChar sep = s.at(10);
    if ((sep != QLatin1Char(' ') && sep != QLatin1Char('T')) || !digits(11, 2, &h) ||
        at(13) != QLatin1Char(':') || !digits(14, 2, &mi) || at(16) != QLatin1Char(':') ||
        !digits(17, 2, &se))
      return {};
    if (s.size() > 19) {
      if (s.at(19) != QLatin1Char('.') || s.size() < 21 || s.size() > 26) return {};
      int frac = 0;
      if (!digits(20, int(s.size()) - 20, &frac)) return {};
      for (qsizetype n = s.size() - 20; n < 3; ++n) frac *= 10;
      for (qsizetype n = s.size() - 20; n > 3; --n) frac /= 10;
      ms = frac;
    }
  }
  const QDate date(y, mo, d);
  const QTime time(h, mi, se, ms);
  if (!date.isValid() || !time.isValid()) return {};
  return wallClock(date, time);
}

bool isCurrency(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<Currency>();
}

bool currencyFromText(const QString& text, Currency* out) {
  const QString s = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
    negative = s.at(i) == QLatin1Char('-');
    ++i;
  }
  __int128 raw = 0;
  int decimals = -1;  // -1: before the point
  bool any = false;
  int roundDigit = -1;
  bool stickyRest = false;
  for (; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c == QLatin1Char('.') && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    any = true;
    const int digit = c.unicode() - '0';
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

ParamKind paramKind(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return ParamKind::Null;
  if (isCurrency(v)) return ParamKind::Currency;
  switch (v.metaType().id()) {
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
      return wallClock(v.toDateTime()).isValid() ? ParamKind::DateTime : ParamKind::Null;
    default:
      return ParamKind::Text;
  }
}

QString paramText(const QVariant& v) {
  switch (v.metaType().id()) {
    case QMetaType::QDate:
      return dateTimeText(v.toDate().startOfDay());
    case QMetaType::QDateTime:
      return dateTimeText(wallClock(v.toDateTime()));
    case QMetaType::QTime:
      return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default:
      return rightTrimmed(v.toString());
  }
}

bool startsWithKeyword(const QString& sql, const char* keyword) {
  qsizetype i = 0;
  while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('('))) ++i;
  const QLatin1String k(keyword);
  if (sql.size() - i < k.size() || sql.mid(i, k.size()).compare(k, Qt::CaseInsensitive) != 0)
    return false;
  const qsizetype end = i + k.size();
  return end == sql.size() || !(sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_'));
}

}  // namespace dbvalue
