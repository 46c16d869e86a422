// Payroll, JOPPD and statistical-form tables.
// clang-format off
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {

std::span<const TableDef> PayrollDefinitions() { return {}; }

}  // namespace sy_table
