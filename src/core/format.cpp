#include "core/format.h"
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>
#include "core/format_p.h"

namespace sy_format {
namespace {

struct Seps {
  QChar dec;
  QChar grp;
};
const Seps kCroatian{QLatin1Char(','), QLatin1Char('.')};
const Seps kPoint{QLatin1Char('.'), QLatin1Char(',')};

// A non-negative decimal as digit texts: whole part without leading zeros, decimals
// without trailing zeros (0 is two empty texts).
struct Digits {
  std::string i, f;
};

void normalize(Digits& d) {
  const size_t k = d.i.find_first_not_of('0');
  d.i.erase(0, k == std::string::npos ? d.i.size() : k);
  const size_t e = d.f.find_last_not_of('0');
  d.f.erase(e == std::string::npos ? 0 : e + 1);
}

// Multiplies by 10^n (n may be negative): the point moves, no digit is lost.
void shift(Digits& d, int n) {
  if (n > 0) {
    std::string f = d.f;
    if (f.size() < size_t(n)) f.resize(n, '0');
    d.i += f.substr(0, n);
    d.f = f.substr(n);
  } else if (n < 0) {
    const size_t k = size_t(-n);
    std::string i = d.i;
    if (i.size() < k) i.insert(0, k - i.size(), '0');
    d.f = i.substr(i.size() - k) + d.f;
    d.i = i.substr(0, i.size() - k);
  }
  normalize(d);
}

// Rounds to n decimals, a half away from zero (the Windows Format rule).
void roundHalfUp(Digits& d, size_t n) {
  if (d.f.size() <= n) return;
  const bool up = d.f[n] >= '5';
  d.f.resize(n);
  if (up) {
    std::string s = d.i + d.f;
    size_t k = s.size();
    while (k > 0 && s[k - 1] == '9') s[--k] = '0';
    if (k == 0)
      s.insert(0, 1, '1');
    else
      ++s[k - 1];
    d.i = s.substr(0, s.size() - n);
    d.f = s.substr(s.size() - n);
  }
  normalize(d);
}

// What the formatter knows of a value.
struct Num {
  bool null = false;
  bool neg = false;
  bool zero = false;  // the value itself is 0, before any rounding
  Digits mag;         // the absolute value
  int sig = 0;        // significant digits of a double or float; 0 when exact
  int exp10 = 0;      // its decimal exponent
};

Num numOfDouble(double v, int sig) {
  Num n;
  n.sig = sig;
  n.neg = v < 0;
  n.zero = v == 0;
  if (n.zero) return n;
  char buf[64];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
  const std::string s(buf, r.ptr);
  const size_t e = s.find('e');
  std::string mant;
  for (size_t k = 0; k < e; ++k)
    if (s[k] >= '0' && s[k] <= '9') mant += s[k];
  n.exp10 = std::stoi(s.substr(e + 1));
  const int point = n.exp10 + 1;
  if (point <= 0) {
    n.mag.f = std::string(size_t(-point), '0') + mant;
  } else if (size_t(point) >= mant.size()) {
    n.mag.i = mant + std::string(size_t(point) - mant.size(), '0');
  } else {
    n.mag.i = mant.substr(0, size_t(point));
    n.mag.f = mant.substr(size_t(point));
  }
  normalize(n.mag);
  return n;
}

Num numOfWhole(bool neg, unsigned __int128 a, int decimals) {
  Num n;
  n.neg = neg;
  n.zero = a == 0;
  std::string s;
  for (; a; a /= 10) s.insert(s.begin(), char('0' + int(a % 10)));
  if (s.size() < size_t(decimals)) s.insert(0, size_t(decimals) - s.size(), '0');
  n.mag.i = s.substr(0, s.size() - size_t(decimals));
  n.mag.f = s.substr(s.size() - size_t(decimals));
  normalize(n.mag);
  return n;
}

Num numOfCurrency(Currency c) {
  const bool neg = c.raw() < 0;
  return numOfWhole(neg, neg ? (unsigned __int128)(-(__int128)c.raw()) : (unsigned __int128)c.raw(),
                    4);
}

Num numOfInt(int64_t v) {
  const bool neg = v < 0;
  return numOfWhole(neg, neg ? (unsigned __int128)(-(__int128)v) : (unsigned __int128)v, 0);
}

// The general number: every significant digit, no groups; a double of 15 digits or more
// (a float of 7) or below 0.0001 in the exponent form "1,5E+20".
QString generalText(const Num& n, const Seps& s) {
  if (n.zero) return QStringLiteral("0");
  QString out = n.neg ? QStringLiteral("-") : QString();
  if (n.sig && (n.exp10 >= n.sig || n.exp10 < -4)) {
    std::string m = n.mag.i + n.mag.f;
    m.erase(0, m.find_first_not_of('0'));
    m.erase(m.find_last_not_of('0') + 1);
    out += QLatin1Char(m[0]);
    if (m.size() > 1) out += s.dec + QString::fromLatin1(m.substr(1));
    out += n.exp10 < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QString::number(std::abs(n.exp10)).rightJustified(2, QLatin1Char('0'));
    return out;
  }
  out += n.mag.i.empty() ? QStringLiteral("0") : QString::fromLatin1(n.mag.i);
  if (!n.mag.f.empty()) out += s.dec + QString::fromLatin1(n.mag.f);
  return out;
}

enum class T { Zero, Hash, Point, Comma, Percent, Lit };
struct Tok {
  T k;
  QString text;
};

std::vector<Tok> tokenizeNumber(const QString& sec) {
  std::vector<Tok> t;
  bool point = false;
  for (int i = 0; i < sec.size(); ++i) {
    const QChar c = sec[i];
    if (c == QLatin1Char('"')) {
      const int end = sec.indexOf(QLatin1Char('"'), i + 1);
      t.push_back({T::Lit, sec.mid(i + 1, (end < 0 ? sec.size() : end) - i - 1)});
      i = end < 0 ? sec.size() : end;
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < sec.size()) t.push_back({T::Lit, sec.mid(++i, 1)});
    } else if (c == QLatin1Char('0')) {
      t.push_back({T::Zero, {}});
    } else if (c == QLatin1Char('#')) {
      t.push_back({T::Hash, {}});
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
      t.push_back({T::Point, {}});
    } else if (c == QLatin1Char(',')) {
      t.push_back({T::Comma, {}});
    } else if (c == QLatin1Char('%')) {
      t.push_back({T::Percent, {}});
    } else {
      t.push_back({T::Lit, QString(c)});
    }
  }
  return t;
}

QString literalsOnly(const std::vector<Tok>& toks) {
  QString out;
  for (const Tok& t : toks) {
    if (t.k == T::Lit)
      out += t.text;
    else if (t.k == T::Percent)
      out += QLatin1Char('%');
  }
  return out;
}

QString renderSection(const QString& sec, Digits mag, bool minus, const Seps& s) {
  const std::vector<Tok> toks = tokenizeNumber(sec);
  size_t pointIdx = toks.size();
  std::vector<size_t> intPh;
  std::vector<T> fracPh;
  int percents = 0;
  for (size_t k = 0; k < toks.size(); ++k) {
    const T kind = toks[k].k;
    if (kind == T::Point) pointIdx = k;
    if (kind == T::Percent) ++percents;
    if (kind == T::Zero || kind == T::Hash) {
      if (k < pointIdx)
        intPh.push_back(k);
      else
        fracPh.push_back(kind);
    }
  }
  const QString sign = minus ? QStringLiteral("-") : QString();
  if (intPh.empty() && fracPh.empty() && pointIdx == toks.size()) return sign + literalsOnly(toks);

  // "," between placeholders groups thousands; right after the last one it divides by 1000.
  bool grouping = false;
  int scale = 0;
  if (!intPh.empty()) {
    for (size_t k = intPh.front(); k < intPh.back(); ++k)
      grouping = grouping || toks[k].k == T::Comma;
    for (size_t k = intPh.back() + 1; k < pointIdx && toks[k].k == T::Comma; ++k) ++scale;
  }
  shift(mag, 2 * percents - 3 * scale);
  roundHalfUp(mag, fracPh.size());

  size_t minFrac = 0;
  for (size_t j = 0; j < fracPh.size(); ++j)
    if (fracPh[j] == T::Zero) minFrac = j + 1;
  const size_t usedFrac = std::max(minFrac, mag.f.size());
  std::string fd = mag.f;
  fd.resize(fracPh.size(), '0');

  const size_t P = intPh.size();
  size_t firstZero = P;
  for (size_t p = 0; p < P; ++p)
    if (toks[intPh[p]].k == T::Zero) {
      firstZero = p;
      break;
    }
  std::string digits = mag.i;
  if (digits.size() < P - firstZero) digits.insert(0, P - firstZero - digits.size(), '0');
  const long len = long(digits.size());

  QString out = sign;
  auto emitDigits = [&](long from, long to) {
    for (long k = std::max(0L, from); k < to; ++k) {
      out += QLatin1Char(digits[size_t(k)]);
      const long fromRight = len - 1 - k;
      if (grouping && fromRight > 0 && fromRight % 3 == 0) out += s.grp;
    }
  };
  size_t ph = 0, fj = 0;
  for (size_t k = 0; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    if (t.k == T::Lit) {
      out += t.text;
    } else if (t.k == T::Percent) {
      out += QLatin1Char('%');
    } else if (t.k == T::Point) {
      if (P == 0) emitDigits(0, len);
      out += s.dec;
    } else if ((t.k == T::Zero || t.k == T::Hash) && k < pointIdx) {
      // The leftmost placeholder takes every digit that the others leave.
      const long end = len - long(P) + long(ph) + 1;
      emitDigits(ph == 0 ? 0 : end - 1, end);
      ++ph;
    } else if (t.k == T::Zero || t.k == T::Hash) {
      if (fj < usedFrac) out += QLatin1Char(fd[fj]);
      ++fj;
    }
  }
  return out;
}

QString formatNum(const Num& n, const QString& fmt, const Seps& s) {
  const QString named = detail::namedNumberFormat(fmt);
  if (named == QLatin1StringView("General")) return n.null ? QString() : generalText(n, s);
  const QStringList secs = detail::splitSections(named.isEmpty() ? fmt : named);
  if (n.null) return secs.size() >= 4 ? literalsOnly(tokenizeNumber(secs[3])) : QString();
  if (n.zero && secs.size() >= 3 && !secs[2].isEmpty())
    return renderSection(secs[2], n.mag, false, s);
  if (n.neg && secs.size() >= 2 && !secs[1].isEmpty())
    return renderSection(secs[1], n.mag, false, s);
  if (secs[0].isEmpty()) return generalText(n, s);
  return renderSection(secs[0], n.mag, n.neg, s);
}

QString nonFinite(double v) {
  return std::isnan(v) ? QStringLiteral("NaN")
         : v < 0       ? QStringLiteral("-Inf")
                       : QStringLiteral("Inf");
}

QString formatDouble(double v, int sig, const QString& fmt, const Seps& s) {
  if (!std::isfinite(v)) return nonFinite(v);
  if (detail::isDateFormat(fmt)) return detail::formatDateTime(FromDateSerial(v), fmt);
  return formatNum(numOfDouble(v, sig), fmt, s);
}

QString formatCurrency(Currency v, const QString& fmt, const Seps& s) {
  if (detail::isDateFormat(fmt)) return detail::formatDateTime(FromDateSerial(v.toDouble()), fmt);
  return formatNum(numOfCurrency(v), fmt, s);
}

// Splits a number typed with Croatian separators into sign, whole digits and decimals.
bool splitTyped(const QString& text, bool& neg, QString& whole, QString& frac) {
  QString t = text.trimmed();
  neg = false;
  if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
    neg = t[0] == QLatin1Char('-');
    t.remove(0, 1);
  }
  auto allDigits = [](const QString& x) {
    for (QChar c : x)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
  };
  // Groups of a thousands-separated whole part: 1 to 3 digits, then groups of exactly 3.
  auto grouped = [&](const QStringList& g) {
    if (g[0].isEmpty() || g[0].size() > 3 || !allDigits(g[0])) return false;
    for (int k = 1; k < g.size(); ++k)
      if (g[k].size() != 3 || !allDigits(g[k])) return false;
    return true;
  };
  const int comma = t.indexOf(QLatin1Char(','));
  if (comma >= 0) {
    if (t.indexOf(QLatin1Char(','), comma + 1) >= 0) return false;
    const QString w = t.left(comma);
    frac = t.mid(comma + 1);
    if (!allDigits(frac)) return false;
    const QStringList g = w.split(QLatin1Char('.'));
    if (g.size() > 1 && !grouped(g)) return false;
    whole = g.join(QString());
    if (!allDigits(whole)) return false;
  } else {
    const QStringList g = t.split(QLatin1Char('.'));
    // A single point is a thousands separator only where it can be one: "1.234", not
    // "12.5" or "0.500".
    const bool thousands = g.size() > 1 && grouped(g) && !g[0].startsWith(QLatin1Char('0'));
    if (thousands) {
      whole = g.join(QString());
      frac.clear();
    } else if (g.size() <= 2) {
      whole = g[0];
      frac = g.size() == 2 ? g[1] : QString();
      if (!allDigits(whole) || !allDigits(frac)) return false;
    } else {
      return false;
    }
  }
  return !(whole.isEmpty() && frac.isEmpty());
}

}  // namespace

