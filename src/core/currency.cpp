#include "core/currency.h"
#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace {
constexpr __int128 kMax = std::numeric_limits<int64_t>::max();
constexpr __int128 kMin = std::numeric_limits<int64_t>::min();

// Divides by a power of ten, rounding the remainder half to even.
__int128 divHalfEven(__int128 p, __int128 unit) {
  __int128 q = p / unit;
  const __int128 rem = p % unit;
  const __int128 twice = (rem < 0 ? -rem : rem) * 2;
  if (twice > unit || (twice == unit && (q & 1))) q += (p < 0 ? -1 : 1);
  return q;
}

// A Currency held in a QVariant converts to a number like every other numeric value.
const bool kConverterRegistered =
    QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
}  // namespace

void Currency::overflow() {
  throw std::overflow_error("Currency overflow");
}

void Currency::divisionByZero() {
  throw std::domain_error("Division by zero");
}

double Currency::operator/(Currency o) const {
  if (o.raw_ == 0) divisionByZero();
  return toDouble() / o.toDouble();
}

double Currency::operator/(double d) const {
  if (d == 0) divisionByZero();
  return toDouble() / d;
}

Currency Currency::fromDouble(double v) {
  const double scaled = v * double(Scale);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
    overflow();
  // Switching the rounding mode is costly; it is almost always to nearest already.
  const int old = std::fegetround();
  double r;
  if (old == FE_TONEAREST) {
    r = std::nearbyint(scaled);
  } else {
    std::fesetround(FE_TONEAREST);
    r = std::nearbyint(scaled);
    std::fesetround(old);
  }
  if (r >= 9223372036854775808.0) overflow();
  return fromRaw(int64_t(r));
}

Currency Currency::fromInt(int64_t units) {
  int64_t r;
  if (__builtin_mul_overflow(units, Scale, &r)) overflow();
  return fromRaw(r);
}

bool Currency::fromPlainString(const QString& text, Currency& out) {
  const QString t = text.trimmed();
  int i = 0;
  bool neg = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
    neg = t[i++] == QLatin1Char('-');
  __int128 units = 0;
  int digits = 0;
  for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits) {
    units = units * 10 + (t[i].unicode() - '0');
    if (units > kMax) return false;
  }
  __int128 frac = 0;
  int fracDigits = 0;
  int firstDropped = -1;     // first digit beyond the fourth decimal
  bool restNonZero = false;  // any non-zero digit after that one
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits) {
      const int d = t[i].unicode() - '0';
      if (fracDigits < 4) {
        frac = frac * 10 + d;
        ++fracDigits;
      } else if (firstDropped < 0) {
        firstDropped = d;
      } else if (d) {
        restNonZero = true;
      }
    }
  }
  if (i != t.size() || digits == 0) return false;
  for (; fracDigits < 4; ++fracDigits) frac *= 10;
  __int128 raw = units * Scale + frac;
  if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || (raw & 1)))) ++raw;
  if (neg) raw = -raw;
  if (raw > kMax || raw < kMin) return false;
  out = fromRaw(int64_t(raw));
  return true;
}

Currency Currency::operator+(Currency o) const {
  int64_t r;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) overflow();
  return fromRaw(r);
}

Currency Currency::operator-(Currency o) const {
  int64_t r;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) overflow();
  return fromRaw(r);
}

Currency Currency::operator-() const {
  if (raw_ == std::numeric_limits<int64_t>::min()) overflow();
  return fromRaw(-raw_);
}

Currency Currency::timesWhole(int64_t n) const {
  int64_t r;
  if (__builtin_mul_overflow(raw_, n, &r)) overflow();
  return fromRaw(r);
}

Currency Currency::operator*(Currency o) const {
  const __int128 q = divHalfEven(__int128(raw_) * o.raw_, Scale);
  if (q > kMax || q < kMin) overflow();
  return fromRaw(int64_t(q));
}

Currency Currency::roundTo(int decimals) const {
  if (decimals < 0) throw std::invalid_argument("Currency::roundTo: negative decimals");
  if (decimals >= 4) return *this;
  __int128 unit = 1;
  for (int k = decimals; k < 4; ++k) unit *= 10;
  const __int128 r = divHalfEven(raw_, unit) * unit;
  if (r > kMax || r < kMin) overflow();
  return fromRaw(int64_t(r));
}

QString Currency::toPlainString() const {
  const bool neg = raw_ < 0;
  const unsigned __int128 a = neg ? -(__int128)raw_ : raw_;
  const uint64_t whole = uint64_t(a / Scale);
  uint64_t frac = uint64_t(a % Scale);
  QString s = (neg ? QStringLiteral("-") : QString()) + QString::number(whole);
  if (frac) {
    QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
    while (f.endsWith(QLatin1Char('0'))) f.chop(1);
    s += QLatin1Char('.') + f;
  }
  return s;
}
