#include "testdatabase.h"

std::vector<std::string> testProviders() {
  std::vector<std::string> p{"ACCESS"};
  if (!testPgParams().isEmpty()) p.push_back("MSSQL");
  return p;
}

std::string providerName(const ::testing::TestParamInfo<std::string>& info) {
  return info.param == "MSSQL" ? "PostgreSQL" : "SQLite";
}

TestDatabase::TestDatabase(const std::string& provider) : provider_(provider) {
  if (isServer()) pg_.emplace();
  configure(db);
  db.OnError = [this](const QString& description, int) { errors.push_back(description); };
}

void TestDatabase::configure(SyLibClsDataBase& other) const {
  other.DatabaseProvider = QString::fromStdString(provider_);
  if (pg_) {
    other.DatabaseDataSource = pg_->host() + QLatin1Char(':') + pg_->port();
    other.DatabaseInitCatalog = pg_->name();
    other.DatabaseUser = pg_->user();
  } else {
    other.DatabasePath = t.dataDir();
    other.DatabaseName = QStringLiteral("KVDAT.db");
    other.DatabasePass = QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword);
  }
}
