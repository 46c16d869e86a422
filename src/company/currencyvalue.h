#pragma once
#include <QVariant>

#include "company/dbvalue.h"
#include "core/currency.h"

namespace dbvalue {

// A money value as a column gives it: a Currency as it is, decimal text exactly, any other
// number rounded to four decimals; Null, empty or not a number is 0.
inline Currency toCurrency(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return Currency();
  if (isCurrency(v)) return v.value<Currency>();
  if (v.typeId() == QMetaType::QString) {
    Currency c;
    if (currencyFromText(v.toString().trimmed(), &c)) return c;
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? Currency::fromDouble(d) : Currency();
}

}  // namespace dbvalue
