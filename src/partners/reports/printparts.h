#pragma once
#include <QEventLoop>
#include <QWidget>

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

// A print window shown maximised and application-modal until it is closed.
inline void ShowModal(QWidget& w) {
  w.setWindowModality(Qt::ApplicationModal);
  w.showMaximized();
  QEventLoop loop;
  while (w.isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace partner_print
