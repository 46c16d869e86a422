// Runs the structure tool's check and repair, content check on (every ticked table made
// anew), over the tables named on the command line, for the test that stops it at random
// moments. Prints "repair" when the run is about to begin and "done" at its end.
//   table_repairer DATADIR ACCESS FOLDER CODE...
//   table_repairer DATADIR MSSQL HOST DATABASE USER CODE...
#include <cstdio>
#include <cstring>
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_catalogue.h"

int main(int argc, char** argv) {
  PrepareProcess();
  const bool server = argc >= 7 && std::strcmp(argv[2], "MSSQL") == 0;
  if (!server && !(argc >= 5 && std::strcmp(argv[2], "ACCESS") == 0)) {
    std::fprintf(stderr,
                 "usage: table_repairer DATADIR ACCESS FOLDER CODE... | "
                 "MSSQL HOST DB USER CODE...\n");
    return 2;
  }
  AppContext ctx;
  AppContextScope scope(ctx);
  ctx.dataDir = QString::fromLocal8Bit(argv[1]);
  ctx.err.LogFile = ctx.dataDir + QStringLiteral("/ERRORLOG.TXT");
  ctx.msg.setResponder([](const QString& prompt, int, const QString&) {
    std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
    return 0;
  });
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2024");
  ctx.company = &company;

  SyLibClsDataBase db;
  int codes = 4;
  if (server) {
    db.DatabaseProvider = QStringLiteral("MSSQL");
    db.DatabaseDataSource = QString::fromLocal8Bit(argv[3]);
    db.DatabaseInitCatalog = QString::fromLocal8Bit(argv[4]);
    db.DatabaseUser = QString::fromLocal8Bit(argv[5]);
    codes = 6;
  } else {
    db.DatabasePath = QString::fromLocal8Bit(argv[3]);
    db.DatabaseName = QStringLiteral("KVDAT.db");
  }
  if (!db.Connection_OpenExisting()) {
    std::fprintf(stderr, "open: %s\n", qPrintable(db.lastError()));
    return 1;
  }
  ctx.dbCompany = &db;
  QStringList ticked;
  for (int i = codes; i < argc; ++i) ticked << QString::fromLocal8Bit(argv[i]);
  auto catalogue = sy_table_init::TableListFor(QStringLiteral("2024"), QString(), nullptr);
  for (catalogue->MoveFirst(); !catalogue->Eof(); catalogue->MoveNext()) {
    const QString code = catalogue->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
    catalogue->Fields(QStringLiteral("TMP_SELTAB")).SetValue(ticked.contains(code) ? 1 : 0);
    catalogue->Update();
  }
  std::printf("repair\n");
  std::fflush(stdout);
  tablecheck::CheckOptions options;
  options.checkValues = true;
  const bool ok = tablecheck::CheckSelectedTables(*catalogue, options);
  std::printf("%s\n", ok ? "done" : "failed");
  return ok ? 0 : 1;
}
