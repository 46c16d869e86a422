#pragma once
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class DbConnection;

// One series of document numbers: the rows of one document table that share business unit
// and document kind (the table's unique key is unit, kind and number). A table keyed
// otherwise names its own fixed key columns (`key`): the journal's FZGP is keyed by kind and
// number alone (KindOnly).
struct DocSeries {
  QString table;         // "ZDOK2024": letters, digits and "_" only
  QString prefix;        // "ZDOK_": the key columns are prefix + "JED", "ISP" and "RBR"
  QString unit;          // business unit
  QString kind;          // document kind
  qint32 last = 999999;  // the highest number the series may take
  // When not empty, the key columns besides prefix + "RBR" with their values, in place of
  // unit and kind: full column names (letters, digits and "_").
  QVector<QPair<QString, QVariant>> key{};

  // A series of kind and number only (prefix + "ISP", prefix + "RBR").
  static DocSeries KindOnly(const QString& table, const QString& prefix, const QString& kind,
                            qint32 last = 999999) {
    return {table, prefix, QString(), kind, last, {{prefix + QStringLiteral("ISP"), kind}}};
  }
};

// The number of a new document, taken inside the save's own write transaction so that two
// workstations never take one number:
//   DbTransaction tx(conn);
//   qint32 used = 0;
//   if (docnumbers::Take(conn, series, typed, [&](qint32 n) { ...insert the header as n... },
//                        &used, &why) != docnumbers::Taken::Ok) ...fail...;
//   ...lines, stock...; tx.commit();    // the form then shows `used`
namespace docnumbers {

// Takes the series' lock until the open transaction ends: on PostgreSQL an advisory lock
// keyed by table, unit and kind; on SQLite the write lock its transactions begin with.
// Another save of the same series waits here until this one commits or rolls back.
bool Lock(DbConnection& c, const DocSeries& s, QString* error = nullptr);

// The first number from `from` (at least 1) upward that no row of the series holds; 0 when
// there is none up to the series' last number.
bool FirstFree(DbConnection& c, const DocSeries& s, qint32 from, qint32* number,
               QString* error = nullptr);

// What the caller's insert of the header answers for one number.
enum class Insert {
  Done,    // the header row is in
  Taken,   // the unique index already holds the number (a writer that does not take the lock,
           // inserting with ON CONFLICT DO NOTHING): the next free number is tried
  Failed,  // any other failure: the insert sets the error text, else the connection's is taken
};

enum class Taken {
  Ok,        // *used is the number actually taken
  NoneFree,  // no number is free from `from` up to the series' last one
  Failed,    // a statement or the insert failed
};

// Lock, then the first free number from `from` upward handed to insert, until one is Done.
// The reason of NoneFree and Failed goes to error. An insert that lets the unique index fail the
// statement (a plain INSERT) aborts the transaction on PostgreSQL: the unit of work then
// runs the whole save again, and the search passes the number (unitofwork::Run).
Taken Take(DbConnection& c, const DocSeries& s, qint32 from,
           const std::function<Insert(qint32 number)>& insert, qint32* used,
           QString* error = nullptr);

// The 64-bit key of the series' lock (the same in every process).
qint64 LockKey(const DocSeries& s);

}  // namespace docnumbers
