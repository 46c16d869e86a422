#include "app/companyopening.h"
#include <QDir>
#include <QFileInfo>
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_secret.h"

namespace shell_company {

namespace {

const QString kAppPath = QStringLiteral("{App.Path}");
const QString kDatabaseName = QStringLiteral("KVDAT.db");

// Titles and message styles of the standard message box.

void closeQuietly(SyLibClsDataBase* db) {
  if (db) db->Connection().close();
}

bool failWith(const QString& firstLine, SyLibClsDataBase& db, bool picture, bool registry) {
  app().msg.MsgBox(OpenFailureMessage(firstLine, db), SyLibClsMsg::Exclamation, app().appTitle);
  if (app().company) app().company->CloseFirma();
  closeQuietly(app().dbCompany);
  if (picture) closeQuietly(app().dbPicture);
  if (registry) closeQuietly(app().dbRegistry);
  return false;
}

bool openSide(SyLibClsDataBase* side, const QString& suffix, const QString& firstLine, bool picture,
              bool registry) {
  if (!side) return true;
  SetUpSideDatabase(*side, *app().dbCompany, suffix);
  if (side->Connection_Open()) return true;
  return failWith(firstLine, *side, picture, registry);
}

}  // namespace

QString ReplaceAppPath(const QString& text, const QString& programDir) {
  QString out = text;
  return out.replace(kAppPath, programDir, Qt::CaseSensitive);
}

QString SideDatabaseName(const QString& companyName, const QString& suffix) {
  const qsizetype dot = companyName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return companyName + suffix;
  return companyName.left(dot) + suffix + companyName.mid(dot);
}

void SetUpCompanyDatabase(SyLibClsDataBase& db, const SyLibClsCompany& list, int i,
                          const QString& programDir, const QString& accessPassword) {
  db.DatabaseProvider = list.CompanyRecentProvider.value(i);
  db.DatabaseDriver = list.CompanyRecentDriver.value(i);
  db.DatabaseDataSource = ReplaceAppPath(list.CompanyRecentDataSource.value(i), programDir);
  db.DatabaseInitCatalog = list.CompanyRecentInitCatalog.value(i);
  db.DatabasePath = ReplaceAppPath(list.CompanyRecentPath.value(i), programDir);
  db.DatabaseName = kDatabaseName;
  db.DatabaseUser = QStringLiteral("admin");
  db.DatabasePass = accessPassword;
  db.DatabaseSslMode = list.CompanyRecentSslMode.value(i);
  db.DatabaseSslRootCert = ReplaceAppPath(list.CompanyRecentSslRootCert.value(i), programDir);
  if (db.IsServer()) {
    const QString user = list.CompanyRecentUserName.value(i);
    const QString pass = list.CompanyRecentPassword.value(i);
    db.DatabaseUser = user.isEmpty() ? QStringLiteral("sa") : user;
    db.DatabasePass = pass;
    return;
  }
  // The file named by the data source is the database. File names keep their case here
  // (the file system tells KVDAT.db from KVDAT.DB), so only a name that differs beyond
  // letter case replaces the default.
  QString source = db.DatabaseDataSource;
  source.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString file = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
  if (!file.isEmpty() && file.compare(db.DatabaseName, Qt::CaseInsensitive) != 0)
    db.DatabaseName = file;
}

void SetUpSideDatabase(SyLibClsDataBase& side, const SyLibClsDataBase& company,
                       const QString& suffix) {
  side.DatabaseProvider = company.DatabaseProvider;
  side.DatabaseDriver = company.DatabaseDriver;
  side.DatabaseDataSource = company.DatabaseDataSource;
  side.DatabasePath = company.DatabasePath;
  side.DatabaseUser = company.DatabaseUser;
  side.DatabasePass = company.DatabasePass;
  side.DatabaseSslMode = company.DatabaseSslMode;
  side.DatabaseSslRootCert = company.DatabaseSslRootCert;
  side.DatabaseInitCatalog = company.DatabaseInitCatalog + suffix;
  side.DatabaseName = SideDatabaseName(company.DatabaseName, suffix);
}

QString OpenFailureMessage(const QString& firstLine, const SyLibClsDataBase& db) {
  // The engine by its name: the stored provider code is no word for the user.
  return firstLine + QLatin1Char('\n') + QStringLiteral("Database: ") +
         company_recent::ProviderCaption(db.DatabaseProvider) + QLatin1Char('\n') +
         QStringLiteral("Izvor podataka: ") + db.DatabaseDataSource + QLatin1Char('\n') +
         QStringLiteral("Init catalog: ") + db.DatabaseInitCatalog + QLatin1Char('\n') +
         db.lastError();
}

bool YearWarning(const QString& god, const QString& godROd, const QString& godRDo,
                 const QDate& today) {
  const QDate from = QDate::fromString(godROd, QStringLiteral("dd.MM.yyyy"));
  const QDate to = QDate::fromString(godRDo, QStringLiteral("dd.MM.yyyy"));
  const int year = god.trimmed().toInt();
  if (from.isValid() && from == QDate(year, 1, 1)) return today.year() != year;
  return today.year() != from.year() && today.year() != to.year();
}

OpenResult OpenCompany(const QString& listDir, const QString& name,
                       const std::function<bool()>& login) {
  AppContext& a = app();
  SyLibClsCompany& company = *a.company;
  company.ReadRecentFile(listDir);
  int entry = -1;
  for (int i = 0; i < company.CompanyRecentNaz.size(); ++i) {
    if (company.CompanyRecentNaz.at(i) == name) {
      entry = i;
      break;
    }
  }
  if (entry < 0) return OpenResult::NotInList;

  SyLibClsDataBase& db = *a.dbCompany;
  SetUpCompanyDatabase(db, company, entry, a.dataDir,
                       QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword));
  const QString folder = ReplaceAppPath(company.CompanyRecentPath.value(entry), a.dataDir);
  // A folder that is gone would otherwise come back as a new company: Details.stf is made
  // when missing (the database never is). A server company opens without its folder; its
  // company data then stays in memory, as the company object writes no file outside a
  // company folder.
  if (!db.IsServer() && !QFileInfo(folder).isDir()) {
    a.msg.MsgBox(QStringLiteral("Folder firme ne postoji!\n") + folder +
                     QStringLiteral("\nProvjerite putanju firme \"") + name +
                     QStringLiteral("\" u popisu firmi."),
                 SyLibClsMsg::Exclamation, a.appTitle);
    company.CloseFirma();
    return OpenResult::Failed;
  }
  // A password this installation cannot open is never sent as it stands.
  if (db.IsServer() && sy_secret::IsProtected(db.DatabasePass)) {
    a.msg.MsgBox(QStringLiteral("Lozinku za poslužitelj firme \"") + name +
                     QStringLiteral("\" nije moguće pročitati na ovoj radnoj stanici: zaštićena "
                                    "je ključem instalacije na kojoj je upisana.\nUpišite je "
                                    "ponovno u popisu firmi (\"Izbor firme...\")."),
                 SyLibClsMsg::Exclamation, a.appTitle);
    company.CloseFirma();
    return OpenResult::Failed;
  }
  // The database first: a folder whose database cannot be opened gets no company file.
  if (!db.Connection_OpenExisting()) {
    failWith(QStringLiteral("OTVARANJE BAZE PODATAKA NIJE USPJELO!!!"), db, false, false);
    return OpenResult::Failed;
  }
  company.GetFirma(folder, name);

