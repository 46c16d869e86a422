#include "core/currency.h"
#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {
[[noreturn]] void overflow() { throw std::overflow_error("Currency overflow"); }
}

Currency Currency::fromDouble(double v) {
  const double scaled = v * double(Scale);
  if (!std::isfinite(scaled) || scaled >= 9223372036854775807.0 || scaled < -9223372036854775808.0)
    overflow();
  const int old = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(scaled);
  std::fesetround(old);
  return fromRaw(int64_t(r));
}

Currency Currency::fromInt(int64_t units) {
  int64_t r;
  if (__builtin_mul_overflow(units, Scale, &r)) overflow();
  return fromRaw(r);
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

Currency Currency::operator*(int64_t n) const {
  int64_t r;
  if (__builtin_mul_overflow(raw_, n, &r)) overflow();
  return fromRaw(r);
}

Currency Currency::operator*(Currency o) const {
  const __int128 p = __int128(raw_) * o.raw_;
  __int128 q = p / Scale;
  const __int128 rem = p % Scale;
  const __int128 twice = (rem < 0 ? -rem : rem) * 2;
  if (twice > Scale || (twice == Scale && (q & 1))) q += (p < 0 ? -1 : 1);
  if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) overflow();
  return fromRaw(int64_t(q));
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
