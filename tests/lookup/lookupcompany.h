#pragma once
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "support/testcontext.h"

#include <initializer_list>

// A company on SQLite in a test's own folder, with the tables of the listed definition
// numbers made by their procedures.
class LookupCompany {
 public:
  LookupCompany();
  // Creates the tables; false when one could not be made.
  bool create(std::initializer_list<int> tableNumbers);
  DbConnection& conn() { return db.Connection(); }
  // Runs a statement; fails the test when the database refuses it.
  void exec(const QString& sql, const QVariantList& params = {});

  TestContext t;
  SyLibClsCompany company;
  SyLibClsDataBase db;
};
