#pragma once
#include "ui/sygriddelegate.h"

class GridLayout;
class LayoutSettings;
class SyGrid;
struct GridColumn;

// The cells of a grid laid out by the layout engine (the lookup browser's and the
// transaction picker's): value items, check boxes, colour patches, back colours, red
// negatives, wrapped text, the rows coloured by the article's colour, the cells that a list
// computes, and the tips of the catalogue-number text. The layout and settings are the
// window's and outlive the delegate.
class sy_brsif_delegate : public SyGridDelegate {
  Q_OBJECT
 public:
  sy_brsif_delegate(SyGrid* grid, const GridLayout* layout, const LayoutSettings* settings);

  // How a cell is drawn: its text, colours, alignment and check box.
  QStyleOptionViewItem Style(const QModelIndex& index) const;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const GridColumn* column(const QModelIndex& index) const;
  QVariant rowValue(const QModelIndex& index, const QString& field) const;

  const GridLayout* layout_;
  const LayoutSettings* settings_;
};
