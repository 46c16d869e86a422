#pragma once
#include <QString>
#include "support/db/testdatabase.h"

// A trigger that makes every insert into, update of or delete from a table fail with
// "kvar upisa" (op "INSERT", "UPDATE" or "DELETE"), and its removal: a failure injected in
// the middle of a save.
inline bool FailOn(TestDatabase& d, const QString& table, const char* op) {
  const QString name = QStringLiteral("FAIL_%1_%2").arg(table, QLatin1String(op));
  if (!d.isServer())
    return d.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                 "'kvar upisa'); END")
                      .arg(name, QLatin1String(op), table));
  return d.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE "
                               "EXCEPTION 'kvar upisa'; END $$ LANGUAGE plpgsql")
                    .arg(name)) &&
         d.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION "
                               "%1()")
                    .arg(name, QLatin1String(op), table));
}

inline bool DropFail(TestDatabase& d, const QString& table, const char* op) {
  const QString name = QStringLiteral("FAIL_%1_%2").arg(table, QLatin1String(op));
  return d.isServer() ? d.exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table))
                      : d.exec(QStringLiteral("DROP TRIGGER %1").arg(name));
}
