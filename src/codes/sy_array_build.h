#pragma once
#include <initializer_list>

#include "codes/xarraydb.h"

// How the sy_array routines build their lists.
namespace sy_array_build {

// One column, rows from first on in the given order.
XArrayDB fromRows(int first, std::initializer_list<const char16_t*> rows);

// Rows 1..n, columns 1..width; each row's cells in order, the rest left empty.
XArrayDB table(int width, std::initializer_list<std::initializer_list<const char16_t*>> rows);

// The open company's business year as a number; 0 when it is not one.
int businessYear();

}  // namespace sy_array_build
