#pragma once
#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QVector>

class Recordset;

// A grid's view of a recordset: one row per visible row (filter and sort applied), columns
// bound to fields by name. Edits are written through the recordset (one Update per cell).
// Follows the recordset: Requery, Filter and Sort reset the model; updates, additions and
// deletions, here or in a clone, change only their row.
class RecordsetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // The exact value of the field (Currency stays Currency); DisplayRole gives money as double.
  static constexpr int ValueRole = Qt::UserRole + 1;

  explicit RecordsetModel(QObject* parent = nullptr);
  explicit RecordsetModel(Recordset* rs, QObject* parent = nullptr);

  Recordset* recordset() const { return rs_; }
  void setRecordset(Recordset* rs);

  // With no columns set, every field of the recordset in its order, captioned by its name.
  void setColumns(const QStringList& fields, const QStringList& captions = {});
  int addColumn(const QString& field, const QString& caption = QString());
  void clearColumns();
  QString columnField(int column) const;
  // Field number of a column in the recordset; -1 for a column bound to no (existing) field.
  int columnFieldIndex(int column) const;
  void setColumnEditable(int column, bool editable);
  // Every column at once.
  void setEditable(bool editable);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Moves the recordset to the row, sets the field and updates; false with the
  // recordset's error when it is refused.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  struct Column {
    QString field;
    QString caption;
    bool editable = false;
    int index = -1;
  };
  void bind();
  void connectRecordset();
  void resolve();

  QPointer<Recordset> rs_;
  QVector<Column> columns_;
  bool allFields_ = true;
  bool allEditable_ = false;
};
