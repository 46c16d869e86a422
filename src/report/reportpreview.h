#pragma once
#include <QAbstractScrollArea>
#include <vector>

class ReportDocument;

// The pages of a document one under the other, as wide as the window. Only the pages in
// view are drawn, each time they come into view: a book of twenty thousand pages shows as
// fast as one of two, and nothing of it is copied.
class ReportPreview : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit ReportPreview(const ReportDocument& doc, QWidget* parent = nullptr);

  // Takes the document's pages as they are now (after a build, a clear or a new page).
  void updatePreview();
  int pageCount() const { return int(tops_.size()); }
  // 1-based: the page at the top of the view; setting it scrolls that page's top into view.
  int currentPage() const;
  void setCurrentPage(int page);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Page tops and the scroll range for the view's width; keep: the page to show at the top.
  void layoutPages(int keep);
  // Pixels per twip: the widest page fills the view's width.
  double scale() const;

  const ReportDocument& doc_;
  std::vector<int> tops_;  // each page's top in pixels from the first page's
  double widest_ = 0;      // twips
  int height_ = 0;
};
