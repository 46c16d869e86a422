#include "company/recordsetmodel.h"
#include "company/recordset.h"
#include "core/currency.h"

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

RecordsetModel::RecordsetModel(Recordset* rs, QObject* parent) : QAbstractTableModel(parent) {
  setRecordset(rs);
}

void RecordsetModel::setRecordset(Recordset* rs) {
  beginResetModel();
  if (rs_) disconnect(rs_, nullptr, this, nullptr);
  rs_ = rs;
  connectRecordset();
  resolve();
  endResetModel();
}

void RecordsetModel::connectRecordset() {
  if (!rs_) return;
  connect(rs_, &Recordset::aboutToReset, this, [this] { beginResetModel(); });
  connect(rs_, &Recordset::reset, this, [this] {
    resolve();
    endResetModel();
  });
  connect(rs_, &Recordset::aboutToInsertRow, this,
          [this](int row) { beginInsertRows({}, row, row); });
  connect(rs_, &Recordset::rowInserted, this, [this](int) { endInsertRows(); });
  connect(rs_, &Recordset::aboutToRemoveRow, this,
          [this](int row) { beginRemoveRows({}, row, row); });
  connect(rs_, &Recordset::rowRemoved, this, [this](int) { endRemoveRows(); });
  connect(rs_, &Recordset::rowChanged, this, [this](int row) {
    if (!columns_.isEmpty())
      Q_EMIT dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
  });
  connect(rs_, &QObject::destroyed, this, [this] {
    beginResetModel();
    rs_ = nullptr;
    resolve();
    endResetModel();
  });
}

// Binds columns to field numbers; with no columns set, shows every field.
void RecordsetModel::resolve() {
  if (allFields_) {
    const bool editable = allEditable_;
    columns_.clear();
    for (int i = 0; rs_ && i < rs_->FieldCount(); ++i)
      columns_.push_back({rs_->FieldName(i), rs_->FieldName(i), editable, i});
    return;
  }
  for (Column& c : columns_) c.index = rs_ && !c.field.isEmpty() ? rs_->FieldIndex(c.field) : -1;
}

void RecordsetModel::setColumns(const QStringList& fields, const QStringList& captions) {
  beginResetModel();
  allFields_ = false;
  columns_.clear();
  for (qsizetype i = 0; i < fields.size(); ++i)
    columns_.push_back(
        {fields[i], i < captions.size() ? captions[i] : fields[i], allEditable_, -1});
  resolve();
  endResetModel();
}

int RecordsetModel::addColumn(const QString& field, const QString& caption) {
  const int at = allFields_ ? 0 : int(columns_.size());
  if (allFields_) {
    beginResetModel();
    allFields_ = false;
    columns_.clear();
    endResetModel();
  }
  beginInsertColumns({}, at, at);
  columns_.push_back({field, caption.isNull() ? field : caption, allEditable_, -1});
  resolve();
  endInsertColumns();
  return at;
}

void RecordsetModel::clearColumns() {
  beginResetModel();
  allFields_ = true;
  resolve();
  endResetModel();
}

QString RecordsetModel::columnField(int column) const {
  return column >= 0 && column < columns_.size() ? columns_[column].field : QString();
}

int RecordsetModel::columnFieldIndex(int column) const {
  return column >= 0 && column < columns_.size() ? columns_[column].index : -1;
}

void RecordsetModel::setColumnEditable(int column, bool editable) {
  if (column >= 0 && column < columns_.size()) columns_[column].editable = editable;
}

void RecordsetModel::setEditable(bool editable) {
  allEditable_ = editable;
  for (Column& c : columns_) c.editable = editable;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !rs_ ? 0 : rs_->VisibleRowCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
  if (!rs_ || !index.isValid() ||
      (role != Qt::DisplayRole && role != Qt::EditRole && role != ValueRole))
    return {};
  const int field = columnFieldIndex(index.column());
  if (field < 0) return {};
  const QVariant v = rs_->ValueAt(index.row(), field);
  if (role == Qt::DisplayRole && v.userType() == qMetaTypeId<Currency>())
    return v.value<Currency>().toDouble();
  return v;
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return section >= 0 && section < columns_.size() ? QVariant(columns_[section].caption)
                                                   : QVariant();
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && rs_ && index.column() < columns_.size() &&
      columns_[index.column()].editable && columns_[index.column()].index >= 0 &&
      rs_->LockType() != RsLock::ReadOnly)
    f |= Qt::ItemIsEditable;
  return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!rs_ || !index.isValid() || (role != Qt::EditRole && role != ValueRole)) return false;
  const int field = columnFieldIndex(index.column());
  if (field < 0 || !(flags(index) & Qt::ItemIsEditable)) return false;
  if (!rs_->SetAbsolutePosition(index.row() + 1)) return false;
  if (!rs_->Fields(field).SetValue(value)) return false;
  if (!rs_->Update()) {
    rs_->CancelUpdate();
    return false;
  }
  return true;
}
