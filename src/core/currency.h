#pragma once
#include <QMetaType>
#include <QString>
#include <concepts>
#include <cstdint>
#include <limits>

// The Windows currency type: a 64-bit integer of ten-thousandths, so the range is
// -922 337 203 685 477.5808 to 922 337 203 685 477.5807. Every operation that leaves
// the range throws std::overflow_error (the Windows "Overflow"); nothing wraps. A division
// by zero throws std::domain_error (the Windows "Division by zero"); it gives no infinity.
//
// Mixed arithmetic follows the Windows rules: currency with a whole number stays
// currency, currency with a double gives a double (convert back with fromDouble).
class Currency {
 public:
  static constexpr int64_t Scale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  static constexpr Currency max() { return fromRaw(std::numeric_limits<int64_t>::max()); }
  static constexpr Currency min() { return fromRaw(std::numeric_limits<int64_t>::min()); }
  // Rounds half to even to four decimals, as the Windows conversion does.
  // Throws std::overflow_error when the value is outside the currency range (NaN included).
  static Currency fromDouble(double v);
  static Currency fromInt(int64_t units);
  // Reads the plain "." text of files, peers and database servers ("-12.5", "3", "0.00005"):
  // an optional sign, digits, an optional point and digits. More than four decimals round
  // half to even. False for any other text and for values outside the range.
  static bool fromPlainString(const QString& text, Currency& out);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const { return double(raw_) / double(Scale); }

  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency operator-() const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  // Currency times currency is currency, rounded half to even to four decimals.
  Currency operator*(Currency o) const;
  // Currency times a whole number stays exact (any integer type, so no call is ambiguous).
  template <std::integral T>
  Currency operator*(T n) const {
    return timesWhole(wholeArg(n));
  }
  template <std::integral T>
  Currency& operator*=(T n) {
    return *this = *this * n;
  }
  // Currency times a double is a double, as in the Windows arithmetic.
  double operator*(double d) const { return toDouble() * d; }
  // Division gives a double, as in the Windows arithmetic; a zero divisor throws.
  double operator/(Currency o) const;
  double operator/(double d) const;

  constexpr auto operator<=>(const Currency&) const = default;

  Currency abs() const { return raw_ < 0 ? -*this : *this; }
  // The Windows Round of a currency value: exact, half to even; decimals 4 or more leave
  // the value as it is. Throws std::invalid_argument for negative decimals.
  Currency roundTo(int decimals) const;

  // Plain "." text with up to four decimals, for files and peers ("12.5", "-0.0001").
  QString toPlainString() const;

 private:
  template <std::integral T>
  static int64_t wholeArg(T n) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t))
      if (n > uint64_t(std::numeric_limits<int64_t>::max())) overflow();
    return int64_t(n);
  }
  [[noreturn]] static void overflow();
  [[noreturn]] static void divisionByZero();
  Currency timesWhole(int64_t n) const;

  int64_t raw_ = 0;
};

template <std::integral T>
Currency operator*(T n, Currency c) {
  return c * n;
}
inline double operator*(double d, Currency c) {
  return c * d;
}

Q_DECLARE_METATYPE(Currency)
