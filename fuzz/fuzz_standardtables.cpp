// Packed drying-cost and price tables of a purchase standard: any text reads without a crash,
// and a table read from a text packs again and reads back the same (the readers take only
// what the packers write).
#include <cstdlib>
#include "weighbridge/reckoning/standardtables.h"

using namespace vaga_standard;

namespace {

bool same(const PriceTable& a, const PriceTable& b) {
  if (a.layout != b.layout || a.ranges.size() != b.ranges.size() ||
      a.classes.size() != b.classes.size())
    return false;
  for (size_t i = 0; i < a.ranges.size(); ++i)
    if (a.ranges[i].lower != b.ranges[i].lower || a.ranges[i].upper != b.ranges[i].upper ||
        a.ranges[i].price != b.ranges[i].price)
      return false;
  for (size_t i = 0; i < a.classes.size(); ++i)
    if (a.classes[i].grade.toDouble() != b.classes[i].grade.toDouble() ||
        a.classes[i].hek != b.classes[i].hek || a.classes[i].pro != b.classes[i].pro ||
        a.classes[i].price != b.classes[i].price)
      return false;
  return true;
}

void drying(const QString& text) {
  DryingTable table, again;
  QString error, packed;
  if (!ReadDryingTable(text, table, error)) {
    if (error.isEmpty()) abort();
    return;
  }
  if (!PackDryingTable(table, packed, error) || packed.size() > kDryingTextSize) abort();
  if (!ReadDryingTable(packed, again, error) || again.size() != table.size()) abort();
  for (size_t i = 0; i < table.size(); ++i) {
    if (again[i].moisture != table[i].moisture || again[i].cost != table[i].cost) abort();
    if (i > 0 && table[i].moisture <= table[i - 1].moisture) abort();
  }
  for (float m : {0.0f, 14.5f, 99.0f, 100.0f}) {
    const DryingStep* s = DryingStepFor(table, m);
    if (s && float(s->moisture) < m) abort();
  }
}

void prices(const QString& text, const QString& goods, int year) {
  PriceTable table, again;
  QString error, packed;
  if (!ReadPriceTable(text, goods, year, table, error)) {
    if (error.isEmpty()) abort();
    return;
  }
  if (!PackPriceTable(table, packed, error) || packed.size() > kPriceTextSize) abort();
  if (!ReadPriceTable(packed, goods, year, again, error) || !same(table, again)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  drying(text);
  prices(text, QStringLiteral("5"), 2023);
  prices(text, QStringLiteral("1"), 2024);
  return 0;
}
