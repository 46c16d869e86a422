#include "support/db/testdatabase.h"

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

bool TestDatabase::exec(const QString& sql, const QVariantList& params) {
  const bool ok = conn().exec(sql, params);
  if (!ok) ADD_FAILURE() << sql.toStdString() << ": " << conn().lastError().toStdString();
  return ok;
}

QVariant TestDatabase::scalar(const QString& sql, const QVariantList& params) {
  DbResult r;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  return r.rows.isEmpty() ? QVariant() : r.rows.front().front();
}

QVariantMap TestDatabase::row(const QString& sql, const QVariantList& params) {
  DbResult r;
  QVariantMap m;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  if (r.rows.isEmpty()) {
    ADD_FAILURE() << "no row: " << sql.toStdString();
    return m;
  }
  for (int i = 0; i < r.columns.size(); ++i)
    m.insert(r.columns[i].name.toUpper(), r.rows.front()[i]);
  return m;
}

QStringList TestDatabase::column(const QString& sql, const QVariantList& params) {
  DbResult r;
  QStringList l;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  for (const auto& v : r.rows) l << v.front().toString();
  return l;
}

int TestDatabase::rowCount(const QString& table) {
  DbResult r;
  if (!conn().query(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, r) || r.rows.isEmpty())
    return -1;
  return r.rows.front().front().toInt();
}

bool TestDatabase::table(const QString& name, std::initializer_list<DbFieldDef> columns,
                         const DbIndexStruct& indexes) {
  return db.DatabaseTable_Create(name, DbTableStruct(columns), indexes);
}
