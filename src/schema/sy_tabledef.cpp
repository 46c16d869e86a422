#include "schema/sy_tabledef.h"

#include <algorithm>

namespace sy_table {
namespace {
#include "schema/sy_tabledefs.inc"
}  // namespace

std::span<const ColumnDef> TableDef::columns() const {
  return std::span<const ColumnDef>(kColumns + firstColumn, columnCount);
}

QString TableDef::procedureName() const {
  return QStringLiteral("Table%1").arg(number, 3, 10, QLatin1Char('0'));
}

std::span<const TableDef> Definitions() {
  return kTables;
}

const TableDef* Definition(int number) {
  const auto it = std::lower_bound(std::begin(kTables), std::end(kTables), number,
                                   [](const TableDef& t, int n) { return t.number < n; });
  return it != std::end(kTables) && it->number == number ? &*it : nullptr;
}

}  // namespace sy_table
