#pragma once
#include "company/dbconnectionbase.h"
#include "company/sqlitedialect.h"

struct sqlite3;
struct sqlite3_stmt;

// A connection to one SQLite file.
class SqliteConnection : public DbConnectionBase {
 public:
  SqliteConnection() = default;
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Makes an empty database file (the file must not exist yet).
  static bool createFile(const QString& file, QString* error);
  // Opens an existing database file for reading and writing; false with lastError()
  // when it is missing, unreadable, not writable or not a database.
  bool open(const QString& file);

  bool isOpen() const override { return db_ != nullptr; }
  void close() override;
  const Dialect& dialect() const override { return dialect_; }
  bool query(const QString& sql, const QVariantList& params, DbResult& out) override;
  bool queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) override;
  bool exec(const QString& sql, const QVariantList& params = {}, qint64* rowsAffected = nullptr,
            qint64* newAutoId = nullptr) override;
  QStringList tables() override;
  QVector<DbColumn> tableColumns(const QString& table) override;
  QVector<DbIndex> tableIndexes(const QString& table) override;

 protected:
  bool control(const char* statement) override;

 private:
  sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
  bool failFromDb();
  bool columnsOf(sqlite3_stmt* st, QVector<DbColumn>& columns);

  sqlite3* db_ = nullptr;
  SqliteDialect dialect_;
};
