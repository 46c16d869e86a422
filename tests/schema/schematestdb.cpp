#include "schematestdb.h"

std::vector<std::string> schemaProviders() {
  std::vector<std::string> p{"ACCESS"};
  if (!testPgParams().isEmpty()) p.push_back("MSSQL");
  return p;
}

std::string schemaProviderName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param == "MSSQL" ? "PostgreSQL" : "SQLite";
}

SchemaTestDb::SchemaTestDb(const std::string& provider) {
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
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.company = &company;
  t.ctx.dbCompany = &db;
}

bool SchemaTestDb::open() {
  return db.Connection_Open();
}

int SchemaTestDb::rowCount(const QString& table) {
  DbResult r;
  if (!conn().query(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, r) || r.rows.isEmpty())
    return -1;
  return r.rows.front().front().toInt();
}
