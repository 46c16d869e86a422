#include "ui/sygriddelegate.h"
#include <QComboBox>
#include <QDateTime>
#include "company/recordsetmodel.h"
#include "core/currency.h"
#include "core/format.h"
#include "ui/sygrid.h"

SyGridDelegate::SyGridDelegate(SyGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QString SyGridDelegate::CellText(const QVariant& value, const QString& format) {
  if (value.isNull() || !value.isValid()) return QString();
  if (!format.isEmpty()) return sy_format::Format(value, format);
  switch (value.metaType().id()) {
    case QMetaType::QString:
      return value.toString();
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      return sy_format::Format(dt, dt.time() == QTime(0, 0)
                                       ? QStringLiteral("dd.mm.yyyy")
                                       : QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    }
    case QMetaType::QDate:
      return sy_format::Format(value.toDate(), QStringLiteral("dd.mm.yyyy"));
    default:
      return sy_format::Format(value, QString());
  }
}

void SyGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const int col = index.column();
  if (col < 0 || col >= grid_->columnCount()) return;
  const SyGridColumn& c = grid_->columns().at(col);
  const QVariant v = index.data(RecordsetModel::ValueRole);
  option->text = CellText(v, c.numberFormat);
  Qt::Alignment h = Qt::AlignLeft;
  switch (c.alignment) {
    case SyGridColumn::AlignRight:
      h = Qt::AlignRight;
      break;
    case SyGridColumn::AlignCenter:
      h = Qt::AlignHCenter;
      break;
    case SyGridColumn::AlignGeneral: {
      const int t = v.metaType().id();
      const bool number = t == QMetaType::Int || t == QMetaType::LongLong ||
                          t == QMetaType::Double || t == QMetaType::Float ||
                          t == qMetaTypeId<Currency>();
      h = number ? Qt::AlignRight : Qt::AlignLeft;
      break;
    }
    default:
      break;
  }
  option->displayAlignment = h | Qt::AlignVCenter;
}

QWidget* SyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  const int col = index.column();
  if (col >= 0 && col < grid_->columnCount() && !grid_->columns().at(col).valueItems.isEmpty()) {
    auto* cb = new QComboBox(parent);
    cb->addItems(grid_->columns().at(col).valueItems);
    return cb;
  }
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void SyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* cb = qobject_cast<QComboBox*>(editor)) {
    cb->setCurrentIndex(cb->findText(index.data(Qt::EditRole).toString()));
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void SyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
  if (auto* cb = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, cb->currentText());
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}
