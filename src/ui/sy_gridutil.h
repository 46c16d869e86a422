#pragma once
#include <QString>
#include <QToolBar>
#include <QVector>
#include <functional>
#include "ui/sygridcolumn.h"

class QAction;
class QListWidget;
class QWidget;
class Recordset;
class SyGrid;

namespace sy_util {

// The recordset filter the filter row gives. textMode 1: text columns match from the start;
// any other: anywhere. fieldType gives the type code of a field by name.
QString FilterCriteria(const QVector<SyGridColumn>& columns,
                       const std::function<int(const QString&)>& fieldType, int textMode);
// Modes 0 and 1 as given; any other follows the workstation option "FilterText".
QString GridFilterText(const SyGrid* grid, Recordset* rs, int mode);
// Filters the recordset by the filter row, keeping the grid's columns and current column;
// a filter the recordset refuses is shown and cleared.
void GridRebind(SyGrid* grid, Recordset* rs, int mode);
// Empties the filter row and removes the filter; the current record stays current.
void GridClearFilter(SyGrid* grid, Recordset* rs);
// The sort after a click on a heading: descending when the records are sorted ascending by
// that field, otherwise ascending.
QString GridNextSort(const QString& currentSort, const QString& field);
// A click on a heading of a list's grid: the recordset sorted by GridNextSort of its field,
// the arrow shown on that heading only, the grid kept at its scroll position.
void GridSortByHeading(SyGrid* grid, Recordset* rs, int column);
// The common commands of a list's toolbar by the action's key: "tbfilter_off" shows the filter
// bar (the action becomes "tbfilter_on"), "tbfilter_on" hides it and clears every filter;
// "tbfirst", "tbprevious", "tbnext" and "tblast" move, the previous and next stopping at the
// ends. False for any other key.
bool GridToolbarCommand(QAction* action, SyGrid* grid, Recordset* rs);

// Lays the grid out from the stored layout of the key; no stored rows leave it as it is.
void GridLoadLayout(const QString& key, SyGrid* grid);
// The same, keeping the settings of the grid's columns that the layout names.
void GridLoadLayoutKeepColumns(const QString& key, SyGrid* grid);

// Widths (twips) widened to fill a grid of that width; unchanged when they already do.
QVector<double> FitWidths(const QVector<double>& widths, double gridWidth);
void GridFitColumns(SyGrid* grid);

// Asks while the grid's selected row shows red (the row a delete would take); the colour
// comes back whatever the answer.
bool AskWithRowRed(QWidget* grid, const std::function<bool()>& ask);

// A click on a column heading: the rows sorted by the column's field ascending, or descending
// when they are sorted ascending by it already; the heading shows the direction.
void GridSortBy(SyGrid* grid, Recordset& rs, int column);

// The toolbar's moves through a list: "tbfirst", "tbprevious" (at the beginning the first
// row), "tbnext" (at the end the last row) and "tblast". False for any other key; an empty
// or missing list does not move.
bool RecordsetNavigate(Recordset* rs, const QString& key);

// The toolbar "Toolbar1" of the on-screen cards: "Zatvori", "Filter", "Ispis", the four moves,
// "Export", "Import" and "Pomoć", each action named by its key ("tbclose" ... "tbhelp");
// a click calls onKey with the key.
QToolBar* CardToolbar(QWidget* parent, const std::function<void(const QString&)>& onKey);

// The rows of the bookmarks, each with the values of the recordset's first fieldCount
// fields, a tab after each value and a line break after each row.
QString RowsToText(Recordset& rs, const QVector<qint64>& bookmarks, int fieldCount);
// The selected rows of the grid to the clipboard as plain text.
void GridToClipboard(SyGrid* grid, Recordset* rs);
// Every line of the list to the clipboard, each followed by a line break.
void ListBoxToText(QListWidget* list);

}  // namespace sy_util
