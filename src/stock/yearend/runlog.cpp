#include "stock/yearend/runlog.h"
#include <cmath>

namespace stock::yearend {

qint64 Milli(double quantity) {
  return std::llround(quantity * 1000.0);
}

}  // namespace stock::yearend
