#include "dbtools/structure/scratchdatabase.h"
#include <QDir>
#include <QFile>

ScratchDatabase::ScratchDatabase(const SyLibClsDataBase& company, const QDate& day) {
  const QString stamp = day.toString(QStringLiteral("yyMMdd"));
  db_.DatabaseProvider = company.DatabaseProvider;
  if (company.IsServer()) {
    db_.DatabaseDataSource = company.DatabaseDataSource;
    db_.DatabaseInitCatalog = company.DatabaseInitCatalog;
    db_.DatabaseUser = company.DatabaseUser;
    db_.DatabasePass = company.DatabasePass;
    db_.DatabaseSslMode = company.DatabaseSslMode;
    db_.DatabaseSslRootCert = company.DatabaseSslRootCert;
    name_ = QStringLiteral("st") + stamp;
  } else {
    db_.DatabasePath = company.DatabasePath;
    db_.DatabaseName = QStringLiteral("ST") + stamp + QStringLiteral(".db");
    name_ = QDir(company.DatabasePath).filePath(db_.DatabaseName);
  }
}

ScratchDatabase::~ScratchDatabase() {
  DbConnection& c = db_.Connection();
  if (db_.IsServer() && c.isOpen())
    c.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(name_));
  c.close();
}

bool ScratchDatabase::Open(QString* error) {
  DbConnection& c = db_.Connection();
  if (!db_.IsServer()) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
      if (QFile::exists(name_ + suffix) && !QFile::remove(name_ + suffix)) {
        *error = QStringLiteral("Datoteka %1 nije obrisana.").arg(name_ + suffix);
        return false;
      }
  }
  if (!db_.Connection_Open()) {
    *error = db_.lastError();
    return false;
  }
  // Its tables are made again by the next run: they need not wait for the disk.
  QStringList setup = {c.dialect().commitsWaitForDisk(false)};
  if (db_.IsServer())
    setup = QStringList{QStringLiteral("SET client_min_messages TO warning"),
                        QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(name_),
                        QStringLiteral("CREATE SCHEMA %1").arg(name_),
                        QStringLiteral("SET search_path TO %1, public").arg(name_)} +
            setup;
  for (const QString& s : setup)
    if (!c.exec(s)) {
      *error = c.lastError();
      c.close();
      return false;
    }
  return true;
}

bool ScratchDatabase::MakeTable(const QString& table, const DbTableStruct& fields,
                                const DbIndexStruct& indexes) {
  // The scratch starts empty: only a table made earlier in this run can be in the way.
  if (made_.contains(table.toUpper()) && !db_.DatabaseTable_Delete(table)) return false;
  if (!db_.DatabaseTable_Create(table, fields, indexes)) return false;
  made_.insert(table.toUpper());
  return true;
}
