#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include "company/dbconnection.h"

// Rewrites some columns of many rows of one table, found by AUTOID, a few hundred rows per
// statement ("UPDATE ... FROM (VALUES ...)", which both engines read alike). Rows are kept
// until Flush; the caller runs Flush inside its own transaction.
namespace stock {

class BatchUpdate {
 public:
  // table and columns are names of the table definitions, never outside text.
  BatchUpdate(DbConnection& conn, const QString& table, const QStringList& columns);

  // One row: its AUTOID and a value for every column, in the order given.
  void Add(qint64 autoId, const QVariantList& values);
  int pending() const { return int(rows_.size()); }
  void Clear() { rows_.clear(); }
  // Writes every kept row; false on the first failed statement (the connection says why).
  bool Flush();

 private:
  bool writeChunk(qsizetype from, qsizetype count);

  DbConnection& conn_;
  QString table_;
  QStringList columns_;
  QVector<QVariantList> rows_;
};

}  // namespace stock
