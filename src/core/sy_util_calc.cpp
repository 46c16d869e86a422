#include "core/sy_util_calc.h"
#include "core/format.h"
#include "core/sy_util_date.h"

namespace sy_util {

QString IntToBinary(qint32 number) {
  // Widened, so the smallest number has an absolute value too.
  qint64 n = number < 0 ? -qint64(number) : qint64(number);
  QString s;
  for (; n != 0; n /= 2) s.prepend(n % 2 ? QLatin1Char('1') : QLatin1Char('0'));
  return s;
}

bool IsLastDayOfYear(const QDateTime& date) {
  return date.isValid() && date.date() == QDate(date.date().year(), 12, 31) &&
         date.time() == QTime(0, 0);
}

bool IsLastDayOfYear(const QDate& date) {
  return date.isValid() && date == QDate(date.year(), 12, 31);
}

QString PadToWidth(const std::function<int(const QString&)>& textWidth, const QString& text,
                   const int& width) {
  const int blank = textWidth(QStringLiteral(" "));
  const int free = width - textWidth(text);
  if (blank <= 0 || free < 0) return QString();
  return text + QString(free / blank, QLatin1Char(' '));
}

QString GrupaKruhaBrasna(const QString& code) {
  static const struct {
    const char* code;
    const char16_t* name;
  } kGroups[] = {
      {"11", u"1-Bijeli kruh"},
      {"12", u"2-Polubijeli kruh"},
      {"13", u"3-Crni kruh"},
      {"14", u"4-Raženi kruh"},
      {"15", u"5-Kukuruzni kruh"},
      {"16", u"6-Miješani kruh"},
      {"17", u"7-Posebne vrste kruha"},
      {"18", u"8-Peciva"},
      {"19", u"9-Ostali proizvodi"},
      {"110", u"10-Proizvodi iz gotove smjese"},
      {"111", u"11-Proizvodi iz koncentrata"},
      {"21", u"1-Bijelo brašno"},
      {"22", u"2-Polubijelo brašno"},
      {"23", u"3-Crno brašno"},
      {"24", u"4-Raženo brašno"},
      {"25", u"5-Kukuruzno brašno"},
      {"26", u"6-Gotova smjesa"},
      {"27", u"7-Koncentrat"},
  };
  for (const auto& g : kGroups)
    if (code == QLatin1StringView(g.code)) return QString::fromUtf16(g.name);
  return QString();
}

QStringList SplitTextPlain(const QString& text, const QString& separator) {
  QString rest = text.trimmed();
  QStringList pieces;
  // An empty separator would be found at every position and never move on.
  if (!separator.isEmpty()) {
    for (qsizetype at = rest.indexOf(separator); at >= 0; at = rest.indexOf(separator)) {
      pieces << rest.left(at);
      rest = rest.mid(at + separator.size());
    }
  }
  if (!rest.isEmpty()) pieces << rest;
  return pieces;
}

std::array<float, 3> DateDiffYmd(const QDate& from, const QDate& to) {
  if (IsEmptyDate(from) || IsEmptyDate(to) || to < from) return {0, 0, 0};
  int y = to.year() - from.year();
  int m;
  if (to.month() >= from.month()) {
    m = to.month() - from.month();
  } else {
    --y;
    m = to.month() + 12 - from.month();
  }
  int d;
  if (to.day() >= from.day()) {
    d = to.day() - from.day() + 1;
  } else {
    --m;
    d = to.day() + 30 - from.day() + 1;
  }
  if (m < 0) {
    --y;
    m = 12 + m;
  }
  if (y < 0) return {0, 0, 0};
  return {float(y), float(m), float(d)};
}

std::array<float, 3> DateDiffYmd2(const QDate& from, const QDate& to) {
  if (IsEmptyDate(from) || IsEmptyDate(to) || to < from) return {0, 0, 0};
  const int dimFrom = DaysInMonth(from);
  const int dimTo = DaysInMonth(to);
  const int years = to.year() - from.year();
  int months = years > 0 ? 12 * (years - 1) + (12 - from.month()) + to.month() - 1
                         : to.month() - from.month() - 1;
  int d = to.day() + dimFrom - from.day() + 1;
  int y = months / 12;
  months %= 12;
  if (from.day() == 1) {
    ++months;
    d -= dimFrom;
  }
  if (to.day() == dimTo) {
    ++months;
    d -= dimTo;
  }
  if (d >= dimFrom) {
    ++months;
    d -= dimFrom;
  }
  if (d < 0) {
    --months;
    d = dimFrom + d;
  }
  if (months >= 12) {
    ++y;
    months -= 12;
  } else if (months < 0) {
    --y;
    months += 12;
  }
  if (y < 0) y = 0;
  return {float(y), float(months), float(d)};
}

}  // namespace sy_util
