#pragma once
#include <QDate>
#include <QString>
#include <functional>

class SyLibClsCompany;
class SyLibClsDataBase;

// Opening and closing the company of the global objects: the steps of the company
// selection after a name is chosen, without the window around them.
namespace shell_company {

// "{App.Path}" (in exactly that case) becomes the program folder.
QString ReplaceAppPath(const QString& text, const QString& programDir);
// The name of the picture or registry database beside the company database: the suffix
// ("DIMG", "DREG") goes before the file's extension (KVDAT.db: KVDATDIMG.db).
QString SideDatabaseName(const QString& companyName, const QString& suffix);

// Sets up the company database from entry i of the list (provider, driver, data source,
// catalog, folder, file name, login) with the program folder put for "{App.Path}".
void SetUpCompanyDatabase(SyLibClsDataBase& db, const SyLibClsCompany& list, int i,
                          const QString& programDir, const QString& accessPassword);
// The picture or registry database takes the company database's connection data.
void SetUpSideDatabase(SyLibClsDataBase& side, const SyLibClsDataBase& company,
                       const QString& suffix);

// The message of a database that did not open: the first line, the provider, data source,
// catalog and the error the connection reported.
QString OpenFailureMessage(const QString& firstLine, const SyLibClsDataBase& db);

// True when the calendar year of today lies outside the business year.
bool YearWarning(const QString& god, const QString& godROd, const QString& godRDo,
                 const QDate& today);

enum class OpenResult {
  Opened,
  NotInList,     // no entry of that name: the selection ends quietly
  Failed,        // a message was shown; no company is open
  LoginRefused,  // the login was cancelled or failed; no company is open
};

// Opens the named company of the list in the folder of Recents.dat: its files, its
// database, the login (given as a step, normally sy_log::sy_login_susr(false)) and the
// picture and registry databases when the company uses them. On any failure the company
// is closed again. Messages go through app().msg.
OpenResult OpenCompany(const QString& listDir, const QString& name,
                       const std::function<bool()>& login);

// Starts opening the database of the list's default company (the one the first selection
// opens) on another thread when it is a file, so that OpenCompany finds it read.
void OpenDefaultAhead(const QString& listDir);

// Forgets the open company and closes its connections; each step ignores its errors.
void CloseCompany();

bool IsCompanyOpen();

}  // namespace shell_company
