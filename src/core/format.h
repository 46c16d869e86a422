#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <concepts>
#include "core/currency.h"

// The Windows format strings ("#####0", "###,###,##0.00;;#;#", "dd.mm.yyyy", "hh:nn:ss")
// with Croatian separators (decimal comma, thousands point) whatever the machine's locale.
//
// Numbers: placeholders 0 and #, "," for thousands groups (right before the decimal point
// it divides by 1000), ".", "%", literal text ("...", \x, other characters), and up to four
// sections "positive;negative;zero;null" (an empty section falls back to the first one, and
// then a negative value gets a leading "-"). Halves round away from zero on the value's
// 15 significant digits (7 for a float; a Currency exactly). The named formats
// "General Number", "Fixed", "Standard" and "Percent" and the empty format also work.
// Dates: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss (letters in either case),
// w ww q y c ttttt AM/PM A/P, "/" as the date separator "."; m right after an hour or right
// before a second means minutes. Names of days and months are Croatian. A number with a
// date format is a Windows date serial (days since 30.12.1899); a date with a number
// format is formatted as its serial.
namespace sy_format {

QString Format(double v, const QString& fmt);
QString Format(float v, const QString& fmt);
QString Format(Currency v, const QString& fmt);
QString Format(const QDateTime& v, const QString& fmt);
QString Format(const QDate& v, const QString& fmt);
// Dispatches on the value's type; Null gives the empty text (or the fourth section).
// A text is read as a number (or date) with Croatian separators, else returned as it is.
QString Format(const QVariant& v, const QString& fmt);

QString FormatWhole(int64_t v, const QString& fmt);
// Whole numbers are formatted exactly (true counts as -1, as in Windows).
template <std::integral T>
QString Format(T v, const QString& fmt) {
  if constexpr (std::same_as<T, bool>)
    return FormatWhole(v ? -1 : 0, fmt);
  else
    return FormatWhole(int64_t(v), fmt);
}

// The double a single-precision value stands for: its shortest decimal, as a single is shown
// (15.2f gives 15.2, not 15.1999998092651). For a single written where doubles are read.
double DecimalOfSingle(float v);

// The same number formats for files and peers: decimal point ".", thousands ",".
QString FormatPoint(double v, const QString& fmt);
QString FormatPoint(Currency v, const QString& fmt);

// Reads a number typed with Croatian separators ("1.234,56", "-12,5", "12.5" as 12,5 when
// the point cannot be a thousands separator). False when the text is not a number.
bool ParseNumber(const QString& text, double& out);
// The same, exactly into the currency type (more than four decimals round half to even);
// false also when the value is outside the currency range.
bool ParseCurrency(const QString& text, Currency& out);
// Reads a date typed as dd.mm.yyyy or dd.mm.yy (and dd.mm. with the current year).
// Two-digit years 00-29 are 20xx, 30-99 19xx, as in Windows.
bool ParseDate(const QString& text, QDate& out);

// The Windows date serial: days since 30.12.1899, the time of day as the fraction.
double DateSerial(const QDateTime& v);
QDateTime FromDateSerial(double serial);

}  // namespace sy_format

// The empty date of the Windows date type: 30.12.1899.
inline QDate EmptyDate() {
  return QDate(1899, 12, 30);
}
inline bool IsEmptyDate(const QDate& d) {
  return !d.isValid() || d == EmptyDate();
}

// The Windows Round: half to even, applied to the double value as computed (the value is
// scaled by 10^decimals in double and that product rounded). Throws std::invalid_argument
// for negative decimals, as Windows refuses them.
double Round(double v, int decimals = 0);
// The Windows Round of a currency value: exact, half to even.
inline Currency Round(Currency v, int decimals = 0) {
  return v.roundTo(decimals);
}
