#include <freexl.h>
#include "core/lazylibrary.h"

// The reader of old spreadsheets is opened when the first one is imported, not at every
// start. These are its functions this program calls, each forwarding to the library's own.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_FREEXL_SONAME);
  return lib;
}
}  // namespace

#define FREEXL_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

int freexl_open(const char* path, const void** xls_handle) {
  auto f = FREEXL_TARGET(freexl_open);
  if (f) return f(path, xls_handle);
  *xls_handle = nullptr;
  return FREEXL_FILE_NOT_FOUND;
}
int freexl_close(const void* xls_handle) {
  auto f = FREEXL_TARGET(freexl_close);
  return f ? f(xls_handle) : FREEXL_NULL_HANDLE;
}
int freexl_select_active_worksheet(const void* xls_handle, unsigned short sheet_index) {
  auto f = FREEXL_TARGET(freexl_select_active_worksheet);
  return f ? f(xls_handle, sheet_index) : FREEXL_NULL_HANDLE;
}
int freexl_worksheet_dimensions(const void* xls_handle, unsigned int* rows,
                                unsigned short* columns) {
  auto f = FREEXL_TARGET(freexl_worksheet_dimensions);
  return f ? f(xls_handle, rows, columns) : FREEXL_NULL_HANDLE;
}
int freexl_get_cell_value(const void* xls_handle, unsigned int row, unsigned short column,
                          FreeXL_CellValue* value) {
  auto f = FREEXL_TARGET(freexl_get_cell_value);
  return f ? f(xls_handle, row, column, value) : FREEXL_NULL_HANDLE;
}

}  // extern "C"