namespace detail {
QString namedNumberFormat(const QString& fmt) {
  const QString f = fmt.trimmed().toLower();
  if (f == QLatin1StringView("general number")) return QStringLiteral("General");
  if (f == QLatin1StringView("fixed")) return QStringLiteral("0.00");
  if (f == QLatin1StringView("standard")) return QStringLiteral("#,##0.00");
  if (f == QLatin1StringView("percent")) return QStringLiteral("0.00%");
  return QString();
}
}  // namespace detail

QString Format(double v, const QString& fmt) {
  return formatDouble(v, 15, fmt, kCroatian);
}
double DecimalOfSingle(float v) {
  char buf[32];
  const std::to_chars_result shortest = std::to_chars(buf, buf + sizeof buf, v);
  double d = v;
  std::from_chars(buf, shortest.ptr, d);
  return d;
}

QString Format(float v, const QString& fmt) {
  return formatDouble(v, 7, fmt, kCroatian);
}
QString Format(Currency v, const QString& fmt) {
  return formatCurrency(v, fmt, kCroatian);
}
QString FormatPoint(double v, const QString& fmt) {
  return formatDouble(v, 15, fmt, kPoint);
}
QString FormatPoint(Currency v, const QString& fmt) {
  return formatCurrency(v, fmt, kPoint);
}

