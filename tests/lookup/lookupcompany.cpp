#include "lookupcompany.h"

#include "schema/sy_table.h"

LookupCompany::LookupCompany() : TestCompanyDb("ACCESS") {
  t.ctx.euro.CompanyGod = company.CompanyGod;
  t.ctx.CheckTableExist = 1;
}

bool LookupCompany::create(std::initializer_list<int> tableNumbers) {
  if (!open()) return false;
  for (int n : tableNumbers)
    if (!sy_table::TableByNumber(db, n, QString())) return false;
  return true;
}
