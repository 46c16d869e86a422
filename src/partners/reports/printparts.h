#pragma once
#include "report/reporttable.h"

namespace partner_print {

// A table of the partner prints in its own type size.
inline ReportTable Sized(const QString& format, TableBorder border, double size,
                         bool bold = false) {
  ReportTable t(format, border);
  ReportFont f;
  f.size = size;
  f.bold = bold;
  t.setFont(f);
  return t;
}

}  // namespace partner_print
