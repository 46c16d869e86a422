#include "core/sy_util_date.h"
#include <cmath>
#include "core/format.h"

namespace sy_util {

namespace {

// The leading number of a text as the Windows Val reads it: blanks anywhere are passed
// over, then a sign, digits, one decimal point and an exponent; anything else ends it.
double val(const QString& text) {
  QString s;
  for (QChar c : text) {
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s += c;
  }
  qsizetype i = 0;
  QString num;
  if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) num += s[i++];
  bool point = false;
  while (i < s.size() && (s[i].isDigit() || (!point && s[i] == QLatin1Char('.')))) {
    if (s[i] == QLatin1Char('.')) point = true;
    if (s[i].unicode() < 128) num += s[i];
    ++i;
  }
  if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') ||
                       s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
    QString exp = QStringLiteral("e");
    qsizetype j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('-') || s[j] == QLatin1Char('+'))) exp += s[j++];
    const qsizetype digitsFrom = j;
    while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) exp += s[j++];
    if (j > digitsFrom) num += exp;
  }
  bool ok = false;
  const double v = num.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

// The number read from characters from..from+count-1 (1-based), when the text is long
// enough and the number lies in [lo, hi].
bool part(const QString& text, int from, int count, int lo, int hi, int* out) {
  if (text.size() < from + count - 1) return false;
  const double v = val(text.mid(from - 1, count));
  if (v < lo || v > hi) return false;
  *out = int(std::floor(v));
  return true;
}

QString yearText(const QDate& date, int digits) {
  if (!date.isValid()) return QString();
  if (digits == 4) return QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
  if (digits == 2) return QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0'));
  return QString();
}

// A date that is not set is the empty date, as everywhere else.
QDate orEmpty(const QDate& d) {
  return d.isValid() ? d : EmptyDate();
}

QString mdy(const QDate& date) {
  const QDate d = orEmpty(date);
  return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

}  // namespace

QString SqlDateProvider(const QDate& date, const QString& provider) {
  if (provider == QLatin1String("MSSQL")) return QLatin1Char('\'') + mdy(date) + QLatin1Char('\'');
  return QLatin1Char('#') + mdy(date) + QLatin1Char('#');
}

QString SqlDateText(const QDate& date) {
  const QDate d = orEmpty(date);
  return QStringLiteral("'%1-%2-%3'").arg(d.year()).arg(d.month()).arg(d.day());
}

int DaysInMonth(const QDate& date) {
  return date.isValid() ? date.daysInMonth() : 0;
}

bool IsPrijestupna(const QDate& date) {
  return date.isValid() && QDate::isLeapYear(date.year());
}

QString DopuniDatum(const QString& typed, const QDate& today, const QString& businessYear) {
  int day = today.day();
  int month = today.month();
  bool yearOk = false;
  int year = businessYear.trimmed().toInt(&yearOk);
  if (!yearOk) year = 0;
  part(typed, 1, 2, 1, 31, &day);
  part(typed, 4, 2, 1, 12, &month);
  part(typed, 7, 4, 1900, 9999, &year);
  return QStringLiteral("%1.%2.%3")
      .arg(day, 2, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(year, 4, 10, QLatin1Char('0'));
}

QDate DefaultDatum(const QDate& today, const QString& businessYear) {
  bool ok = false;
  const int year = businessYear.trimmed().toInt(&ok);
  if (!ok) return EmptyDate();
  if (year == today.year()) return today;
  if (year > today.year()) return QDate(year, 1, 1);
  return QDate(year, 12, 31);
}

QString BrojSGodinom(const QString& number, const QDate& date, const QString& separator,
                     int yearDigits) {
  if (number.isEmpty()) return number;
  const QString suffix = separator + yearText(date, yearDigits);
  if (number.endsWith(suffix)) return number;
  return number + suffix;
}

QString BrojBezGodine(const QString& number, const QDate& date, const QString& separator,
                      int yearDigits) {
  const QString suffix = separator + yearText(date, yearDigits);
  if (suffix.isEmpty() || !number.endsWith(suffix)) return number;
  const QString r = number.left(number.size() - suffix.size());
  return r.isEmpty() ? number : r;
}

}  // namespace sy_util
