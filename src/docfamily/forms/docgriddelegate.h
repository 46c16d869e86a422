#pragma once
#include <QSet>
#include <QString>
#include "ui/sygriddelegate.h"

// The cells of the document lists and line grids: the state of a header as "u obradi" (green) or
// "zaključan" (red), and negative amounts and quantities in red.
class DocGridDelegate : public SyGridDelegate {
  Q_OBJECT
 public:
  explicit DocGridDelegate(SyGrid* grid);
  // The field whose 0 and 1 are a document's state.
  void setStateField(const QString& field) { stateField_ = field; }
  // Fields whose negative values show in red.
  void setRedNegatives(const QSet<QString>& fields) { redNegatives_ = fields; }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  SyGrid* grid_;
  QString stateField_;
  QSet<QString> redNegatives_;
};
