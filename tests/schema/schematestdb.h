#pragma once
// The company database fixture of tests/support under the names the schema, code-list
// and application tests use.
#include "support/db/testcompanydb.h"

using SchemaTestDb = TestCompanyDb;
using SchemaTest = CompanyDbTest;

inline std::vector<std::string> schemaProviders() {
  return testProviders();
}
inline std::string schemaProviderName(const ::testing::TestParamInfo<std::string>& info) {
  return providerName(info);
}
