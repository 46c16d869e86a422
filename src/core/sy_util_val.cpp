#include "core/sy_util_val.h"
#include <QLocale>

namespace sy_util {

double Val(const QString& text) {
  QString s;
  s.reserve(text.size());
  for (const QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s += c;

  qsizetype i = 0;
  const auto digits = [&] {
    const qsizetype from = i;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) ++i;
    return i - from;
  };
  if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) ++i;
  qsizetype mantissa = digits();
  if (i < s.size() && s.at(i) == QLatin1Char('.')) {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return 0;
  qsizetype end = i;
  if (i < s.size() && QStringLiteral("eEdD").contains(s.at(i))) {
    ++i;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) ++i;
    if (digits() > 0) end = i;
  }
  QString number = s.left(end);
  number.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
  return QLocale::c().toDouble(number);
}

}  // namespace sy_util
