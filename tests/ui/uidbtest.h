#pragma once
#include "support/db/testcompanydb.h"

// A form test on the shared company database of each provider, with the table check on,
// so the table definitions create the tables a test needs.
class UiDbTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
  }
};
