#pragma once
#include <QString>
#include <functional>

class SyLibClsDataBase;

// The compact of the company database.
//
// Embedded: with the database held exclusively, its last state is kept as the BAK file
// (a second name of the file, or a copy where the disk cannot give one), the database is
// written compacted into the NEW file, which is checked (integrity, the same tables with
// the same rows) and then put in the database's place in one step; the old file stays as
// BAK. Nothing is removed before the new file is in place. Server: VACUUM (ANALYZE).
namespace dbcompact {

// The copy of the old file: the name up to and including its first "." and "BAK"
// (KVDAT.db: KVDAT.BAK; without a ".": BAK).
QString BakName(const QString& databaseName);
// The compacted file: the name up to its first "." , "NEW" and the rest (KVDATNEW.db).
QString NewName(const QString& databaseName);

// The size of the database in bytes (the file with its write-ahead log, or the server's
// database); -1 when unknown.
qint64 DatabaseSize(SyLibClsDataBase& db);

struct Result {
  bool done = false;
  QString message;        // what the user is told (the success message too)
  qint64 sizeAfter = -1;  // the size of the compacted database
  // False: the database could not be opened again ("Ponovno otvaranje baze nije uspjelo!").
  bool reopened = true;
};

// Compacts the open company database; step gets the texts of the message label. The
// connection is closed for the work and opened again at the end in every case.
Result Compact(SyLibClsDataBase& db, const std::function<void(const QString&)>& step = {});

}  // namespace dbcompact
