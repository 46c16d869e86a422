#pragma once
#include "support/db/testcompanydb.h"

#include <initializer_list>

// The company of the browser tests: the shared company database on SQLite with the table
// check on, and the tables of the listed definition numbers made by their procedures.
class LookupCompany : public TestCompanyDb {
 public:
  LookupCompany();
  // Opens the database and creates the tables; false when one could not be made.
  bool create(std::initializer_list<int> tableNumbers);
};
