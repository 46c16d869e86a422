#include "support/db/workerprocess.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <vector>

QStringList WorkerProcess::Arguments(const char* flag, const QString& dataSource,
                                     const QString& catalog, const QString& user,
                                     const QStringList& extra) {
  return QStringList{QLatin1String(flag), dataSource, catalog, user} + extra;
}

QList<int> WorkerProcess::RunAll(const QStringList& arguments, int processes) {
  std::vector<std::unique_ptr<QProcess>> workers;
  for (int i = 0; i < processes; ++i) {
    workers.push_back(std::make_unique<QProcess>());
    workers.back()->start(QCoreApplication::applicationFilePath(), arguments);
    if (!workers.back()->waitForStarted()) ADD_FAILURE() << "a worker did not start";
  }
  QList<int> numbers;
  for (auto& w : workers) {
    if (!w->waitForFinished(300000)) {
      ADD_FAILURE() << "a worker did not finish";
      continue;
    }
    EXPECT_EQ(w->exitCode(), 0) << w->readAllStandardError().toStdString();
    for (const QByteArray& line : w->readAllStandardOutput().split('\n'))
      if (!line.isEmpty()) numbers << line.toInt();
  }
  return numbers;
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
