#include "app/forms/sylibfrmcompanycreate_logic.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/companyopening.h"
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "app/session/companydatabase.h"
#include "company/sqliteconnection.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"

namespace company_create {

namespace {

const QString kModule = QStringLiteral("SyLibFrmCompanyCreate");
const QString kProc = QStringLiteral("KreiranjeNoveFirme");

// What went wrong and what to do, in the user's words; the log keeps it too.
QString fail(const QString& why) {
  app().err.Log(0, why, kModule, kProc, kModule, false);
  app().msg.MsgBox(why, 48, QStringLiteral("Kreiranje nove firme"));
  return {};
}

Step1 checkName(const QString& naz) {
  if (naz.isEmpty()) return Step1::EmptyName;
  if (sy_util::HasControlChars(naz)) return Step1::BadName;
  if (naz.size() > MaxNameLength) return Step1::LongName;
  return Step1::Ok;
}

// The creation log of the folder that holds the companies; the open-from-folder dialog
// lists the subfolders of a folder that has one.
bool appendCreationLog(const QString& path, const QString& folder) {
  QFile f(QDir(path).filePath(QStringLiteral("Details.stf")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const QString line =
      QStringLiteral("kreiran folder\t") + folder + QLatin1Char('\t') +
      QDateTime::currentDateTime().toString(QStringLiteral("dd MM yyyy hh:mm:ss")) +
      QStringLiteral("\r\n");
  const QByteArray bytes = sy_util::TekstUBajtove(line);
  return f.write(bytes) == bytes.size();
}

void copyReportLayouts(const QString& companyFolder) {
  const QDir target(companyFolder);
  if (QFileInfo::exists(target.filePath(QStringLiteral("KVREP.xml")))) return;
  for (const QString& dir : {app().dataDir, app().systemDir}) {
    const QString source = QDir(dir).filePath(QStringLiteral("KVREP.xml"));
    if (!dir.isEmpty() && QFileInfo::exists(source)) {
      QFile::copy(source, target.filePath(QStringLiteral("KVREP.xml")));
      return;
    }
  }
}

}  // namespace

Step1 CheckStep1(const NewCompany& c, const QString& listFolder, int country) {
  const QString naz = c.naz.trimmed();
  if (const Step1 name = checkName(naz); name != Step1::Ok) return name;
  SyLibClsCompany list;
  if (list.Company_Recent_Naz_Found(listFolder, naz)) return Step1::NameTaken;
  if (country >= 2 && country <= 5) return Step1::Ok;
  const QString oib = c.oib.trimmed();
  if (oib.isEmpty()) return Step1::Ok;
  if (oib.size() != 11) return Step1::OibLength;
  if (sy_util::KontrolnaZnamenka(oib) != oib.right(1)) return Step1::OibDigit;
  return Step1::Ok;
}

QString Step1Message(Step1 s) {
  switch (s) {
    case Step1::EmptyName:
      return QStringLiteral("Naziv firme nije dobro upisan. Molimo vas pokušajte ponovo?");
    case Step1::BadName:
      return QStringLiteral(
          "Naziv firme ne smije sadržavati prijelom reda ni druge kontrolne znakove. Molimo vas "
          "pokušajte ponovo?");
    case Step1::LongName:
      return QStringLiteral(
                 "Naziv firme može imati najviše %1 znakova. Molimo vas pokušajte "
                 "ponovo?")
          .arg(MaxNameLength);
    case Step1::NameTaken:
      return QStringLiteral("Firma s tim nazivom postoji. Molimo vas pokušajte ponovo?");
    case Step1::OibLength:
      return QStringLiteral("OIB mora biti duljine 11 znakova!");
    case Step1::OibDigit:
      return QStringLiteral("OIB nije točno upisan!");
    case Step1::Ok:
      break;
  }
  return {};
}

namespace {

bool phoneText(const QString& t) {
  bool digit = false;
  for (const QChar ch : t) {
    if (ch.isDigit()) {
      digit = true;
      continue;
    }
    if (!QStringLiteral(" +/-().").contains(ch)) return false;
  }
  return digit;
}

bool digitsOnly(const QString& t) {
  for (const QChar ch : t)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

// A Croatian IBAN by its check digits; another country's by its form: two letters, two
// digits and up to 30 letters and digits.
bool ibanText(QString iban) {
  iban.remove(QLatin1Char(' '));
  iban = iban.toUpper();
  if (iban.startsWith(QLatin1String("HR")))
    return sy_util::IbanNumericki(iban) == QLatin1String("1");
  if (iban.size() < 15 || iban.size() > 34) return false;
  for (int i = 0; i < iban.size(); ++i) {
    const QChar ch = iban.at(i);
    const bool letter = ch >= QLatin1Char('A') && ch <= QLatin1Char('Z');
    const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (i < 2 ? !letter : i < 4 ? !digit : !(letter || digit)) return false;
  }
  return true;
}

QString withoutColon(QString label) {
  label.remove(QLatin1Char('*'));
  if (label.endsWith(QLatin1Char(':'))) label.chop(1);
  return label;
}

}  // namespace

FieldRefusal CheckFields(const NewCompany& c, const QString& mbrLabel) {
  const QString mbr = withoutColon(mbrLabel);
  const struct {
    const char* field;
    QString label;
    const QString& value;
  } fields[] = {
      {"txtFirma_Opi", QStringLiteral("Opis firme"), c.opi},
      {"txtFirma_Uli", QStringLiteral("Ulica"), c.uli},
      {"txtFirma_Drz", QStringLiteral("Država"), c.drz},
      {"txtFirma_Ptt", QStringLiteral("Poštanski broj"), c.ptt},
      {"txtFirma_Mje", QStringLiteral("Mjesto"), c.mje},
      {"txtFirma_Tel", QStringLiteral("Telefon"), c.tel},
      {"txtFirma_Fax", QStringLiteral("Fax"), c.fax},
      {"txtFirma_Mbr", mbr, c.mbr},
      {"txtFirma_Oib", QStringLiteral("OIB"), c.oib},
      {"txtFirma_Sdj", QStringLiteral("Šifra djelatnosti"), c.sdj},
      {"txtFirma_Ban", QStringLiteral("Banka"), c.ban},
      {"txtFirma_Rac", QStringLiteral("Žiro-račun"), c.rac},
      {"txtFirma_Iban", QStringLiteral("IBAN"), c.iban},
      {"txtFirma_Bic", QStringLiteral("S.W.I.F.T./BIC"), c.bic},
      {"txtFirma_Mail", QStringLiteral("E-mail"), c.mail},
      {"txtFirma_Web", QStringLiteral("Web"), c.web},
  };
  for (const auto& f : fields) {
    const QString v = f.value.trimmed();
    const QString name = QLatin1String(f.field);
    if (v.size() > MaxFieldLength)
      return {name,
              QStringLiteral("%1 može imati najviše %2 znakova.").arg(f.label).arg(MaxFieldLength)};
    if (sy_util::HasControlChars(v))
      return {name,
              QStringLiteral("%1 ne smije sadržavati prijelom reda ni druge kontrolne znakove.")
                  .arg(f.label)};
    if (v.isEmpty()) continue;
    if ((name == QLatin1String("txtFirma_Tel") || name == QLatin1String("txtFirma_Fax")) &&
        !phoneText(v))
      return {name,
              QStringLiteral("%1 smije sadržavati samo znamenke, razmake i znakove + / - ( ) .")
                  .arg(f.label)};
    if (name == QLatin1String("txtFirma_Mbr") && !digitsOnly(v))
      return {name, QStringLiteral("%1 smije sadržavati samo znamenke.").arg(f.label)};
    if (name == QLatin1String("txtFirma_Mail") && !sy_util::IsEmail(v))
      return {name, QStringLiteral("E-mail adresa nije ispravno upisana!\nUpišite adresu oblika "
                                   "ime@domena.hr.")};
    if (name == QLatin1String("txtFirma_Iban") && !ibanText(v))
      return {name, QStringLiteral("IBAN nije ispravno upisan!\nHrvatski IBAN ima 21 znak: HR, "
                                   "dvije kontrolne znamenke i 17 znamenki računa.")};
  }
  return {};
}

QString ProposedFolder(const NewCompany& c) {
  QString folder = c.folder;
  if (folder.isEmpty()) {
    const QString oib = c.oib.trimmed();
    folder = !oib.isEmpty() ? QStringLiteral("POD") + oib
                            : c.naz.trimmed().section(QLatin1Char(' '), 0, 0);
  }
  if (!c.server) folder.replace(QLatin1Char(' '), QLatin1Char('_'));
  return folder;
}

QString FullPath(const QString& path, const QString& folder) {
  QString p = path;
  if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
  return p + folder;
}

FolderState FolderOf(const NewCompany& c, const QString& listFolder) {
  const QString folder = FullPath(c.path, c.folder);
  const QFileInfo here(folder);
  // A file in its place is no folder: making the folder then fails and says so.
  if (!here.isDir()) return FolderState::Free;
  const QString canonical = here.canonicalFilePath();
  SyLibClsCompany list;
  list.ReadRecentFile(listFolder);
  for (int i = 1; i <= list.RecentCount(); ++i) {
    const QString path = list.CompanyRecentPath.value(i).trimmed();
    if (!path.isEmpty() && QFileInfo(path).canonicalFilePath() == canonical)
      return FolderState::Listed;
  }
  // A whole database has its settings row: the build writes it last.
  const QString file = QDir(folder).filePath(company_recent::DatabaseFileName());
  if (QFileInfo(file).isFile()) {
    SqliteConnection db;
    DbResult rows;
    if (db.open(file) && db.query(QStringLiteral("SELECT COUNT(*) FROM DCFG"), {}, rows) &&
        !rows.rows.isEmpty() && rows.rows.front().value(0).toLongLong() > 0)
      return FolderState::Whole;
  }
  return FolderState::Leftover;
}

QString CheckStep3(const NewCompany& c, const QString& listFolder) {
  const QString& f = c.folder;
  if (f.trimmed().isEmpty() || f != f.trimmed() || f == QLatin1String(".") ||
      f == QLatin1String("..") || f.contains(QLatin1Char('/')) || f.contains(QLatin1Char('\\')) ||
      sy_util::HasControlChars(f))
    return QStringLiteral(
        "Naziv foldera nije ispravan: upišite naziv jednog foldera, bez znakova / i \\, bez "
        "razmaka na početku i kraju. Molimo vas pokušajte ponovo?");
  if (sy_util::HasControlChars(c.path))
    return QStringLiteral(
        "Putanja ne smije sadržavati kontrolne znakove. Molimo vas pokušajte "
        "ponovo?");
  // NAME_MAX of the file system; the list keeps paths of at most MaxPathLength characters.
  const int database = c.server ? 0 : 1 + int(company_recent::DatabaseFileName().size());
  if (f.toUtf8().size() > 255 || FullPath(c.path, f).size() + database > MaxPathLength)
    return QStringLiteral(
               "Naziv foldera je predug: putanja baze podataka može imati najviše %1 znakova. "
               "Molimo vas pokušajte ponovo?")
        .arg(MaxPathLength);
  if (c.folder == QLatin1String("SYSTEM") || c.folder == QLatin1String("INSTALL"))
    return QStringLiteral("Naziv foldera SYSTEM i INSTALL su rezervirani?");
  switch (FolderOf(c, listFolder)) {
    case FolderState::Listed:
      return QStringLiteral("Firma s tim nazivom postoji. Molimo vas pokušajte ponovo?");
    case FolderState::Whole:
      return QStringLiteral(
                 "U folderu %1 je baza podataka firme koja nije na popisu. Dodajte je na popis "
                 "(\"&Dodaj novu konekciju\") ili upišite drugi naziv foldera. Molimo vas "
                 "pokušajte ponovo?")
          .arg(FullPath(c.path, c.folder));
    case FolderState::Free:
    case FolderState::Leftover:
      break;
  }
  if (c.server && (c.server_.trimmed().isEmpty() || c.catalog.trimmed().isEmpty()))
    return QStringLiteral(
        "Za bazu podataka na poslužitelju upišite poslužitelj i naziv baze podataka. Molimo vas "
        "pokušajte ponovo?");
  return {};
}

QString DefaultServer() {
  return QStringLiteral("localhost");
}

namespace {

// What a creation has made so far, taken back when it does not finish: the company folder
// (made new, so all in it is the creation's), the server database it created, the line of
// the creation log.
class Undo {
 public:
  ~Undo() {
    if (done_) return;
    if (db_) {
      db_->Connection().close();
      if (databaseMade_) db_->ServerDatabase_Drop();
    }
    if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
    if (!log_.isEmpty()) {
      if (logSize_ < 0)
        QFile::remove(log_);
      else
        QFile(log_).resize(logSize_);
    }
  }
  void folderMade(const QString& folder) { folder_ = folder; }
  void database(SyLibClsDataBase* db, bool made) {
    db_ = db;
    databaseMade_ = made;
  }
  void logAppended(const QString& file, qint64 sizeBefore) {
    log_ = file;
    logSize_ = sizeBefore;
  }
  void finished() { done_ = true; }

 private:
  QString folder_;
  SyLibClsDataBase* db_ = nullptr;
  bool databaseMade_ = false;
  QString log_;
  qint64 logSize_ = -1;
  bool done_ = false;
};

QString serverText(const SyLibClsDataBase& db) {
  return QStringLiteral("\"%1\" na poslužitelju (PostgreSQL) %2")
      .arg(db.DatabaseInitCatalog, db.DatabaseDataSource);
}

// Opens the server database; one that the server does not have is created when the user
// wants it. False (after telling why, unless the user declined) when there is none to use.
bool openServerDatabase(SyLibClsDataBase& db, bool* made) {
  *made = false;
  if (db.Connection_Open()) return true;
  const QString openError = db.lastError();
  if (db.ServerDatabase_Presence() != SyLibClsDataBase::ServerPresence::Missing) {
    fail(QStringLiteral("Baza podataka nove firme nije otvorena:\n%1\nProvjerite podatke "
                        "poslužitelja, korisničko ime i lozinku i pokušajte ponovo.")
             .arg(openError));
    return false;
  }
  const int answer = app().msg.MsgBox(
      QStringLiteral("Baza podataka %1 ne postoji.\nŽelite li da je program kreira?")
          .arg(serverText(db)),
      SyLibClsMsg::YesNo + SyLibClsMsg::Question, QStringLiteral("Kreiranje nove firme"));
  if (answer != SyLibClsMsg::Yes) return false;
  if (!db.ServerDatabase_Create()) {
    if (db.lastErrorNumber() == SyLibClsDataBase::ErrNoCreateRight)
      fail(QStringLiteral("Poslužitelj (PostgreSQL) nije dopustio kreiranje baze podataka "
                          "\"%1\": korisnik %2 nema pravo kreiranja baza podataka (CREATEDB).\n"
                          "Neka administrator poslužitelja kreira bazu podataka ili korisniku "
                          "dodijeli to pravo, pa pokušajte ponovo.")
               .arg(db.DatabaseInitCatalog, db.DatabaseUser));
    else
      fail(QStringLiteral("Baza podataka %1 nije kreirana:\n%2")
               .arg(serverText(db), db.lastError()));
    return false;
  }
  *made = true;
  if (db.Connection_Open()) return true;
  fail(QStringLiteral("Baza podataka nove firme nije otvorena:\n%1").arg(db.lastError()));
  return false;
}

// A folder that a stopped creation left is replaced only when the user wants it.
bool replaceLeftover(const QString& folder) {
  const int answer = app().msg.MsgBox(
      QStringLiteral("Folder %1 postoji, a u njemu nema dovršene firme (kreiranje je "
                     "prekinuto?).\nŽelite li ga obrisati sa svim sadržajem i na njegovom "
                     "mjestu kreirati novu firmu?")
          .arg(folder),
      SyLibClsMsg::YesNo + SyLibClsMsg::Question, QStringLiteral("Kreiranje nove firme"));
  if (answer != SyLibClsMsg::Yes) return false;
  if (QDir(folder).removeRecursively()) return true;
  fail(QStringLiteral("Folder %1 nije moguće obrisati.\nProvjerite imate li pravo pisanja u "
                      "njega i je li neka datoteka u njemu otvorena.")
           .arg(folder));
  return false;
}

}  // namespace

QString Create(const NewCompany& c, const QString& listFolder) {
  const Step1 name = checkName(c.naz.trimmed());
  if (name != Step1::Ok) return fail(Step1Message(name));
  if (!QFileInfo(c.path).isDir())
    return fail(QStringLiteral("Putanja ne postoji: %1\nOdaberite postojeći folder.").arg(c.path));
  if (const QString refusal = CheckStep3(c, listFolder); !refusal.isEmpty()) return fail(refusal);
  const QString folder = FullPath(c.path, c.folder);
  if (FolderOf(c, listFolder) == FolderState::Leftover && !replaceLeftover(folder)) return {};

  SyLibClsCompany co;
  co.CompanyPath = folder;
  co.CompanyNaz = c.naz.trimmed();
  if (c.server) {
    co.CompanyProvider = QStringLiteral("MSSQL");
    co.CompanyDriver = QStringLiteral("SQLOLEDB");
    co.CompanyDataSource = c.server_;
    co.CompanyInitCatalog = c.catalog;
    co.CompanyUserName = c.user;
    co.CompanyPassword = c.password;
    co.CompanySslMode = c.sslMode;
    co.CompanySslRootCert = c.sslRootCert;
  } else {
    co.CompanyProvider = QStringLiteral("ACCESS");
    co.CompanyDataSource = QDir(folder).filePath(company_recent::DatabaseFileName());
  }
  co.CompanyOpi = c.opi;
  co.CompanyUli = c.uli;
  co.CompanyDrz = c.drz;
  co.CompanyPtt = c.ptt;
  co.CompanyMje = c.mje;
  co.CompanyTel = c.tel;
  co.CompanyFax = c.fax;
  co.CompanyBan = c.ban;
  co.CompanyRac = c.rac;
  co.CompanyBic = c.bic;
  co.CompanyIban = c.iban;
  co.CompanyOib = c.oib;
  co.CompanyMbr = c.mbr;
  co.CompanySdj = c.sdj;
  co.CompanyMail = c.mail;
  co.CompanyWeb = c.web;
  co.CompanyOrac = QString::number(c.orac);
  co.CompanyPdv = QString::number(c.pdv);
  const QDate today = QDate::currentDate();
  co.CompanyGod = QString::number(today.year());
  co.CompanyGodROd = co.CompanyROd =
      QDate(today.year(), 1, 1).toString(QStringLiteral("dd.MM.yyyy"));
  co.CompanyGodRDo = co.CompanyRDo =
      QDate(today.year(), 12, 31).toString(QStringLiteral("dd.MM.yyyy"));
  // No backup yet: the date of the last one stays empty until one is made.
  co.CompanyBckDate.clear();

  // The database is set up from the entry as the opening of the company will set it up.
  co.AddRecentFile();
  SyLibClsDataBase db;
  shell_company::SetUpCompanyDatabase(db, co, co.RecentCount(), app().dataDir,
                                      QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword));
  Undo undo;
  // A server that cannot give the company its database is known before anything is made.
  if (c.server) {
    bool made = false;
    const bool open = openServerDatabase(db, &made);
    undo.database(&db, made);
    if (!open) return {};
  }
  if (!QDir().mkdir(folder))
    return fail(QStringLiteral("Folder firme nije moguće napraviti: %1\nProvjerite imate li "
                               "pravo pisanja u folder %2 i ima li mjesta na disku.")
                    .arg(folder, c.path));
  undo.folderMade(folder);
  // The name rules keep the folder in the chosen path; a link in its place would not.
  if (QFileInfo(folder).canonicalPath() != QFileInfo(c.path).canonicalFilePath())
    return fail(QStringLiteral("Folder firme nije unutar odabrane putanje: %1").arg(folder));
  for (const char* sub : {"IN", "OUT", "TMP", "ERACUN", "IMAGE"})
    QDir(folder).mkdir(QLatin1String(sub));
  copyReportLayouts(folder);

  // The database before the list entry: a company that is listed has its tables.
  if (!c.server) {
    undo.database(&db, false);
    if (!db.Connection_Open())
      return fail(QStringLiteral("Baza podataka nove firme nije otvorena:\n%1\nProvjerite "
                                 "podatke baze podataka i pokušajte ponovo.")
                      .arg(db.lastError()));
  }
  if (!company_database::Build(db, co))
    return fail(
        QStringLiteral("Tabele nove firme nisu napravljene. Razlog je zapisan u dnevnik "
                       "grešaka; otklonite ga i pokušajte ponovo."));
  db.Connection().close();

  if (!co.WriteFirma(folder))
    return fail(QStringLiteral("Zapis u datoteku \"Details.stf\" nije uspio: %1\nProvjerite "
                               "imate li pravo pisanja u taj folder.")
                    .arg(folder));
  const QString log = QDir(c.path).filePath(QStringLiteral("Details.stf"));
  undo.logAppended(log, QFileInfo::exists(log) ? QFileInfo(log).size() : -1);
  if (!appendCreationLog(c.path, c.folder))
    return fail(QStringLiteral("Zapis u datoteku \"Details.stf\" nije uspio: %1\nProvjerite "
                               "imate li pravo pisanja u taj folder.")
                    .arg(c.path));
  co.ReadRecentFile(listFolder);
  co.AddRecentFile();
  QString error;
  if (!co.WriteRecentFile(listFolder, &error)) return fail(error);
  undo.finished();
  return co.CompanyNaz;
}

}  // namespace company_create
