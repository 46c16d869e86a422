#include "docfamily/forms/docgriddelegate.h"

#include "company/recordsetmodel.h"
#include "ui/sygrid.h"

DocGridDelegate::DocGridDelegate(SyGrid* grid) : SyGridDelegate(grid), grid_(grid) {}

void DocGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                      const QModelIndex& index) const {
  SyGridDelegate::initStyleOption(option, index);
  const int col = index.column();
  if (col < 0 || col >= grid_->columnCount()) return;
  const QString field = grid_->columns().at(col).dataField.toUpper();
  if (!stateField_.isEmpty() && field == stateField_) {
    const bool locked = index.data(RecordsetModel::ValueRole).toInt() == 1;
    option->text = locked ? QStringLiteral("zaključan") : QStringLiteral("u obradi");
    option->palette.setColor(QPalette::Text, locked ? Qt::red : Qt::darkGreen);
  } else if (redNegatives_.contains(field) && option->text.contains(QLatin1Char('-'))) {
    option->palette.setColor(QPalette::Text, Qt::red);
  }
}
