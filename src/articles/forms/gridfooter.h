#pragma once
#include <QHeaderView>

class QStandardItemModel;
class QTableView;

// A row of column footers under a table: one right-aligned text per column, kept under its
// column as the columns are resized, hidden or scrolled. Named after its grid with
// "_Footer" appended.
class GridFooter : public QHeaderView {
  Q_OBJECT
 public:
  explicit GridFooter(QTableView* grid);

  void setText(int column, const QString& text);
  QString text(int column) const;

 private:
  void follow();

  QTableView* grid_;
  QStandardItemModel* texts_;
};
