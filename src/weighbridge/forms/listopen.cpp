#include "weighbridge/forms/listopen.h"

#include <QWidget>

#include "codes/sy_util_rights.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"

namespace list_open {

bool Ready(const QString& module, const char* right,
           const std::function<bool(SyLibClsDataBase&)>& tables, bool* modal) {
  *modal = app().options.ShowStyle == 1;
  if (!*modal)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == module && w->isVisible()) {
        w->setWindowState(w->windowState() ^ Qt::WindowMaximized);
        return false;
      }
  if (!sy_util::CheckPravoPristup(QLatin1String(right))) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ready = codelist_forms::TablesReady(tables);
  QApplication::restoreOverrideCursor();
  return ready;
}

}  // namespace list_open
