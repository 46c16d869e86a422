#pragma once
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include "company/dbconnection.h"

namespace exchange {

class RowSource;

struct ImportOptions {
  // The key columns of the duplicate test.
  QStringList keyFields;
  // A row whose key is already in the table is skipped (when the table had rows).
  bool skipExisting = true;
  // The table is emptied first, in the same transaction as the rows.
  bool replaceAll = false;
  // Per field of the file: the index of the table column it fills (into columns()), or
  // -1 when it is left out. Empty: by name (see MapByName).
  QVector<int> mapping;
};

struct ImportResult {
  bool ok = false;
  int added = 0;
  int skipped = 0;
  // No field of the file fills a key column: nothing was done.
  bool noKeyField = false;
  // What stopped the import (file, row and column named); nothing was written then.
  QStringList errors;
};

// Adds the rows of a file to one table in one transaction: every value is converted to
// its column's type, columns the file does not fill get their type's default, AUTOID is
// never written. A value that does not fit, a file that breaks off or a refused write
// rolls everything back, the emptying included, so the table stays as it was.
class TableImport {
 public:
  // The most value errors gathered before the import stops.
  static constexpr int kMaxErrors = 10;

  explicit TableImport(DbConnection& conn) : conn_(conn) {}
  // False, with error(), when the name is not a table of the database.
  bool prepare(const QString& table);
  const QString& table() const { return table_; }
  // The table's columns without AUTOID, in table order.
  const QVector<DbColumn>& columns() const { return columns_; }
  int columnIndex(const QString& name) const;
  // A file field fills the column of the same name (letter case aside); other names,
  // and AUTOID, fill nothing. Names never reach SQL text: only the catalogue's do.
  QVector<int> mapByName(const QStringList& fields) const;
  ImportResult run(RowSource& source, const ImportOptions& options,
                   const std::function<void(int percent)>& progress = {});
  const QString& error() const { return error_; }

 private:
  // The key of a row over the key columns, as the duplicate test compares it.
  QString keyOf(const QVector<QVariant>& row, const QVector<int>& keyCols) const;
  // The keys of the table's rows, read once.
  bool readKeys(const QVector<int>& keyCols, QSet<QString>* keys);
  // One pass over the file. waitEach: each write waits for the engine, so a refused one is
  // told with its lines; else a refused write sets *refused and is told without them.
  ImportResult runOnce(RowSource& source, const ImportOptions& options,
                       const std::function<void(int)>& progress, bool waitEach, bool* refused);
  // Writes the batch; false when it was refused (with its lines in errors when waitEach).
  bool flush(QVector<QVector<QVariant>>& batch, const QVector<int>& lines, RowSource& source,
             bool waitEach, ImportResult& r);
  DbConnection& conn_;
  QString table_;
  QVector<DbColumn> columns_;
  QString error_;
};

// Inserts one row: the given columns (names of the table, matched without regard to
// case) and every other column but AUTOID with its type's default, as a new record gets
// them. False with the database's error.
bool InsertWithDefaults(DbConnection& conn, const QString& table, const QVariantMap& values,
                        QString* error);

}  // namespace exchange
