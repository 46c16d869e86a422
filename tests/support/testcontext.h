#pragma once
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>
#include "core/appcontext.h"

// One recorded message box: what the user was shown.
struct ShownMessage {
  QString prompt;
  int buttons = 0;
  QString title;
};

// A fresh AppContext for one test: its own data folder (removed afterwards) and a
// message box that records every prompt and answers from a queue (default: Esc/0).
class TestContext {
 public:
  TestContext();
  ~TestContext();

  AppContext ctx;
  std::vector<ShownMessage> messages;
  std::deque<int> answers;

  QString dataDir() const { return dir_.path(); }
  // Full path of a file in the test's own folder.
  QString path(const QString& name) const { return dir_.filePath(name); }
  QStringList prompts() const;
  // What the error log (ERRORLOG.TXT in the test's folder) holds; empty when nothing was logged.
  QString errorLog() const;

 private:
  QTemporaryDir dir_;
  AppContextScope scope_;
};

// The plain text of a stored secret as this workstation reads it, or "<nečitljivo: reason>"
// so that a comparison shows why it failed.
QString Revealed(const QString& stored);

// Connection parameters of the throwaway PostgreSQL server the test command starts,
// or an empty text when none was started ($KORVENA_TEST_PG).
QString testPgParams();

// One value ("host", "port", "user") of the test server's connection parameters.
QString testPgParam(const QString& key);
// Runs one statement as the test server's administrator (a failure is a test failure).
bool testPgAdmin(const QString& sql, const QString& dbname = QStringLiteral("postgres"));
// True when the test server has a database of that name.
bool testPgHasDatabase(const QString& name);

// A new empty PostgreSQL database with citext, dropped when the object dies.
class TestPgDatabase {
 public:
  TestPgDatabase();
  ~TestPgDatabase();
  bool ok() const { return !name_.isEmpty(); }
  const QString& name() const { return name_; }
  QString host() const;
  QString port() const;
  QString user() const;
  // Full libpq connection text of this database.
  QString conninfo() const;

 private:
  QString name_;
};
