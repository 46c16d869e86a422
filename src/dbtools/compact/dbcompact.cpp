#include "dbtools/compact/dbcompact.h"
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include "company/sylibclsdatabase.h"

namespace dbcompact {

namespace {

const QString kNotExclusive = QStringLiteral(
    "Za izvođenje ove operacije potrebno je ekskluzivno otvaranje baze,\n"
    "koje nije moguće napraviti jer je netko drugi već drži otvorenom.\n"
    "Zatvorite bazu na drugim mjestima i ponovite operaciju!");

void say(const std::function<void(const QString&)>& step, const QString& text) {
  if (step) step(text);
}

QString first(DbConnection& c, const QString& sql, const QVariantList& params = {}) {
  DbResult r;
  if (!c.query(sql, params, r) || r.rows.isEmpty()) return {};
  return r.rows.front().front().toString();
}

// The tables of a database with their rows, as one text to compare.
QString contents(DbConnection& c) {
  QStringList out;
  for (const QString& t : c.tables()) {
    DbResult r;
    if (!c.query(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t), {}, r) || r.rows.isEmpty())
      return {};
    out << t + QLatin1Char('=') + r.rows.front().front().toString();
  }
  return out.join(QLatin1Char(' '));
}

Result compactServer(SyLibClsDataBase& db, const std::function<void(const QString&)>& step) {
  Result r;
  say(step, QStringLiteral("Sažimanje baze u toku..."));
  DbConnection& c = db.Connection();
  if (!c.exec(QStringLiteral("VACUUM (ANALYZE)"))) {
    r.message = QStringLiteral("Sažimanje baze podataka nije uspjelo!\n") + c.lastError();
    return r;
  }
  r.done = true;
  r.sizeAfter = DatabaseSize(db);
  r.message = QStringLiteral("Sažimanje baze uspješno završeno!");
  return r;
}

// The work on the file while the database is held exclusively by the connection x.
Result compactFile(SyLibClsDataBase& x, const QString& file, const QString& bak,
                   const QString& fresh, const std::function<void(const QString&)>& step) {
  Result r;
  DbConnection& c = x.Connection();
  // Held exclusively from the first statement to the close; the write-ahead log is
  // folded into the file, which then holds everything by itself.
  const bool exclusive =
      c.exec(QStringLiteral("PRAGMA busy_timeout = 1000")) &&
      first(c, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) == QLatin1String("exclusive") &&
      first(c, QStringLiteral("PRAGMA journal_mode = DELETE")) == QLatin1String("delete") &&
      c.exec(QStringLiteral("BEGIN EXCLUSIVE")) && c.exec(QStringLiteral("COMMIT"));
  if (!exclusive) {
    r.message = kNotExclusive;
    return r;
  }

  say(step, QStringLiteral("Kreiranje BAK datoteke..."));
  QFile::remove(bak);
  // A second name of the file keeps its bytes without reading them: the file itself may
  // not be opened a second time while its locks are held.
  const QByteArray from = QFile::encodeName(file), to = QFile::encodeName(bak);
  if (::link(from.constData(), to.constData()) != 0) c.exec(QStringLiteral("VACUUM INTO ?"), {bak});
  if (!QFileInfo::exists(bak)) {
    r.message = QStringLiteral("Kreiranje BAK datoteke nije uspjelo!");
    return r;
  }
  QFile::remove(fresh);
  if (QFileInfo::exists(fresh)) {
    r.message = QStringLiteral("Brisanje stare destinacijske datoteke nije uspjelo!");
    return r;
  }

  say(step, QStringLiteral("Sažimanje baze u toku..."));
  const QString before = contents(c);
  bool ok = !before.isEmpty() && c.exec(QStringLiteral("VACUUM INTO ?"), {fresh});
  if (ok) {
    SyLibClsDataBase check;
    check.DatabasePath = QFileInfo(fresh).absolutePath();
    check.DatabaseName = QFileInfo(fresh).fileName();
    ok = check.Connection_OpenExisting() &&
         first(check.Connection(), QStringLiteral("PRAGMA integrity_check")) ==
             QLatin1String("ok") &&
         contents(check.Connection()) == before;
    check.Connection().close();
  }
  if (!ok) {
    QFile::remove(fresh);
    r.message = QStringLiteral("Sažimanje baze podataka nije uspjelo!");
    return r;
  }
  r.sizeAfter = QFileInfo(fresh).size();

  say(step, QStringLiteral("Kopiranje nove baze u tekuću..."));
  // One step: the database's name holds the old file or the new one, never neither.
  const QByteArray freshName = QFile::encodeName(fresh);
  if (std::rename(freshName.constData(), from.constData()) != 0) {
    QFile::remove(fresh);
    r.message = QStringLiteral("Sažimanje baze podataka nije uspjelo!");
    return r;
  }
  r.done = true;
  r.message = QStringLiteral("Sažimanje baze uspješno završeno!");
  return r;
}

}  // namespace

QString BakName(const QString& databaseName) {
  const qsizetype dot = databaseName.indexOf(QLatin1Char('.'));
  return (dot < 0 ? QString() : databaseName.left(dot + 1)) + QStringLiteral("BAK");
}

QString NewName(const QString& databaseName) {
  const qsizetype dot = databaseName.indexOf(QLatin1Char('.'));
  if (dot < 0) return databaseName + QStringLiteral("NEW");
  return databaseName.left(dot) + QStringLiteral("NEW") + databaseName.mid(dot);
}

qint64 DatabaseSize(SyLibClsDataBase& db) {
  if (db.IsServer()) {
    bool ok = false;
    const qint64 n =
        first(db.Connection(), QStringLiteral("SELECT pg_database_size(current_database())"))
            .toLongLong(&ok);
    return ok ? n : -1;
  }
  // What the log holds is part of the database until it is folded into the file.
  const QString file = QDir(db.DatabasePath).filePath(db.DatabaseName);
  const QFileInfo f(file), log(file + QStringLiteral("-wal"));
  return f.exists() ? f.size() + (log.exists() ? log.size() : 0) : -1;
}

Result Compact(SyLibClsDataBase& db, const std::function<void(const QString&)>& step) {
  if (db.IsServer()) return compactServer(db, step);
  const QDir dir(db.DatabasePath);
  const QString file = dir.filePath(db.DatabaseName);
  Result r;
  {
    db.Connection().close();
    say(step, QStringLiteral("Zatvaranje baze podataka..."));
    SyLibClsDataBase x;
    x.DatabasePath = db.DatabasePath;
    x.DatabaseName = db.DatabaseName;
    if (x.Connection_OpenExisting())
      r = compactFile(x, file, dir.filePath(BakName(db.DatabaseName)),
                      dir.filePath(NewName(db.DatabaseName)), step);
    else
      r.message = kNotExclusive;
  }
  // Opened again in every case, in its usual mode.
  r.reopened = db.Connection_Open();
  return r;
}

}  // namespace dbcompact
