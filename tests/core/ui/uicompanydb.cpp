#include "uicompanydb.h"

UiCompanyDb::UiCompanyDb(const std::string& provider) {
  db.DatabaseProvider = QString::fromStdString(provider);
  if (db.IsServer()) {
    pg_.emplace();
    db.DatabaseDataSource = pg_->host() + QLatin1Char(':') + pg_->port();
    db.DatabaseInitCatalog = pg_->name();
    db.DatabaseUser = pg_->user();
  } else {
    db.DatabasePath = t.dataDir();
    db.DatabaseName = QStringLiteral("KVDAT.db");
  }
  company.CompanyGod = QStringLiteral("2026");
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
  t.ctx.CheckTableExist = 1;  // the definitions create the tables a test needs
}

std::vector<std::string> UiCompanyDb::providers() {
  std::vector<std::string> p{"ACCESS"};
  if (!testPgParams().isEmpty()) p.push_back("MSSQL");
  return p;
}

std::string UiCompanyDb::name(const ::testing::TestParamInfo<std::string>& info) {
  return info.param == "MSSQL" ? "PostgreSQL" : "SQLite";
}
