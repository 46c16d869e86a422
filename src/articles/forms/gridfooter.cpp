#include "articles/forms/gridfooter.h"

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

GridFooter::GridFooter(QTableView* grid)
    : QHeaderView(Qt::Horizontal, grid->parentWidget()),
      grid_(grid),
      texts_(new QStandardItemModel(0, grid->model()->columnCount(), this)) {
  setObjectName(grid->objectName() + QStringLiteral("_Footer"));
  setModel(texts_);
  setSectionsClickable(false);
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < texts_->columnCount(); ++c) setText(c, QString());
  QHeaderView* header = grid->horizontalHeader();
  connect(header, &QHeaderView::sectionResized, this, [this] { follow(); });
  connect(header, &QHeaderView::geometriesChanged, this, [this] { follow(); });
  connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
  follow();
}

void GridFooter::follow() {
  QHeaderView* header = grid_->horizontalHeader();
  for (int c = 0; c < count() && c < header->count(); ++c) {
    setSectionHidden(c, header->isSectionHidden(c));
    resizeSection(c, header->sectionSize(c));
  }
  setOffset(header->offset());
}

void GridFooter::setText(int column, const QString& text) {
  texts_->setHeaderData(column, Qt::Horizontal, text);
  texts_->setHeaderData(column, Qt::Horizontal, int(Qt::AlignRight | Qt::AlignVCenter),
                        Qt::TextAlignmentRole);
}

QString GridFooter::text(int column) const {
  return texts_->headerData(column, Qt::Horizontal).toString();
}
