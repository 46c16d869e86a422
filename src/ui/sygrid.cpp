#include "ui/sygrid.h"
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "core/appcontext.h"
#include "ui/rk_e_sfrm.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygriddelegate.h"
#include "ui/sygridheader.h"
#include "ui/twips.h"

SyGrid::SyGrid(QWidget* parent)
    : QTableView(parent), model_(new RecordsetModel(this)), header_(new SyGridHeader(this)) {
  setHorizontalHeader(header_);
  setModel(model_);
  setItemDelegate(new SyGridDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  verticalHeader()->hide();
  // Every row is as high as the workstation asks: the view then needs no row measuring,
  // which keeps a grid of many rows quick.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(
      qMax(sy_twips::ToPixels(this, app().options.TDBGRID_ROWHEIGHT), 8));
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setStretchLastSection(false);

  // Widths the user drags and columns the form hides or shows stay in the columns.
  connect(header_, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
    if (applying_ || logical < 0 || logical >= columns_.size()) return;
    columns_[logical].visible = size > 0;
    if (size > 0) columns_[logical].width = sy_twips::FromPixels(this, size);
  });
  connect(header_, &SyGridHeader::filterEdited, this, [this](int logical, const QString& text) {
    if (logical < columns_.size()) columns_[logical].filterText = text;
    Q_EMIT FilterChange();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, header_, &SyGridHeader::placeEditors);
  // A model reset (filter, sort, requery) would give the sections default sizes.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    applyColumns();
    followRecordset();
  });
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { followGrid(current); });
  // The order rows were selected in, for the clipboard: each selected row gets the next
  // number (a hash, so selecting 100,000 rows at once stays quick).
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected, const QItemSelection& deselected) {
            for (const QItemSelectionRange& r : deselected)
              for (int row = r.top(); row <= r.bottom(); ++row) selectionSeq_.remove(row);
            for (const QItemSelectionRange& r : selected)
              for (int row = r.top(); row <= r.bottom(); ++row)
                if (!selectionSeq_.contains(row)) selectionSeq_.insert(row, ++selectionCount_);
          });
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this,
          [this] { selectionSeq_.clear(); });
}

SyGrid::~SyGrid() = default;

void SyGrid::setRecordset(Recordset* rs) {
  if (rs_) disconnect(rs_, nullptr, this, nullptr);
  rs_ = rs;
  model_->setRecordset(rs);
  // Without columns of its own the grid shows every field under its name.
  if (columns_.isEmpty() && rs_) {
    for (int i = 0; i < rs_->FieldCount(); ++i) {
      SyGridColumn c;
      c.caption = c.dataField = rs_->FieldName(i);
      columns_.push_back(c);
    }
  }
  if (rs_) connect(rs_, &Recordset::currentChanged, this, &SyGrid::followRecordset);
  applyColumns();
  followRecordset();
}

void SyGrid::setColumns(const QVector<SyGridColumn>& columns) {
  columns_ = columns;
  applyColumns();
}

int SyGrid::addColumn(const SyGridColumn& column) {
  columns_.push_back(column);
  applyColumns();
  return int(columns_.size()) - 1;
}

void SyGrid::setColumn(int index, const SyGridColumn& column) {
  if (index < 0 || index >= columns_.size()) return;
  columns_[index] = column;
  applyColumns();
}

void SyGrid::applyColumns() {
  if (applying_) return;
  applying_ = true;
  QStringList fields, captions;
  for (const SyGridColumn& c : columns_) {
    fields << c.dataField;
    captions << c.caption;
  }
  // The model's columns change only when the fields or captions do; a reset of its rows
  // keeps them.
  bool same = model_->columnCount() == columns_.size();
  for (int i = 0; same && i < columns_.size(); ++i)
    same = model_->columnField(i) == fields[i] &&
           model_->headerData(i, Qt::Horizontal).toString() == captions[i];
  if (!same) model_->setColumns(fields, captions);
  model_->setEditable(allowUpdate_);
  header_->setEditorCount(int(columns_.size()));
  for (int i = 0; i < columns_.size(); ++i) {
    const SyGridColumn& c = columns_[i];
    if (c.locked) model_->setColumnEditable(i, false);
    header_->resizeSection(i, qMax(sy_twips::ToPixels(this, c.width), 1));
    setColumnHidden(i, !c.visible);
    if (QLineEdit* e = header_->editor(i); e && e->text() != c.filterText) e->setText(c.filterText);
  }
  header_->placeEditors();
  applying_ = false;
}

void SyGrid::setAllowUpdate(bool allow) {
  allowUpdate_ = allow;
  model_->setEditable(allow);
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].locked) model_->setColumnEditable(i, false);
  setEditTriggers(allow ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
}

void SyGrid::setFilterBar(bool on) {
  header_->setFilterBar(on);
  updateGeometries();
}

bool SyGrid::filterBar() const {
  return header_->filterBar();
}

QLineEdit* SyGrid::filterEditor(int column) const {
  return header_->editor(column);
}

void SyGrid::setFilterText(int column, const QString& text) {
  if (column < 0 || column >= columns_.size()) return;
  columns_[column].filterText = text;
  if (QLineEdit* e = header_->editor(column)) e->setText(text);
}

void SyGrid::setLayoutKey(const QString& key, const QString& table) {
  layoutKey_ = key;
  layoutTable_ = table;
  sy_util::GridLoadLayout(key, this);
}

int SyGrid::currentColumn() const {
  return currentIndex().isValid() ? currentIndex().column() : 0;
}

void SyGrid::setCurrentColumn(int column) {
  const int row = currentIndex().isValid() ? currentIndex().row() : 0;
  if (model_->rowCount() > 0)
    selectionModel()->setCurrentIndex(model_->index(row, column), QItemSelectionModel::NoUpdate);
}

QVector<int> SyGrid::selectedRowList() const {
  QVector<std::pair<qint64, int>> order;
  for (const QModelIndex& i : selectionModel()->selectedRows())
    order.push_back({selectionSeq_.value(i.row(), std::numeric_limits<qint64>::max()), i.row()});
  std::sort(order.begin(), order.end());
  QVector<int> rows;
  for (const auto& o : order) rows << o.second;
  return rows;
}

void SyGrid::updateGeometries() {
  QTableView::updateGeometries();
  header_->placeEditors();
}

void SyGrid::keyReleaseEvent(QKeyEvent* e) {
  if (!layoutKey_.isEmpty() && sy_keys::KeyCode(e->key()) == sy_keys::F12 &&
      sy_keys::ShiftState(e->modifiers()) == sy_keys::ShiftMask) {
    QString table = layoutTable_;
    rk_e_sfrm editor(window());
    editor.Form_Init(layoutKey_, this, table);
    return;
  }
  QTableView::keyReleaseEvent(e);
}

void SyGrid::followRecordset() {
  if (syncing_ || !rs_) return;
  const int pos = rs_->AbsolutePosition();
  if (pos < 1 || pos > model_->rowCount()) return;
  syncing_ = true;
  const int col = currentIndex().isValid() ? currentIndex().column() : 0;
  if (currentIndex().row() != pos - 1)
    selectionModel()->setCurrentIndex(
        model_->index(pos - 1, col),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  syncing_ = false;
}

void SyGrid::followGrid(const QModelIndex& current) {
  if (syncing_ || !rs_ || !current.isValid()) return;
  syncing_ = true;
  if (rs_->AbsolutePosition() != current.row() + 1) rs_->SetAbsolutePosition(current.row() + 1);
  syncing_ = false;
}
