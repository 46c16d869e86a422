#include <cmath>
#include <stdexcept>
#include "core/format.h"

namespace {
// Ties to even without depending on the floating-point rounding mode; x - floor(x) is exact.
double nearestEven(double x) {
  const double f = std::floor(x);
  const double diff = x - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}
}  // namespace

double Round(double v, int decimals) {
  if (decimals < 0) throw std::invalid_argument("Round: negative decimals");
  if (!std::isfinite(v)) return v;
  if (decimals == 0) return nearestEven(v);
  // Powers of ten up to 1e22 are exact doubles; beyond that every double is already whole
  // at that scale.
  if (decimals > 22) return v;
  const double p = std::pow(10.0, decimals);
  const double scaled = v * p;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return v;  // 2^52
  return nearestEven(scaled) / p;
}
