#pragma once
#include "lookup/gridlayout.h"
#include "ui/sygridcolumn.h"

#include <QVector>

class Recordset;
class SyGrid;

// Between the layout engine's columns and the list grid's.
namespace sy_brsif_grid {

// The grid's columns of a layout: caption, field, width (a column of width 0 hidden),
// visibility, alignment and format; what only the browser's cells show stays in the layout.
QVector<SyGridColumn> ToGrid(const QVector<GridColumn>& columns);
// The layout's columns of a grid laid out from a saved layout.
QVector<GridColumn> FromGrid(const QVector<SyGridColumn>& columns);
// Puts the columns in the order the layout shows them.
void ShowInOrder(SyGrid* grid, const GridLayout& layout);
// Shows the filter bar, the current row highlighted in yellow, or hides it and drops its
// filter from the list.
void ShowFilterBar(SyGrid* grid, Recordset* list, bool on);

}  // namespace sy_brsif_grid
