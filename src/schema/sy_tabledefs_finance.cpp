// Finance, VAT, fixed-asset, e-document, Intrastat and waste tables.
// clang-format off
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {

std::span<const TableDef> FinanceDefinitions() { return {}; }

}  // namespace sy_table
