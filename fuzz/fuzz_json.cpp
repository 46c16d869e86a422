// Lenient JSON reader: any text must read without a crash, and a number it reads must
// read back the same from its own text.
#include <cstdlib>
#include "core/sy_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  QString errors;
  const sy_json::Value v = sy_json::ParseJson(text, &errors);
  const QString json = sy_json::ToJson(v);
  sy_json::ParseJson(json);

  sy_json::Decimal d, again;
  if (sy_json::Decimal::parse(text, &d)) {
    if (!sy_json::Decimal::parse(d.toString(), &again) || !(again == d)) abort();
    Currency c;
    d.toCurrency(&c);
  }
  return 0;
}
