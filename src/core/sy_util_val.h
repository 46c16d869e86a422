#pragma once
#include <QString>

namespace sy_util {

// The number at the start of a text, read as the Windows Val reads it: blanks, tabs and
// line feeds anywhere are ignored, then an optional sign, digits, one "." and an exponent
// ("E" or "D"); reading stops at the first other character. No digits give 0.
double Val(const QString& text);

}  // namespace sy_util
