#include "app/session/companydatabase.h"
#include "app/session/sy_log_settings.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_catalogue.h"

namespace company_database {

QString ProgramVersion() {
  return QStringLiteral(KORVENA_VERSION);
}

bool Build(SyLibClsDataBase& db, SyLibClsCompany& company,
           const std::function<void(int)>& progress) {
  DbConnection& c = db.Connection();
  if (!c.isOpen()) {
    app().err.Log(0, QStringLiteral("Baza podataka nove firme nije otvorena."),
                  QStringLiteral("company_database"), QStringLiteral("Build"),
                  QStringLiteral("company_database"), true);
    return false;
  }
  // The definitions name year tables and write the year's rows from the open company.
  struct CompanyInPlace {
    SyLibClsCompany* saved = app().company;
    ~CompanyInPlace() { app().company = saved; }
  } inPlace;
  app().company = &company;

  // Hundreds of small commits: they need not wait for the disk one by one, as a build that
  // loses its last tables is finished by running it again. The settings row, written last
  // with the wait, makes them all durable.
  int failed = 0;
  {
    const Dialect& d = c.dialect();
    c.exec(d.commitsWaitForDisk(false));
    struct WaitAgain {
      DbConnection& c;
      ~WaitAgain() { c.exec(c.dialect().commitsWaitForDisk(true)); }
    } waitAgain{c};
    sy_table_init::RunCatalogue(db, progress, &failed);
  }
  if (failed > 0) return false;

  DbResult rows;
  if (!c.query(QStringLiteral("SELECT COUNT(*) FROM DCFG"), {}, rows) || rows.rows.isEmpty()) {
    app().err.Log(c.lastErrorNumber(), c.lastError(), QStringLiteral("company_database"),
                  QStringLiteral("Build"), QStringLiteral("company_database"), true);
    return false;
  }
  if (rows.rows.front().front().toLongLong() > 0) return true;
  if (sy_log::WriteNewDcfgRow(db, company, ProgramVersion())) return true;
  app().err.Log(c.lastErrorNumber(), c.lastError(), QStringLiteral("company_database"),
                QStringLiteral("Build"), QStringLiteral("company_database"), true);
  return false;
}

}  // namespace company_database
