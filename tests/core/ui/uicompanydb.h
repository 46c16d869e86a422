#pragma once
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

// The company database of a form test, on SQLite always and on PostgreSQL when the test
// command started a server; set as app().dbCompany of the test's context.
class UiCompanyDb {
 public:
  explicit UiCompanyDb(const std::string& provider);
  TestContext t;
  SyLibClsCompany company;
  SyLibClsDataBase db;
  DbConnection& conn() { return db.Connection(); }

  static std::vector<std::string> providers();
  static std::string name(const ::testing::TestParamInfo<std::string>& info);

 private:
  std::optional<TestPgDatabase> pg_;
};

class UiDbTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    d.emplace(GetParam());
    ASSERT_TRUE(d->db.Connection_Open()) << d->db.lastError().toStdString();
  }
  std::optional<UiCompanyDb> d;
};
