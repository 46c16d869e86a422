#pragma once

#include <QString>
#include <functional>

class QKeyEvent;
class QToolBar;
class QWidget;
class Recordset;
class SyGrid;

// The filter row of the weighbridge lists' grids, switched by the toolbar's "Filter" and
// Shift+F7.
namespace list_filter {

// Rows filtered by what is typed into the filter row (the workstation's text mode).
void Connect(SyGrid* grid, Recordset* const* list);
// On: the filter row shows and the grid gets the focus. Off: its texts are emptied and every
// row shows again.
void Toggle(SyGrid* grid, Recordset* list);
// The toolbar's filter button ("tbfilter_off" while the row is hidden, "tbfilter_on" while it
// shows): switches the row and renames the button. True when the row is now off, so that the
// caller loads its list again.
bool ToolbarToggle(QToolBar* toolbar, SyGrid* grid, Recordset* list);
// The toolbar's "tbfirst", "tbprevious", "tbnext" and "tblast": the list's row moves, staying
// on the first or the last row at the ends. False for any other key.
bool Move(Recordset& list, const QString& key);
// The toolbar of a document list, "Toolbar1": close, filter, the four moves, export, import,
// setup, print form and help, with import and help disabled (the program imports no
// documents here and has no help to show); action gets each button's key.
QToolBar* DocumentToolbar(QWidget* parent, const std::function<void(const QString&)>& action);
// The list command of a key pressed alone: F9 and the keypad's plus "add", F4 "edit", F3
// "view", F5 "print", F8 "del"; empty for any other key.
QString CommandOfKey(const QKeyEvent* e);
// A click on a column heading: the rows sorted by the column's field ascending, or descending
// when they are sorted ascending by it already; the heading shows the direction.
void SortBy(SyGrid* grid, Recordset& list, int column);
// Shift+F7 alone.
bool IsToggleKey(const QKeyEvent* e);

}  // namespace list_filter
