#include "report/reportpreview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include "report/reportdocument.h"

namespace {
constexpr int kGap = 10;  // pixels around and between pages
}

ReportPreview::ReportPreview(const ReportDocument& doc, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc) {
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

double ReportPreview::scale() const {
  return widest_ <= 0 ? 0 : std::max(1, viewport()->width() - 2 * kGap) / widest_;
}

void ReportPreview::layoutPages(int keep) {
  const double s = scale();
  int y = kGap;
  for (int i = 0; i < pageCount(); ++i) {
    tops_[size_t(i)] = y;
    y += int(doc_.pageSetupOf(i).paperHeight() * s) + kGap;
  }
  height_ = y;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, height_ - viewport()->height()));
  bar->setPageStep(viewport()->height());
  bar->setSingleStep(std::max(1, viewport()->height() / 20));
  if (keep > 1) setCurrentPage(keep);
}

void ReportPreview::updatePreview() {
  // A rebuilt document keeps the page in view where it still has it.
  const int keep = currentPage();
  tops_.assign(size_t(doc_.pageCount()), 0);
  widest_ = 0;
  for (int i = 0; i < pageCount(); ++i)
    widest_ = std::max(widest_, doc_.pageSetupOf(i).paperWidth());
  layoutPages(keep);
  viewport()->update();
}

int ReportPreview::currentPage() const {
  if (tops_.empty()) return 0;
  const int y = verticalScrollBar()->value() + kGap;
  const auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
  return std::max(1, int(it - tops_.begin()));
}

void ReportPreview::setCurrentPage(int page) {
  if (page < 1 || page > pageCount()) return;
  verticalScrollBar()->setValue(tops_[size_t(page - 1)] - kGap);
}

void ReportPreview::paintEvent(QPaintEvent* e) {
  const double s = scale();
  if (tops_.empty() || s <= 0) return;
  QPainter p(viewport());
  const int offset = verticalScrollBar()->value();
  const QRect area = e->rect().translated(0, offset);
  // The first page whose bottom lies below the area's top, up to the first below its bottom.
  auto it = std::upper_bound(tops_.begin(), tops_.end(), area.top());
  int i = std::max(0, int(it - tops_.begin()) - 1);
  for (; i < pageCount() && tops_[size_t(i)] <= area.bottom(); ++i) {
    const ReportPageSetup& setup = doc_.pageSetupOf(i);
    const QRect page(kGap, tops_[size_t(i)] - offset, int(setup.paperWidth() * s),
                     int(setup.paperHeight() * s));
    p.fillRect(page.translated(3, 3), palette().shadow());
    p.fillRect(page, Qt::white);
    p.save();
    p.translate(page.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), page.size()));
    const double dpi = s * kTwipsPerInch;
    doc_.renderPage(p, i, dpi, dpi);
    p.restore();
  }
}

void ReportPreview::resizeEvent(QResizeEvent* e) {
  const int keep = currentPage();
  QAbstractScrollArea::resizeEvent(e);
  layoutPages(keep);
}
