#include "weighbridge/forms/listfilter.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QToolBar>

#include "company/recordset.h"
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

bool ToolbarToggle(QToolBar* toolbar, SyGrid* grid, Recordset* list) {
  const bool on = !grid->filterBar();
  for (QAction* a : toolbar->actions())
    if (a->objectName().startsWith(QLatin1String("tbfilter")))
      a->setObjectName(on ? QStringLiteral("tbfilter_on") : QStringLiteral("tbfilter_off"));
  Toggle(grid, list);
  return !on;
}

bool Move(Recordset& list, const QString& key) {
  if (key != QLatin1String("tbfirst") && key != QLatin1String("tbprevious") &&
      key != QLatin1String("tbnext") && key != QLatin1String("tblast"))
    return false;
  if (!list.IsOpen() || list.RecordCount() == 0) return true;
  if (key == QLatin1String("tbfirst")) {
    list.MoveFirst();
  } else if (key == QLatin1String("tblast")) {
    list.MoveLast();
  } else if (key == QLatin1String("tbprevious")) {
    list.MovePrevious();
    if (list.Bof()) list.MoveFirst();
  } else {
    list.MoveNext();
    if (list.Eof()) list.MoveLast();
  }
  return true;
}

QToolBar* DocumentToolbar(QWidget* parent, const std::function<void(const QString&)>& action) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(QStringLiteral("Toolbar1"));
  const std::pair<const char*, const char*> tools[] = {
      {"tbclose", "&Zatvori"},     {"tbfilter_off", "&Filter"}, {"tbfirst", "Prvi"},
      {"tbprevious", "Prethodni"}, {"tbnext", "Slijedeći"},     {"tblast", "Zadnji"},
      {"tbexport", "Export"},      {"tbimport", "Import"},      {"tbsetup", "Postavke"},
      {"tbobrazac", "&Obrazac"},   {"tbhelp", "&Pomoć"}};
  for (const auto& [key, caption] : tools) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(key));
    a->setEnabled(qstrcmp(key, "tbimport") != 0 && qstrcmp(key, "tbhelp") != 0);
  }
  QObject::connect(bar, &QToolBar::actionTriggered, parent,
                   [action](QAction* a) { action(a->objectName()); });
  return bar;
}

QString CommandOfKey(const QKeyEvent* e) {
  if (sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) != 0) return QString();
  if (e->key() == Qt::Key_Plus && (e->modifiers() & Qt::KeypadModifier))
    return QStringLiteral("add");
  switch (sy_keys::KeyCode(e->key())) {
    case sy_keys::F9:
      return QStringLiteral("add");
    case sy_keys::F4:
      return QStringLiteral("edit");
    case sy_keys::F3:
      return QStringLiteral("view");
    case sy_keys::F5:
      return QStringLiteral("print");
    case sy_keys::F8:
      return QStringLiteral("del");
    default:
      return QString();
  }
}

void SortBy(SyGrid* grid, Recordset& list, int column) {
  sy_util::GridSortBy(grid, list, column);
}

bool IsToggleKey(const QKeyEvent* e) {
  return sy_keys::KeyCode(e->key()) == sy_keys::F7 &&
         sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) == sy_keys::ShiftMask;
}

}  // namespace list_filter
