#pragma once
#include <QStyledItemDelegate>

class SyGrid;

// Shows each cell through its column's format and alignment; a column with value items is
// edited with a list of them.
class SyGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit SyGridDelegate(SyGrid* grid);

  // The text of a value in a column of that format (empty: the value as it is; dates
  // without a time show only the date).
  static QString CellText(const QVariant& value, const QString& format);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  SyGrid* grid_;
};