  if (!login || !login()) {
    company.CloseFirma();
    closeQuietly(&db);
    return OpenResult::LoginRefused;
  }

  const bool picture = a.session.settings.KVDATDIMG == 1;
  const bool registry = a.session.settings.KVDATDREG == 1;
  if (picture &&
      !openSide(a.dbPicture, QStringLiteral("DIMG"),
                QStringLiteral("OTVARANJE BAZE PODATAKA SLIKA NIJE USPJELO!!!"), true, false))
    return OpenResult::Failed;
  if (registry &&
      !openSide(a.dbRegistry, QStringLiteral("DREG"),
                QStringLiteral("OTVARANJE BAZE PODATAKA DIGITALNOG REGISTRA NIJE USPJELO!!!"),
                picture, true))
    return OpenResult::Failed;
  return OpenResult::Opened;
}

void OpenDefaultAhead(const QString& listDir) {
  SyLibClsCompany list;
  const QString name = list.Company_Recent_Default(listDir);
  if (name.isEmpty()) return;
  list.ReadRecentFile(listDir);
  const int entry = int(list.CompanyRecentNaz.indexOf(name));
  if (entry < 0) return;
  SyLibClsDataBase db;
  SetUpCompanyDatabase(db, list, entry, app().dataDir,
                       QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword));
  db.Connection_OpenAhead();
}

void CloseCompany() {
  AppContext& a = app();
  if (a.company) a.company->CloseFirma();
  closeQuietly(a.dbCompany);
  if (a.session.settings.KVDATDIMG == 1) closeQuietly(a.dbPicture);
  if (a.session.settings.KVDATDREG == 1) closeQuietly(a.dbRegistry);
}

bool IsCompanyOpen() {
  return app().company && !app().company->CompanyNaz.isEmpty();
}

}  // namespace shell_company
