#include "schema/sy_tabledef.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace sy_table {

QString TableDef::procedureName() const {
  return QStringLiteral("Table%1").arg(number, 3, 10, QLatin1Char('0'));
}

std::span<const TableDef> Definitions() {
  static const std::vector<TableDef> all = [] {
    std::vector<TableDef> v;
    for (auto group : {SystemDefinitions(), YearDefinitions(), FinanceDefinitions(),
                       RegisterDefinitions(), PayrollDefinitions()})
      v.insert(v.end(), group.begin(), group.end());
    std::sort(v.begin(), v.end(),
              [](const TableDef& a, const TableDef& b) { return a.number < b.number; });
    return v;
  }();
  return all;
}

const TableDef* Definition(int number) {
  const auto defs = Definitions();
  const auto it = std::lower_bound(defs.begin(), defs.end(), number,
                                   [](const TableDef& t, int n) { return t.number < n; });
  return it != defs.end() && it->number == number ? &*it : nullptr;
}

}  // namespace sy_table
