#include "lookupcompany.h"

#include "schema/sy_table.h"

#include <gtest/gtest.h>

LookupCompany::LookupCompany() {
  db.DatabasePath = t.dataDir();
  db.DatabaseName = QStringLiteral("KVDAT.db");
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
  t.ctx.euro.CompanyGod = company.CompanyGod;
  t.ctx.CheckTableExist = 1;
}

bool LookupCompany::create(std::initializer_list<int> tableNumbers) {
  if (!db.Connection_Open()) return false;
  for (int n : tableNumbers)
    if (!sy_table::TableByNumber(db, n, QString())) return false;
  return true;
}

void LookupCompany::exec(const QString& sql, const QVariantList& params) {
  EXPECT_TRUE(conn().exec(sql, params))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
}
