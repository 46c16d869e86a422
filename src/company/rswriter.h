#pragma once
#include <array>
#include <memory>
#include <vector>
#include "company/recordstore.h"

// Writes rows of a recordset back to the base table of its fields, keyed by AUTOID, on
// the recordset's connection (inside the caller's transaction when there is one).
// Update and delete lock the row first and compare it with the values the recordset
// read; a row changed or deleted meanwhile is refused. After a write the store holds
// what the database stored (the new AUTOID included).
class RsWriter {
 public:
  RsWriter(DbConnection& conn, const RecordStore& store);

  // Empty when the fields have a base table with AUTOID; else why they cannot be written.
  const QString& problem() const { return problem_; }

  // values/set: the edit buffer by field, already of the fields' types. After the write
  // the store row holds what the database stored; on a failed update it is left as it was.
  // insert: the new row's values are in the store already; set says which fields.
  // Inside the caller's transaction the row may go on before the database answered
  // (dblater.h): its AUTOID then reaches the store row with the answer, by settle() at the
  // latest.
  bool insert(const std::shared_ptr<RecordStore>& store, uint32_t row,
              const std::vector<char>& set);
  bool update(RecordStore& store, uint32_t row, const std::vector<QVariant>& values,
              const std::vector<char>& set);
  bool remove(RecordStore& store, uint32_t row);
  // The stored values of the row of that AUTOID into a store row (the fields of the base
  // table; others stay as they are). False when the table has no such row (error() empty)
  // or the query failed.
  bool read(RecordStore& store, uint32_t row, qint64 autoId);
  int autoIdField() const { return autoIdField_; }
  // New rows whose AUTOID is still to come; settle() waits for them (false when the writes
  // failed: those rows keep a Null AUTOID).
  bool awaiting() const { return *awaiting_ > 0; }
  bool settle();

  const QString& error() const { return error_; }
  bool conflict() const { return conflict_; }  // the last failure was another user's change

 private:
  bool dbFail();
  // Drops the trailing blanks of the texts written, as the databases store them.
  void trimWritten(RecordStore& store, uint32_t row, const std::vector<char>& set) const;
  bool lockAndCompare(const RecordStore& store, uint32_t row);
  static void apply(RecordStore& store, uint32_t row, const std::vector<QVariant>& values,
                    const std::vector<char>& set);
  QVariant keyOf(const RecordStore& store, uint32_t row) const {
    return store.value(row, autoIdField_);
  }

  DbConnection& conn_;
  QString problem_;
  QString table_;
  int autoIdField_ = -1;
  QString autoIdColumn_;
  std::vector<int> fields_;  // written fields
  QStringList columns_;      // their columns in the table
  QString selectSql_, lockSql_;
  // The last INSERT and UPDATE built, for the set of fields they write: an edit usually
  // sets the same fields as the one before.
  std::vector<char> insertSet_, updateSet_;
  QString insertSql_, updateSql_;
  // The parameters of an INSERT, bound from the new row as stored.
  std::vector<DbParam> params_;
  std::vector<std::array<char, 24>> dateTexts_;
  QString error_;
  bool conflict_ = false;
  // Shared with the answers still to come, which may outlive the writer.
  std::shared_ptr<int> awaiting_ = std::make_shared<int>(0);
};
