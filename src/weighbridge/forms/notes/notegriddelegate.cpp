#include "weighbridge/forms/notes/notegriddelegate.h"

#include <QPainter>
#include <QPixmap>

#include "company/recordset.h"
#include "core/format.h"
#include "ui/sygrid.h"

namespace {

QIcon lamp(const QColor& c) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(c);
  p.setPen(c.darker(150));
  p.drawEllipse(2, 2, 12, 12);
  return QIcon(pm);
}

}  // namespace

NoteGridDelegate::NoteGridDelegate(SyGrid* grid) : SyGridDelegate(grid), grid_(grid) {}

void NoteGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
  SyGridDelegate::initStyleOption(option, index);
  Recordset* rs = grid_->recordset();
  const int col = index.column();
  if (!rs || col < 0 || col >= grid_->columnCount()) return;
  if (grid_->columns().at(col).dataField.compare(QLatin1String("VAGADODV_STA"),
                                                 Qt::CaseInsensitive) == 0) {
    static const QIcon open = lamp(QColor(0, 170, 0)), locked = lamp(QColor(210, 0, 0));
    const bool isOpen = index.data(Qt::DisplayRole).toInt() == 0;
    option->text = isOpen ? QStringLiteral("otvoreno") : QStringLiteral("zatvoreno");
    option->icon = isOpen ? open : locked;
    option->features |= QStyleOptionViewItem::HasDecoration;
  }
  const int first = rs->FieldIndex(QStringLiteral("VAGADODV_ODV1IZN"));
  const int second = rs->FieldIndex(QStringLiteral("VAGADODV_ODV2IZN"));
  if (first < 0 || second < 0 || index.row() >= rs->VisibleRowCount()) return;
  const double out = Round(rs->ValueAt(index.row(), first).toDouble(), 0) -
                     Round(rs->ValueAt(index.row(), second).toDouble(), 0);
  if (out < 0) option->palette.setColor(QPalette::Text, Qt::blue);
}
