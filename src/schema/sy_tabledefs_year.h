#pragma once
// The definitions of the per-year document, stock, weighbridge and production tables and the
// fixed-name tables beside them, kept in three files; YearDefinitions() joins them.
#include "schema/sy_table_init.h"
#include "schema/sy_tabledef.h"

namespace sy_table {
std::span<const TableDef> YearTradeDefinitions();
std::span<const TableDef> YearOrderDefinitions();
std::span<const TableDef> YearWeighbridgeDefinitions();
}  // namespace sy_table
