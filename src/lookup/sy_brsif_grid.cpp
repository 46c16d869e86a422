#include "lookup/sy_brsif_grid.h"

#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"

#include <QHeaderView>

namespace sy_brsif_grid {

QVector<SyGridColumn> ToGrid(const QVector<GridColumn>& columns) {
  QVector<SyGridColumn> out;
  for (const GridColumn& c : columns) {
    SyGridColumn g(c.caption, c.field, c.width);
    g.visible = c.visible && c.width > 0;
    g.alignment = c.align >= 0 ? c.align : SyGridColumn::AlignGeneral;
    // Value items and the list's own cell texts are the browser's cells' business.
    if (c.values.isEmpty() && !c.FormatEvent()) g.numberFormat = c.format;
    out << g;
  }
  return out;
}

QVector<GridColumn> FromGrid(const QVector<SyGridColumn>& columns) {
  QVector<GridColumn> out;
  for (const SyGridColumn& g : columns) {
    GridColumn c;
    c.caption = g.caption;
    c.field = g.dataField;
    c.width = int(g.width);
    c.visible = g.visible;
    c.align = g.alignment == SyGridColumn::AlignGeneral ? -1 : g.alignment;
    c.format = g.numberFormat;
    out << c;
  }
  return out;
}

void ShowInOrder(SyGrid* grid, const GridLayout& layout) {
  QHeaderView* h = grid->horizontalHeader();
  const QVector<int> order = layout.DisplayOrder();
  for (int visual = 0; visual < order.size() && order[visual] < h->count(); ++visual)
    if (h->visualIndex(order[visual]) != visual)
      h->moveSection(h->visualIndex(order[visual]), visual);
}

void ShowFilterBar(SyGrid* grid, Recordset* list, bool on) {
  if (!on) {
    grid->setFocus();
    grid->setFilterBar(false);
    sy_util::GridClearFilter(grid, list);
    return;
  }
  grid->setFilterBar(true);
  QPalette p = grid->palette();
  p.setColor(QPalette::Highlight, QColor(255, 255, 0));
  p.setColor(QPalette::HighlightedText, Qt::black);
  grid->setPalette(p);
}

}  // namespace sy_brsif_grid
