#include "dbtools/backup/dbbackup.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/backup/zipfile.h"

namespace dbbackup {

namespace {

const QString kZip = QStringLiteral(".ZIP");

// An online copy of an embedded database, checked by opening it and reading it through.
bool copyFile(SyLibClsDataBase& db, const QString& copy, QString* error) {
  DbConnection& c = db.Connection();
  if (c.transactionDepth() > 0) {
    *error = QStringLiteral("Baza podataka %1 je usred promjene; pokušajte ponovno.")
                 .arg(DatabaseFile(db));
    return false;
  }
  if (!c.exec(QStringLiteral("VACUUM INTO ?"), {copy})) {
    *error =
        QStringLiteral("Kopija baze %1 nije napravljena: %2").arg(DatabaseFile(db), c.lastError());
    return false;
  }
  SyLibClsDataBase check;
  check.DatabasePath = QFileInfo(copy).absolutePath();
  check.DatabaseName = QFileInfo(copy).fileName();
  DbResult r;
  if (!check.Connection_OpenExisting() ||
      !check.Connection().query(QStringLiteral("PRAGMA quick_check"), {}, r) || r.rows.isEmpty() ||
      r.rows.front().front().toString() != QLatin1String("ok")) {
    *error = QStringLiteral("Kopija baze %1 nije ispravna: %2")
                 .arg(DatabaseFile(db), check.lastError().isEmpty() ? check.Connection().lastError()
                                                                    : check.lastError());
    return false;
  }
  return true;
}

// The server database written by pg_dump in its custom format; the password goes to the
// program through its environment only.
bool dumpServer(SyLibClsDataBase& db, const QString& pgDump, const QString& file, QString* error,
                const std::function<void()>& tick) {
  if (pgDump.isEmpty() || !QFileInfo(pgDump).isExecutable()) {
    *error = QStringLiteral("Program za kopiju baze na poslužitelju (pg_dump) nije pronađen.");
    return false;
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!db.DatabasePass.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), db.DatabasePass);
  p.setProcessEnvironment(env);
  p.start(pgDump, {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                   QStringLiteral("--file=") + file,
                   QStringLiteral("--dbname=") + db.ServerConnectionText()});
  if (!p.waitForStarted(30000)) {
    *error = QStringLiteral("Program %1 nije pokrenut: %2").arg(pgDump, p.errorString());
    return false;
  }
  while (!p.waitForFinished(100))
    if (tick) tick();
  QFile out(file);
  const bool written = out.open(QIODevice::ReadOnly) && out.read(5) == "PGDMP";
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !written) {
    *error = QStringLiteral("Kopija baze %1 nije napravljena:\n%2")
                 .arg(db.DatabaseInitCatalog,
                      QString::fromLocal8Bit(p.readAllStandardError()).trimmed().right(600));
    return false;
  }
  return true;
}

// The name of a database's copy: the file name, or the catalog with ".BAK".
QString copyName(const SyLibClsDataBase& db) {
  return db.IsServer() ? db.DatabaseInitCatalog + QStringLiteral(".BAK") : db.DatabaseName;
}

}  // namespace

QString DefaultFileName(const QString& companyPath, bool server, const QDateTime& now) {
  const QString folder = QDir(QDir::cleanPath(companyPath)).dirName().toUpper();
  return folder + QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
         now.toString(QStringLiteral("HHmmss")) +
         (server ? QStringLiteral(".BAK") : QStringLiteral(".DB"));
}

QString ProgramBackupFolder() {
  return QDir(app().dataDir).filePath(QStringLiteral("Backup")) + QLatin1Char('/');
}

QString ProposedTarget(const QString& lastBackupFile, const QString& defaultName) {
  // Paths on this system are case-sensitive: the folder stays as it is written.
  if (!lastBackupFile.trimmed().isEmpty())
    return QFileInfo(lastBackupFile.trimmed()).absolutePath() + QLatin1Char('/') + defaultName;
  return ProgramBackupFolder() + defaultName;
}

QString SetZipExtension(const QString& target, bool zip) {
  QString t = target.trimmed();
  if (zip) {
    if (!t.isEmpty() && !t.endsWith(kZip)) t += kZip;
  } else if (t.endsWith(kZip)) {
    t.chop(kZip.size());
  }
  return t;
}

QString PgDumpProgram() {
  const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
  if (!onPath.isEmpty()) return onPath;
  QStringList versions =
      QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  std::sort(versions.begin(), versions.end(),
            [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
  for (const QString& v : versions) {
    const QString p = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_dump").arg(v);
    if (QFileInfo(p).isExecutable()) return p;
  }
  return {};
}

QString DatabaseFile(const SyLibClsDataBase& db) {
  if (db.IsServer()) return {};
  return QDir(db.DatabasePath).filePath(db.DatabaseName);
}

bool Backup(const QVector<SyLibClsDataBase*>& databases, const QString& companyFolder,
            const QString& target, bool zip, const QString& pgDump, QString* error,
            const std::function<void()>& tick) {
  const QFileInfo to(target.trimmed());
  if (databases.isEmpty() || to.fileName().isEmpty()) {
    *error = QStringLiteral("Naziv datoteke kopije nije upisan.");
    return false;
  }
  if (!to.absoluteDir().exists()) {
    *error = QStringLiteral("Folder %1 ne postoji.").arg(to.absolutePath());
    return false;
  }
  for (SyLibClsDataBase* db : databases)
    if (!db->IsServer() && !QFileInfo::exists(DatabaseFile(*db))) {
      *error = QStringLiteral("Baza podataka: %1 nije pronađena!").arg(DatabaseFile(*db));
      return false;
    }

  // The work is done in a private folder beside the target and removed with it.
  QTemporaryDir work(to.absoluteDir().filePath(QStringLiteral(".kvbackup-XXXXXX")));
  if (!work.isValid()) {
    *error = QStringLiteral("U folderu %1 nije moguće pisati: %2")
                 .arg(to.absolutePath(), work.errorString());
    return false;
  }
  QVector<zip_file::Entry> entries;
  for (SyLibClsDataBase* db : zip ? databases : databases.mid(0, 1)) {
    const QString copy = work.filePath(copyName(*db));
    const bool ok =
        db->IsServer() ? dumpServer(*db, pgDump, copy, error, tick) : copyFile(*db, copy, error);
    if (!ok) return false;
    entries.push_back({copyName(*db), copy});
  }
  QString finished = entries.front().path;
  if (zip) {
    const QString details = QDir(companyFolder).filePath(QStringLiteral("Details.stf"));
    if (!companyFolder.isEmpty() && QFileInfo::exists(details))
      entries.push_back({QStringLiteral("Details.stf"), details});
    finished = work.filePath(QStringLiteral("backup.zip"));
    if (!zip_file::Write(finished, entries, error) || !zip_file::Verify(finished, entries, error))
      return false;
  }
  const QByteArray from = QFile::encodeName(finished);
  const QByteArray name = QFile::encodeName(to.absoluteFilePath());
  if (std::rename(from.constData(), name.constData()) != 0) {
    *error = QStringLiteral("Datoteka %1 nije zapisana: %2")
                 .arg(to.absoluteFilePath(), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  return true;
}

bool RecordBackup(SyLibClsCompany& company, const QString& target, const QDate& day) {
  company.CompanyBckDate = day.toString(QStringLiteral("dd.MM.yyyy"));
  company.CompanyBckFile = target;
  return company.WriteFirmaBackup(company.CompanyPath);
}

}  // namespace dbbackup
