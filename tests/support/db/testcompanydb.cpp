#include "support/db/testcompanydb.h"

TestCompanyDb::TestCompanyDb(const std::string& provider) : TestDatabase(provider) {
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
}
