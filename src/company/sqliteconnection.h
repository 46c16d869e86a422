#pragma once
#include <QHash>
#include <memory>
#include <string>
#include <vector>
#include "company/dbconnectionbase.h"
#include "company/sqlitedialect.h"

struct sqlite3;
struct sqlite3_stmt;

// A connection to one SQLite file. Statements are prepared once and kept, by their text,
// for the connection's life (SQLite prepares a kept statement again by itself when the
// schema changes under it).
class SqliteConnection : public DbConnectionBase {
 public:
  SqliteConnection();
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Makes an empty database file (the file must not exist yet).
  static bool createFile(const QString& file, QString* error);
  // Opens an existing database file for reading and writing; false with lastError()
  // when it is missing, unreadable, not writable or not a database.
  bool open(const QString& file);
  // Starts opening that file on another thread and reading its schema, for the next
  // open() of the same name in this process to take over (the program opens its default
  // company so while it builds its window). One at a time: a new one closes the last.
  static void openAhead(const QString& file);
  // Closes an open ahead that no open() took.
  static void dropOpenAhead();

  bool isOpen() const override { return db_ != nullptr; }
  void close() override;
  const Dialect& dialect() const override { return dialect_; }
  bool query(const QString& sql, const QVariantList& params, DbResult& out) override;
  bool queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) override;
  void checkpointInBackground(bool on) override;
  bool exec(const QString& sql, const QVariantList& params = {}, qint64* rowsAffected = nullptr,
            qint64* newAutoId = nullptr) override;
  bool execParams(const QString& sql, const DbParam* params, int count,
                  qint64* rowsAffected = nullptr, qint64* newAutoId = nullptr) override;
  QStringList tables() override;
  QVector<DbColumn> tableColumns(const QString& table) override;
  QVector<DbIndex> tableIndexes(const QString& table) override;

 protected:
  bool control(const char* statement) override;

 private:
  struct Statement;
  class Use;
  // The statement of that text, ready to bind: a kept one, or one prepared now (and kept
  // when there is room). Null with lastError() when it does not prepare.
  Use acquire(const QString& sql);
  bool bind(Statement& s, const QVariantList& params);
  bool bind(Statement& s, const DbParam* params, int count);
  int bindText(Statement& s, int i);
  // Steps a bound statement to its end.
  bool run(Use& use, qint64* rowsAffected, qint64* newAutoId);
  bool failFromDb();
  bool columnsOf(sqlite3_stmt* st, QVector<DbColumn>& columns);
  void columnsOf(Statement& s, QVector<DbColumn>& columns);
  // Steps once; the columns are read again when the step had to prepare the statement anew.
  int firstStep(Statement& s, QVector<DbColumn>& columns);
  void clearStatements();

  class Checkpointer;
  static int walCommitted(void* self, sqlite3* db, const char* name, int frames);

  sqlite3* db_ = nullptr;
  SqliteDialect dialect_;
  // The thread that copies the log back while checkpointInBackground is on, and those
  // switched off that may still be copying (each ends after one last copy).
  std::unique_ptr<Checkpointer> checkpointer_;
  std::vector<std::unique_ptr<Checkpointer>> retired_;
  QHash<QString, std::shared_ptr<Statement>> statements_;
  uint64_t uses_ = 0;
  // The tables as last read, at that schema version (-1: none kept).
  QStringList tables_;
  qint64 tablesVersion_ = -1;
};
