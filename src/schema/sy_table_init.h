#pragma once
#include <QString>

class SyLibClsDataBase;

namespace sy_table_init {
// An initial-row filler: fills its code table on the given database; true on success.
using Filler = bool (*)(SyLibClsDataBase&);

// The filler of that name ("InitSRWD", "InitDJMJ", ...), or nullptr when there is none.
Filler FillerByName(const QString& name);
}  // namespace sy_table_init
