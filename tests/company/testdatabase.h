#pragma once
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The providers the database tests run on: "ACCESS" (SQLite) always, "MSSQL"
// (PostgreSQL) when the test command started a server.
std::vector<std::string> testProviders();
// Test name suffix of a provider: "SQLite" or "PostgreSQL".
std::string providerName(const ::testing::TestParamInfo<std::string>& info);

// A fresh, empty database of one provider for one test: an SQLite file in the test's
// own folder or a new PostgreSQL database, with its SyLibClsDataBase set up (not opened).
class TestDatabase {
public:
  explicit TestDatabase(const std::string& provider);
  // Copies the connection data into another object (a second connection to the same database).
  void configure(SyLibClsDataBase& other) const;
  bool open() { return db.Connection_Open(); }
  DbConnection& conn() { return db.Connection(); }
  bool isServer() const { return provider_ == "MSSQL"; }

  TestContext t;
  SyLibClsDataBase db;
  std::vector<QString> errors;  // every OnError description of db

private:
  std::string provider_;
  std::optional<TestPgDatabase> pg_;
};

// A test fixture over every provider.
class DbTest : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->open()) << d->db.lastError().toStdString();
  }
  DbConnection& conn() { return d->conn(); }
  SyLibClsDataBase& db() { return d->db; }
  std::optional<TestDatabase> d;
};
