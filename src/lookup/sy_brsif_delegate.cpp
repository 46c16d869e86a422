#include "lookup/sy_brsif_delegate.h"

#include "company/recordsetmodel.h"
#include "lookup/gridlayout.h"
#include "lookup/sy_brsif_logic.h"
#include "ui/sy_color.h"
#include "ui/sygrid.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// The first column keeps the light grey of the grid's design.
const QColor kFirstColumn(225, 225, 225);

Qt::Alignment alignment(int code) {
  switch (code) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace

sy_brsif_delegate::sy_brsif_delegate(SyGrid* grid, const GridLayout* layout,
                                     const LayoutSettings* settings)
    : SyGridDelegate(grid), layout_(layout), settings_(settings) {}

const GridColumn* sy_brsif_delegate::column(const QModelIndex& index) const {
  const QVector<GridColumn>& cols = layout_->columns;
  return index.column() >= 0 && index.column() < cols.size() ? &cols[index.column()] : nullptr;
}

QVariant sy_brsif_delegate::rowValue(const QModelIndex& index, const QString& field) const {
  const int c = layout_->ColumnOfField(field);
  return c < 0 ? QVariant() : index.siblingAtColumn(c).data(RecordsetModel::ValueRole);
}

QStyleOptionViewItem sy_brsif_delegate::Style(const QModelIndex& index) const {
  QStyleOptionViewItem option;
  initStyleOption(&option, index);
  return option;
}

void sy_brsif_delegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
  SyGridDelegate::initStyleOption(option, index);
  const GridColumn* c = column(index);
  if (!c) return;
  const GridLayout& layout = *layout_;
  const QVariant value = index.data(RecordsetModel::ValueRole);
  if (c->FormatEvent() && layout.id == QLatin1String("DARTDCIJ")) {
    option->text = sy_brsif_logic::DartDcijCellText(
        *c, value, [&](const QString& f) { return rowValue(index, f); }, *settings_);
  } else {
    option->text = c->Text(value);
  }
  if (c->align >= 0) option->displayAlignment = alignment(c->align) | Qt::AlignVCenter;
  if (c->checkBox) {
    option->features |= QStyleOptionViewItem::HasCheckIndicator;
    option->checkState = value.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    option->text.clear();
  }
  if (c->wrap) option->features |= QStyleOptionViewItem::WrapText;

  qint64 back = -1;
  if (c->colorCell) back = sy_brsif_logic::StoredColour(value);
  if (back >= 0) {
    option->palette.setColor(QPalette::Text, sy_color::ToQColor(back));
  } else if (layout.rowStyle && layout.id == QLatin1String("DART")) {
    back = sy_brsif_logic::StoredColour(rowValue(index, QStringLiteral("DART_BCK")));
  }
  if (back < 0) back = c->backColor;
  if (back >= 0)
    option->backgroundBrush = sy_color::ToQColor(back);
  else if (index.column() == 0)
    option->backgroundBrush = kFirstColumn;
  if (c->redNegatives && option->text.contains(QLatin1Char('-')))
    option->palette.setColor(QPalette::Text, sy_color::ToQColor(255));
}

bool sy_brsif_delegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip)
    return SyGridDelegate::helpEvent(event, view, option, index);
  const GridColumn* c = column(index);
  // Only the catalogue-number text shows its whole content as a tip.
  if (layout_->cellTips && c &&
      c->field.compare(QLatin1String("DART_TXTEU"), Qt::CaseInsensitive) == 0) {
    const QString text = index.data(RecordsetModel::ValueRole).toString();
    if (!text.isEmpty()) {
      QToolTip::showText(event->globalPos(),
                         QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
                             QStringLiteral("</p>"),
                         view);
      return true;
    }
  }
  QToolTip::hideText();
  return true;
}
