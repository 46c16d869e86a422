#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "company/dbconnection.h"

// Rewrites some columns of many rows of one table, found by AUTOID, a few hundred rows per
// statement ("UPDATE ... FROM (VALUES ...)", which both engines read alike). Rows are kept
// until Flush, which writes them in AUTOID order: the table's pages are then met one after
// the other, which keeps a large rewrite on SQLite several times faster than in the order the
// rows came. The caller runs Flush inside its own transaction.
namespace stock {

class BatchUpdate {
 public:
  // table and columns are names of the table definitions, never outside text.
  BatchUpdate(DbConnection& conn, const QString& table, const QStringList& columns);

  // One row: its AUTOID and a value for every column, in the order given.
  void Add(qint64 autoId, const QVariantList& values);
  int pending() const { return int(rows_.size()); }
  void Clear() { rows_.clear(); }
  // Writes every kept row; false on the first failed statement (the connection says why) or
  // when between, asked after each statement, answers false (*stopped then set).
  bool Flush(const std::function<bool()>& between = {}, bool* stopped = nullptr);

 private:
  bool writeChunk(qsizetype from, qsizetype count);

  DbConnection& conn_;
  QString table_;
  QStringList columns_;
  QVector<QVariantList> rows_;
};

}  // namespace stock
