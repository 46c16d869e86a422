// Builds the database of a new company as the new-company wizard does, for the test that
// stops the build at random moments. Prints "build" when the tables are about to be made
// and "done" at the end; exits 0 when the build succeeded.
//   company_builder DATADIR ACCESS FOLDER
//   company_builder DATADIR MSSQL HOST DATABASE USER
#include <cstdio>
#include <cstring>
#include "app/session/companydatabase.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"

int main(int argc, char** argv) {
  PrepareProcess();
  const bool server = argc == 6 && std::strcmp(argv[2], "MSSQL") == 0;
  if (!server && !(argc == 4 && std::strcmp(argv[2], "ACCESS") == 0)) {
    std::fprintf(stderr, "usage: company_builder DATADIR ACCESS FOLDER | MSSQL HOST DB USER\n");
    return 2;
  }
  AppContext ctx;
  AppContextScope scope(ctx);
  ctx.dataDir = QString::fromLocal8Bit(argv[1]);
  ctx.systemDir = AppContext::defaultSystemDir();
  ctx.err.LogFile = ctx.dataDir + QStringLiteral("/ERRORLOG.TXT");
  ctx.msg.setResponder([](const QString& prompt, int, const QString&) {
    std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
    return 0;
  });

  SyLibClsCompany company;
  company.CompanyNaz = QStringLiteral("Prekinuta d.o.o.");
  company.CompanyGod = QStringLiteral("2024");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  company.CompanyOrac = QStringLiteral("1");

  SyLibClsDataBase db;
  if (server) {
    db.DatabaseProvider = QStringLiteral("MSSQL");
    db.DatabaseDataSource = QString::fromLocal8Bit(argv[3]);
    db.DatabaseInitCatalog = QString::fromLocal8Bit(argv[4]);
    db.DatabaseUser = QString::fromLocal8Bit(argv[5]);
  } else {
    db.DatabasePath = QString::fromLocal8Bit(argv[3]);
    db.DatabaseName = QStringLiteral("KVDAT.db");
  }
  if (!db.Connection_Open()) {
    std::fprintf(stderr, "open: %s\n", qPrintable(db.lastError()));
    return 1;
  }
  std::printf("build\n");
  std::fflush(stdout);
  const bool ok = company_database::Build(db, company);
  std::printf("%s\n", ok ? "done" : "failed");
  return ok ? 0 : 1;
}
