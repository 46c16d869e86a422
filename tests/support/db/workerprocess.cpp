#include "support/db/workerprocess.h"

QStringList WorkerProcess::Arguments(const char* flag, const QString& dataSource,
                                     const QString& catalog, const QString& user,
                                     const QStringList& extra) {
  return QStringList{QLatin1String(flag), dataSource, catalog, user} + extra;
}

int WorkerProcess::Open(int argc, char** argv, const char* flag, int minArgs) {
  if (argc < minArgs || qstrcmp(argv[1], flag) != 0) return -1;
  app = std::make_unique<QCoreApplication>(argc, argv);
  t = std::make_unique<TestContext>();
  company.CompanyGod = QStringLiteral("2024");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  db.DatabaseProvider = QStringLiteral("MSSQL");
  db.DatabaseDataSource = QString::fromLocal8Bit(argv[2]);
  db.DatabaseInitCatalog = QString::fromLocal8Bit(argv[3]);
  db.DatabaseUser = QString::fromLocal8Bit(argv[4]);
  if (!db.Connection_Open()) return 2;
  t->ctx.company = &company;
  t->ctx.dbCompany = &db;
  t->ctx.session.user.SUSR_LOG = QStringLiteral("radnik");
  return 0;
}
