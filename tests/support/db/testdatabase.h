#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <QVariantMap>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

// The providers the database tests run on: "ACCESS" (SQLite) always, "MSSQL"
// (PostgreSQL) when the test command started a server.
std::vector<std::string> testProviders();
// Test name suffix of a provider: "SQLite" or "PostgreSQL".
std::string providerName(const ::testing::TestParamInfo<std::string>& info);

// A fresh, empty database of one provider for one test: an SQLite file KVDAT.db in the
// test's own folder or a new PostgreSQL database, with its SyLibClsDataBase set up (not
// opened) and every error it reports collected.
class TestDatabase {
 public:
  explicit TestDatabase(const std::string& provider);
  virtual ~TestDatabase() = default;
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // Copies the connection data into another object (a second connection to the same database).
  void configure(SyLibClsDataBase& other) const;
  bool open() { return db.Connection_Open(); }
  DbConnection& conn() { return db.Connection(); }
  bool isServer() const { return provider_ == "MSSQL"; }

  // Statements and reads of the checks; a statement or query that fails is a test failure.
  bool exec(const QString& sql, const QVariantList& params = {});
  QVariant scalar(const QString& sql, const QVariantList& params = {});
  // The first row by upper-case column name; a query without rows is a failure too.
  QVariantMap row(const QString& sql, const QVariantList& params = {});
  // The first column of every row, as text.
  QStringList column(const QString& sql, const QVariantList& params = {});
  // Rows of a table, -1 when it cannot be read.
  int rowCount(const QString& table);
  // A table from its columns, as a definition would make it.
  bool table(const QString& name, std::initializer_list<DbFieldDef> columns,
             const DbIndexStruct& indexes = {});

  TestContext t;
  SyLibClsDataBase db;
  std::vector<QString> errors;  // every OnError description of db

 private:
  std::string provider_;
  std::optional<TestPgDatabase> pg_;
};

// A test over every provider with a database of kind Db (TestDatabase or one built on it),
// opened before the test.
template <class Db>
class EngineTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->open()) << d->db.lastError().toStdString();
  }
  DbConnection& conn() { return d->conn(); }
  SyLibClsDataBase& db() { return d->db; }
  AppContext& ctx() { return d->t.ctx; }
  std::optional<Db> d;
};

using DbTest = EngineTest<TestDatabase>;