QString FormatWhole(int64_t v, const QString& fmt) {
  if (detail::isDateFormat(fmt)) return detail::formatDateTime(FromDateSerial(double(v)), fmt);
  return formatNum(numOfInt(v), fmt, kCroatian);
}

QString Format(const QVariant& v, const QString& fmt) {
  if (v.isNull()) {
    Num n;
    n.null = true;
    return formatNum(n, fmt, kCroatian);
  }
  if (v.metaType() == QMetaType::fromType<Currency>()) return Format(v.value<Currency>(), fmt);
  switch (v.typeId()) {
    case QMetaType::Bool:
      return Format(v.toBool(), fmt);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
      return FormatWhole(v.toLongLong(), fmt);
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::UChar:
      return FormatWhole(int64_t(v.toULongLong()), fmt);
    case QMetaType::ULongLong: {
      const qulonglong u = v.toULongLong();
      return u > qulonglong(std::numeric_limits<int64_t>::max()) ? Format(double(u), fmt)
                                                                 : FormatWhole(int64_t(u), fmt);
    }
    case QMetaType::Float:
      return Format(v.toFloat(), fmt);
    case QMetaType::Double:
      return Format(v.toDouble(), fmt);
    case QMetaType::QDate:
      return Format(v.toDate(), fmt);
    case QMetaType::QDateTime:
      return Format(v.toDateTime(), fmt);
    case QMetaType::QTime:
      return Format(QDateTime(EmptyDate(), v.toTime()), fmt);
    default:
      break;
  }
  const QString text = v.toString();
  double d = 0;
  QDate date;
  const bool dateFirst = detail::isDateFormat(fmt);
  if (dateFirst && ParseDate(text, date)) return Format(date, fmt);
  if (ParseNumber(text, d)) return Format(d, fmt);
  if (!dateFirst && ParseDate(text, date)) return Format(date, fmt);
  return text;
}

