#pragma once
#include <QMetaType>
#include <QString>
#include <cstdint>

// The Windows currency type: a 64-bit integer of ten-thousandths.
class Currency {
public:
  static constexpr int64_t Scale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
  // Rounds half to even to four decimals, as the Windows conversion does.
  // Throws std::overflow_error when the value is outside the currency range.
  static Currency fromDouble(double v);
  static Currency fromInt(int64_t units);

  constexpr int64_t raw() const { return raw_; }
  double toDouble() const { return double(raw_) / double(Scale); }

  Currency operator+(Currency o) const;
  Currency operator-(Currency o) const;
  Currency operator-() const;
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
  // Currency times currency is currency, rounded half to even to four decimals.
  Currency operator*(Currency o) const;
  // Currency times a whole number stays exact.
  Currency operator*(int64_t n) const;
  // Division gives a double, as in the Windows arithmetic.
  double operator/(Currency o) const { return toDouble() / o.toDouble(); }

  constexpr auto operator<=>(const Currency&) const = default;

  // Plain "." text with up to four decimals, for files and peers ("12.5", "-0.0001").
  QString toPlainString() const;

private:
  int64_t raw_ = 0;
};

Q_DECLARE_METATYPE(Currency)
