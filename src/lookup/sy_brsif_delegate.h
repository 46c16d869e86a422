#pragma once
#include "ui/sygriddelegate.h"

class sy_brsif;
struct GridColumn;

// The cells of the lookup browser's grid: value items, check boxes, colour patches, back
// colours, red negatives, wrapped text, the rows coloured by the article's colour, the cells
// that a list computes, and the tips of the catalogue-number text.
class sy_brsif_delegate : public SyGridDelegate {
  Q_OBJECT
 public:
  explicit sy_brsif_delegate(sy_brsif* browser);

  // How a cell is drawn: its text, colours, alignment and check box.
  QStyleOptionViewItem Style(const QModelIndex& index) const;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const GridColumn* column(const QModelIndex& index) const;
  QVariant rowValue(const QModelIndex& index, const QString& field) const;

  sy_brsif* browser_;
};
