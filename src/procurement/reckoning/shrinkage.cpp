#include "procurement/reckoning/shrinkage.h"

#include "core/format.h"

namespace shrinkage {

double KolicinaIzStope(double rate, double kol) {
  return Round(rate * kol / 100, 2);
}

}  // namespace shrinkage
