#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

class SyLibClsCompany;
class SyLibClsDataBase;

// The backup of the company database.
//
// On the embedded engine each database file is copied online (VACUUM INTO) into a private
// folder beside the target and checked; on the server each database is written by pg_dump
// in its custom format. With ZIP the copies, and the company's "Details.stf", are packed
// into one archive that is read back before it counts. Only a complete, checked file is
// moved to the target name, in one step: a backup that fails leaves nothing under it.
namespace dbbackup {

// The proposed file name: the company folder's last part in capitals, "_", the date as
// yyyymmdd, "_", the time as hhmmss, and ".DB" (embedded) or ".BAK" (server).
QString DefaultFileName(const QString& companyPath, bool server, const QDateTime& now);
// The program's backup folder ("Backup" in the data folder), with a trailing "/".
QString ProgramBackupFolder();
// The first target: the folder of the last backup, else the program's backup folder,
// followed by the default name.
QString ProposedTarget(const QString& lastBackupFile, const QString& defaultName);
// The target trimmed, with ".ZIP" appended (zip) or a final ".ZIP" removed (no zip).
QString SetZipExtension(const QString& target, bool zip);

// The server's program that writes a backup: pg_dump on the PATH, else the newest one of
// the PostgreSQL installation; empty when there is none.
QString PgDumpProgram();

// The database file of an embedded database, or an empty text for a server database.
QString DatabaseFile(const SyLibClsDataBase& db);

// Writes the backup of the databases (the company's first; the others go into an archive
// only) to target. companyFolder gives "Details.stf" for the archive; pgDump the program
// for server databases; tick is called while a program runs (the window processes its
// events). False, with the reason, when anything failed; the target is then untouched.
bool Backup(const QVector<SyLibClsDataBase*>& databases, const QString& companyFolder,
            const QString& target, bool zip, const QString& pgDump, QString* error,
            const std::function<void()>& tick = {});

// Records the backup in the company: the date (dd.mm.yyyy) and the file, written to the
// BACKUP section of "Details.stf" of the company folder.
bool RecordBackup(SyLibClsCompany& company, const QString& target, const QDate& day);

}  // namespace dbbackup
