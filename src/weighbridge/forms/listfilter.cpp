#include "weighbridge/forms/listfilter.h"

#include <QKeyEvent>

#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"

namespace list_filter {

void Connect(SyGrid* grid, Recordset* const* list) {
  QObject::connect(grid, &SyGrid::FilterChange, grid, [grid, list] {
    if (*list) sy_util::GridRebind(grid, *list, 3);
  });
}

void Toggle(SyGrid* grid, Recordset* list) {
  if (grid->filterBar()) {
    sy_util::GridClearFilter(grid, list);
    grid->setFilterBar(false);
  } else {
    grid->setFilterBar(true);
  }
  grid->setFocus();
}

bool IsToggleKey(const QKeyEvent* e) {
  return sy_keys::KeyCode(e->key()) == sy_keys::F7 &&
         sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) == sy_keys::ShiftMask;
}

}  // namespace list_filter
