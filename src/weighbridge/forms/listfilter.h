#pragma once

class QKeyEvent;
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
// Shift+F7 alone.
bool IsToggleKey(const QKeyEvent* e);

}  // namespace list_filter
