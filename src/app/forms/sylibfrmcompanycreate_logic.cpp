#include "app/forms/sylibfrmcompanycreate_logic.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/companyopening.h"
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "app/session/companydatabase.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_text.h"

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

QString CheckStep3(const NewCompany& c) {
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
  if (QFileInfo(FullPath(c.path, c.folder)).isDir())
    return QStringLiteral("Firma s tim nazivom postoji. Molimo vas pokušajte ponovo?");
  return {};
}

QString DefaultServer() {
  return QStringLiteral("localhost");
}

QString Create(const NewCompany& c, const QString& listFolder) {
  const Step1 name = checkName(c.naz.trimmed());
  if (name != Step1::Ok) return fail(Step1Message(name));
  if (!QFileInfo(c.path).isDir())
    return fail(QStringLiteral("Putanja ne postoji: %1\nOdaberite postojeći folder.").arg(c.path));
  if (const QString refusal = CheckStep3(c); !refusal.isEmpty()) return fail(refusal);
  if (!appendCreationLog(c.path, c.folder))
    return fail(QStringLiteral("Zapis u datoteku \"Details.stf\" nije uspio: %1\nProvjerite "
                               "imate li pravo pisanja u taj folder.")
                    .arg(c.path));
  const QString folder = FullPath(c.path, c.folder);
  if (!QDir().mkdir(folder) && !QFileInfo(folder).isDir())
    return fail(QStringLiteral("Folder firme nije moguće napraviti: %1\nProvjerite imate li "
                               "pravo pisanja u folder %2 i ima li mjesta na disku.")
                    .arg(folder, c.path));
  // The name rules keep the folder in the chosen path; a link in its place would not.
  if (QFileInfo(folder).canonicalPath() != QFileInfo(c.path).canonicalFilePath())
    return fail(QStringLiteral("Folder firme nije unutar odabrane putanje: %1").arg(folder));
  for (const char* sub : {"IN", "OUT", "TMP", "ERACUN", "IMAGE"})
    QDir(folder).mkdir(QLatin1String(sub));
  copyReportLayouts(folder);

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
  co.CompanyBckDate = today.toString(QStringLiteral("dd.MM.yyyy"));

  // The database before the list entry (a company that is listed has its tables), set up
  // from the entry as the opening of the company will set it up.
  co.AddRecentFile();
  SyLibClsDataBase db;
  shell_company::SetUpCompanyDatabase(db, co, co.RecentCount(), app().dataDir,
                                      QString::fromLatin1(SyLibClsDataBase::DefaultAccessPassword));
  if (!db.Connection_Open())
    return fail(QStringLiteral("Baza podataka nove firme nije otvorena:\n%1\nProvjerite podatke "
                               "baze podataka i pokušajte ponovo.")
                    .arg(db.lastError()));
  if (!company_database::Build(db, co))
    return fail(
        QStringLiteral("Tabele nove firme nisu napravljene. Razlog je zapisan u dnevnik "
                       "grešaka; otklonite ga i pokušajte ponovo."));
  db.Connection().close();

  if (!co.WriteFirma(folder))
    return fail(QStringLiteral("Zapis u datoteku \"Details.stf\" nije uspio: %1\nProvjerite "
                               "imate li pravo pisanja u taj folder.")
                    .arg(folder));
  co.ReadRecentFile(listFolder);
  co.AddRecentFile();
  QString error;
  if (!co.WriteRecentFile(listFolder, &error)) return fail(error);
  return co.CompanyNaz;
}

}  // namespace company_create
