#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>
#include "company/dbconnection.h"

// The rows of a recordset, held column by column in compact form: numbers in plain
// arrays, texts as UTF-8 in one pool per column, Null as one bit per cell. A column that
// holds only Nulls has no array at all until its first value. A row is addressed by its
// number in the order it was added; rows are never moved, so that number is the bookmark.
// Clones share one store.
class RecordStore {
 public:
  enum class Kind : uint8_t {
    Int32,
    Int64,
    Bool,
    Float,
    Double,
    Currency,
    DateTime,
    Text,
    Bytes,
    Other
  };
  static Kind kindOf(int adoType);

  explicit RecordStore(QVector<DbColumn> fields);

  const QVector<DbColumn>& fields() const { return fields_; }
  int fieldCount() const { return int(fields_.size()); }
  Kind kind(int col) const { return cols_[size_t(col)].kind; }
  // Field number by name, letter case ignored; -1 when missing. The first of equal names wins.
  int indexOf(const QString& name) const;

  // Every row ever added, deleted ones included.
  uint32_t rowCount() const { return rows_; }
  uint32_t addRow();  // a new row of Nulls
  // A new row with the cells of a query result, converted as setFromDb() does; false with
  // an error text when a value does not fit its field (the row stays, Null from there on).
  bool addFromDb(const DbCells& cells, QString& error);
  // Every change of a value or of the rows counts up, so work derived from the values
  // (a sorted order) knows when it is stale.
  uint64_t generation() const { return generation_; }
  void setDeleted(uint32_t row, bool deleted = true) {
    deleted_[row] = deleted;
    ++generation_;
  }
  bool isDeleted(uint32_t row) const { return deleted_[row] != 0; }

  bool isNull(uint32_t row, int col) const {
    return (cols_[size_t(col)].nulls[row >> 6] >> (row & 63)) & 1;
  }
  // An invalid QVariant for Null, else the field type's value (see coerce()).
  QVariant value(uint32_t row, int col) const;
  // v must be Null or already of the field's type.
  void setValue(uint32_t row, int col, const QVariant& v);
  // A text field's value, not Null.
  void setText(uint32_t row, int col, QStringView text);
  // Drops the trailing blanks of a stored text, as the databases store it.
  void trimText(uint32_t row, int col);
  // Stores a value as a form sets a field: converted as coerce() converts it (the size
  // checked); false with an error text, the cell unchanged, when it cannot be.
  bool setEdited(uint32_t row, int col, const QVariant& v, QString& error);

  // Typed reads for filtering and sorting, on cells that are not Null.
  // Int32/Int64/Bool: the number; Currency: ten-thousandths; DateTime: see dateKey().
  int64_t intAt(uint32_t row, int col) const;
  double doubleAt(uint32_t row, int col) const;  // Float, Double
  QString textAt(uint32_t row, int col) const;   // Text
  // The stored UTF-8 of a text cell, valid until the column next changes; a zero byte
  // follows it.
  QByteArrayView utf8At(uint32_t row, int col) const {
    const Column& c = cols_[size_t(col)];
    const TextRef r = c.text[row];
    return QByteArrayView(c.pool.data() + r.off, qsizetype(r.len));
  }
  bool textIsEmpty(uint32_t row, int col) const;

  // A text column read directly, for loops over every row: where each row's UTF-8 is in the
  // pool, and the Null bits (a row is Null where its bit is set). refs is null while the
  // column holds only Nulls. Valid until the column changes.
  struct TextRef {
    uint32_t off = 0;
    uint32_t len = 0;
  };
  struct TextColumn {
    const uint64_t* nulls;
    const TextRef* refs;
    const char* pool;
  };
  TextColumn textColumn(int col) const {
    const Column& c = cols_[size_t(col)];
    return {c.nulls.data(), c.dense ? c.text.data() : nullptr, c.pool.data()};
  }

  // A stored value as a write binds it (Text right-trimmed; DateTime as its text, written to
  // dateText, at least 24 bytes); false where only its QVariant will do. Texts point into
  // the store.
  bool paramAt(uint32_t row, int col, DbParam& p, char* dateText) const;

  // Converts a value to the type of a field: numbers round half to even, texts are
  // checked against the defined size. False with an error text when it cannot be.
  bool coerce(int col, const QVariant& in, QVariant& out, QString& error,
              bool checkSize = true) const;
  // Stores a value as the database gave it: converted like coerce(), without the size
  // check (the database's own declaration decides there).
  bool setFromDb(uint32_t row, int col, const QVariant& v, QString& error);
  // Whether a stored value is the one the database now holds (read through setFromDb's
  // conversion); texts ignore trailing blanks, which the databases drop.
  bool sameAsDb(uint32_t row, int col, const QVariant& dbValue) const;

  // Milliseconds since the start of the Julian calendar: one order for dates and times,
  // free of time zones and daylight saving.
  static int64_t dateKey(const QDateTime& dt);
  static QDateTime fromDateKey(int64_t key);

 private:
  struct Column {
    Kind kind;
    bool dense = false;           // the value array below has a place for every row
    std::vector<uint64_t> nulls;  // one bit per row, 1 = Null
    std::vector<int32_t> i32;
    std::vector<int64_t> i64;
    std::vector<float> f32;
    std::vector<double> f64;
    std::vector<TextRef> text;
    std::string pool;
    std::vector<QByteArray> bytes;
    std::vector<QVariant> other;
  };

  void setNull(Column& c, uint32_t row, bool null);
  void makeDense(Column& c);
  static void resizeTo(Column& c, size_t n);
  void setText(Column& c, uint32_t row, const QString& s);
  void setText(Column& c, uint32_t row, const char* data, size_t size);
  bool pushCell(Column& c, int col, const DbCells& cells);

  QVector<DbColumn> fields_;
  std::vector<Column> cols_;
  std::vector<uint8_t> deleted_;
  uint32_t rows_ = 0;
  uint64_t generation_ = 0;
  QHash<QString, int> byName_;  // upper-case name -> first field of that name
};
