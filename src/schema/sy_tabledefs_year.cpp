// Per-year tables of documents, stock, weighbridge and production.
// clang-format off
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {

std::span<const TableDef> YearDefinitions() { return {}; }

}  // namespace sy_table
