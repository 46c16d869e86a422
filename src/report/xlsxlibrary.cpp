#include <xlsxwriter.h>
#include "core/lazylibrary.h"

// The spreadsheet writer is opened when the first workbook is written, not at every start.
// These are its functions this program calls, each forwarding to the library's own; without
// the library no workbook is made (workbook_new gives null, which its callers report).

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_XLSXWRITER_SONAME);
  return lib;
}
}  // namespace

#define XLSX_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

lxw_workbook* workbook_new(const char* filename) {
  auto f = XLSX_TARGET(workbook_new);
  return f ? f(filename) : nullptr;
}
lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options) {
  auto f = XLSX_TARGET(workbook_new_opt);
  return f ? f(filename, options) : nullptr;
}
lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
  auto f = XLSX_TARGET(workbook_add_worksheet);
  return f ? f(workbook, sheetname) : nullptr;
}
lxw_format* workbook_add_format(lxw_workbook* workbook) {
  auto f = XLSX_TARGET(workbook_add_format);
  return f ? f(workbook) : nullptr;
}
lxw_error workbook_close(lxw_workbook* workbook) {
  auto f = XLSX_TARGET(workbook_close);
  return f ? f(workbook) : LXW_ERROR_CREATING_XLSX_FILE;
}
void format_set_num_format(lxw_format* format, const char* num_format) {
  if (auto f = XLSX_TARGET(format_set_num_format)) f(format, num_format);
}
lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 const char* string, lxw_format* format) {
  auto f = XLSX_TARGET(worksheet_write_string);
  return f ? f(worksheet, row, col, string, format) : LXW_ERROR_NULL_PARAMETER_IGNORED;
}
lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 double number, lxw_format* format) {
  auto f = XLSX_TARGET(worksheet_write_number);
  return f ? f(worksheet, row, col, number, format) : LXW_ERROR_NULL_PARAMETER_IGNORED;
}
lxw_error worksheet_write_datetime(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                   lxw_datetime* datetime, lxw_format* format) {
  auto f = XLSX_TARGET(worksheet_write_datetime);
  return f ? f(worksheet, row, col, datetime, format) : LXW_ERROR_NULL_PARAMETER_IGNORED;
}
char* lxw_strerror(lxw_error error_num) {
  auto f = XLSX_TARGET(lxw_strerror);
  static char none[] = "";
  return f ? f(error_num) : none;
}

}  // extern "C"
