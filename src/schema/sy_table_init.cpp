#include "schema/sy_table_init.h"

namespace sy_table_init {
Filler FillerByName(const QString&) { return nullptr; }
}  // namespace sy_table_init