bool ParseNumber(const QString& text, double& out) {
  bool neg;
  QString whole, frac;
  if (!splitTyped(text, neg, whole, frac)) return false;
  const std::string s = (neg ? "-" : "") +
                        (whole.isEmpty() ? std::string("0") : whole.toStdString()) +
                        (frac.isEmpty() ? std::string() : "." + frac.toStdString());
  double d = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), d);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d)) return false;
  out = d;
  return true;
}

bool ParseCurrency(const QString& text, Currency& out) {
  bool neg;
  QString whole, frac;
  if (!splitTyped(text, neg, whole, frac)) return false;
  return Currency::fromPlainString(
      (neg ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + frac, out);
}

bool ParseDate(const QString& text, QDate& out) {
  static const QRegularExpression re(
      QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})(?:\\.(?:([0-9]{4}|[0-9]{2})\\.?)?)?$"));
  const QRegularExpressionMatch m = re.match(text.trimmed());
  if (!m.hasMatch()) return false;
  const QString y = m.captured(3);
  int year = y.isEmpty() ? QDate::currentDate().year() : y.toInt();
  if (y.size() == 2) year += year < 30 ? 2000 : 1900;
  const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
  if (!d.isValid()) return false;
  out = d;
  return true;
}

}  // namespace sy_format
