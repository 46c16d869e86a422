#include "ui/sygridheader.h"
#include <QLineEdit>

SyGridHeader::SyGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
  setHighlightSections(false);
  connect(this, &QHeaderView::sectionResized, this, &SyGridHeader::placeEditors);
  connect(this, &QHeaderView::geometriesChanged, this, &SyGridHeader::placeEditors);
}

int SyGridHeader::editorHeight() const {
  return fontMetrics().height() + 8;
}

QSize SyGridHeader::sizeHint() const {
  QSize s = QHeaderView::sizeHint();
  if (on_) s.setHeight(s.height() + editorHeight());
  return s;
}

void SyGridHeader::setFilterBar(bool on) {
  if (on_ == on) return;
  on_ = on;
  placeEditors();
  updateGeometry();
}

QLineEdit* SyGridHeader::editor(int logical) const {
  return logical >= 0 && logical < editors_.size() ? editors_[logical] : nullptr;
}

void SyGridHeader::setEditorCount(int n) {
  while (editors_.size() > n) delete editors_.takeLast();
  while (editors_.size() < n) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("filter%1").arg(editors_.size()));
    const int logical = int(editors_.size());
    connect(e, &QLineEdit::textEdited, this,
            [this, logical](const QString& t) { Q_EMIT filterEdited(logical, t); });
    editors_.push_back(e);
  }
  placeEditors();
}

void SyGridHeader::placeEditors() {
  const int h = editorHeight();
  const int top = height() - h;
  for (int i = 0; i < editors_.size(); ++i) {
    QLineEdit* e = editors_[i];
    const bool show = on_ && i < count() && !isSectionHidden(i);
    if (show) e->setGeometry(sectionViewportPosition(i), top, sectionSize(i), h);
    e->setVisible(show);
  }
}

void SyGridHeader::paintSection(QPainter* painter, const QRect& rect, int logical) const {
  QRect r = rect;
  if (on_) r.setHeight(rect.height() - editorHeight());
  QHeaderView::paintSection(painter, r, logical);
}
