#pragma once
#include "company/sylibclscompany.h"
#include "support/db/testdatabase.h"

// A fresh company database of one provider (see TestDatabase) with a test context whose
// company is in business year 2024 and whose company database is this one.
class TestCompanyDb : public TestDatabase {
 public:
  explicit TestCompanyDb(const std::string& provider);

  SyLibClsCompany company;
};

using CompanyDbTest = EngineTest<TestCompanyDb>;
