#pragma once
#include <QHash>
#include <QPointer>
#include <QTableView>
#include <QVector>
#include "company/recordset.h"
#include "ui/sygridcolumn.h"

class QLineEdit;
class RecordsetModel;
class SyGridHeader;

// The list grid: a table over a recordset with the columns of SyGridColumn (widths in
// twips, hidden columns, alignment and number format), a filter row under the captions,
// and the recordset's current row following the grid's current row and back.
//
// A list form binds it in a few lines:
//   tdbg_part->setRecordset(rs);
//   tdbg_part->setColumns({{"Šifra", "PART_SIF", 1000}, ...});
//   tdbg_part->setLayoutKey("PART");            // stored layout, Shift+F12 edits it
//   connect(tdbg_part, &SyGrid::FilterChange, [=] { sy_util::GridRebind(tdbg_part, rs, 3); });
class SyGrid : public QTableView {
  Q_OBJECT
 public:
  explicit SyGrid(QWidget* parent = nullptr);
  ~SyGrid() override;

  void setRecordset(Recordset* rs);
  Recordset* recordset() const { return rs_; }
  RecordsetModel* recordsetModel() const { return model_; }

  const QVector<SyGridColumn>& columns() const { return columns_; }
  void setColumns(const QVector<SyGridColumn>& columns);
  int addColumn(const SyGridColumn& column);
  void setColumn(int index, const SyGridColumn& column);
  int columnCount() const { return int(columns_.size()); }

  // Cells may be changed (written through the recordset).
  void setAllowUpdate(bool allow);
  bool allowUpdate() const { return allowUpdate_; }

  void setFilterBar(bool on);
  bool filterBar() const;
  QLineEdit* filterEditor(int column) const;
  void setFilterText(int column, const QString& text);

  // The grid key of its stored layout: lays the grid out from it at once, and Shift+F12 in
  // the grid opens the layout editor over the table (empty: the key).
  void setLayoutKey(const QString& key, const QString& table = QString());
  const QString& layoutKey() const { return layoutKey_; }

  // The column under the mouse or the keyboard, as the filter leaves it.
  int currentColumn() const;
  void setCurrentColumn(int column);
  // Rows selected, in the order they were selected.
  QVector<int> selectedRowList() const;

 Q_SIGNALS:
  // The user changed a text of the filter row.
  void FilterChange();

 protected:
  void keyReleaseEvent(QKeyEvent* e) override;
  void updateGeometries() override;

 private:
  void applyColumns();
  void followRecordset();
  void followGrid(const QModelIndex& current);

  QPointer<Recordset> rs_;
  RecordsetModel* model_;
  SyGridHeader* header_;
  QVector<SyGridColumn> columns_;
  QString layoutKey_, layoutTable_;
  bool allowUpdate_ = false;
  bool applying_ = false;
  bool syncing_ = false;
  QHash<int, qint64> selectionSeq_;  // row -> when it was selected
  qint64 selectionCount_ = 0;
};
