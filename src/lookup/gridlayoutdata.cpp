#include "lookup/gridlayoutdata.h"

namespace gridlayout_data {
namespace {
#include "lookup/gridlayouts.inc"
}  // namespace

std::span<const ColumnDef> Columns() {
  return kColumns;
}
std::span<const RuleDef> Rules() {
  return kRules;
}
std::span<const LayoutDef> Layouts() {
  return kLayouts;
}
std::span<const AliasDef> Aliases() {
  return kAliases;
}
std::span<const CommandDef> Commands() {
  return kCommands;
}
std::span<const ListRightDef> ListRights() {
  return kListRights;
}

}  // namespace gridlayout_data
