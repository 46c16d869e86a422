#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

// "ACCESS" (SQLite) always, "MSSQL" (PostgreSQL) when the test command started a server.
std::vector<std::string> schemaProviders();
std::string schemaProviderName(const ::testing::TestParamInfo<std::string>& info);

// A fresh company database of one provider, opened, with a test context whose company
// is in business year 2024 and whose company database is this one.
class SchemaTestDb {
 public:
  explicit SchemaTestDb(const std::string& provider);
  bool open();
  DbConnection& conn() { return db.Connection(); }
  bool isServer() const { return db.IsServer(); }
  // Rows of a table, -1 when it cannot be read.
  int rowCount(const QString& table);

  TestContext t;
  SyLibClsCompany company;
  SyLibClsDataBase db;

 private:
  std::optional<TestPgDatabase> pg_;
};

class SchemaTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->open()) << d->db.lastError().toStdString();
  }
  SyLibClsDataBase& db() { return d->db; }
  AppContext& ctx() { return d->t.ctx; }
  std::optional<SchemaTestDb> d;
};
