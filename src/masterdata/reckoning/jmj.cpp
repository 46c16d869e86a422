#include "masterdata/reckoning/jmj.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclsdatabase.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table_init.h"

namespace jmj {

namespace {
const QString kCode = QStringLiteral("DJMJ_SIF");
const QString kName = QStringLiteral("DJMJ_NAZ");

bool blank(const QVariant& v) {
  return v.toString().trimmed().isEmpty();
}

Outcome failed(QString* error, const QString& why) {
  if (error) *error = why;
  return Outcome::Failed;
}
}  // namespace

Refusal RefusalOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::NoCode:
      return {QStringLiteral("Šifra mora biti popunjena!"), SyLibClsMsg::Exclamation, kCode};
    case Outcome::NoName:
      return {QStringLiteral("Naziv mora biti popunjen!"), SyLibClsMsg::Exclamation, kName};
    case Outcome::Duplicate:
      return {QStringLiteral("Šifra postoji u evidenciji!"), SyLibClsMsg::Information, kCode, true};
    case Outcome::Saved:
    case Outcome::Failed:
      break;
  }
  return {};
}

Outcome Check(const Record& unit) {
  if (blank(unit.value(kCode))) return Outcome::NoCode;
  if (blank(unit.value(kName))) return Outcome::NoName;
  return Outcome::Saved;
}

Outcome Save(Recordset& list, Record unit, bool adding, QString* error) {
  if (const Outcome o = Check(unit); o != Outcome::Saved) return o;
  DbConnection* conn = list.ActiveConnection();
  if (!conn) return failed(error, QStringLiteral("Popis jedinica mjera nije otvoren."));
  const QString code = unit.value(kCode).toString().trimmed();
  unit.insert(kCode, code);

  DbTransaction tx(*conn);
  if (!tx.ok()) return failed(error, conn->lastError());
  if (adding) {
    const DbFirstRow found = QueryFirstRow(
        *conn, QStringLiteral("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_SIF = ?"), {code});
    if (!found.ok()) return failed(error, conn->lastError());
    if (found.value(0).toLongLong() > 0) return Outcome::Duplicate;
    if (!list.AddNew()) return failed(error, list.LastError());
    sy_util::RsSetDefaults(list);
  }
  bool written = true;
  for (auto it = unit.cbegin(); it != unit.cend() && written; ++it)
    if (list.Fields(it.key()).Exists()) written = list.Fields(it.key()).SetValue(it.value());
  written = written && sy_util::RsSetStamp(list, QStringLiteral("DJMJ")) && list.Update();
  if (!written) {
    const QString why = list.LastError();
    list.CancelUpdate();
    return failed(error, why);
  }
  if (!tx.commit()) {
    const QString why = conn->lastError();
    // The list holds the row the database did not keep: read it again.
    list.Requery();
    return failed(error, why);
  }
  return Outcome::Saved;
}

bool Remove(Recordset& list, QString* error) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || list.Eof() || list.Bof()) return false;
  DbTransaction tx(*conn);
  if (!tx.ok() || !list.Delete()) {
    if (error) *error = list.LastError().isEmpty() ? conn->lastError() : list.LastError();
    return false;
  }
  if (!tx.commit()) {
    if (error) *error = conn->lastError();
    list.Requery();
    return false;
  }
  if (!list.MoveNext() || list.Eof()) list.MoveLast();
  return true;
}

bool Refill(SyLibClsDataBase& db, Recordset& list) {
  const bool filled = sy_table_init::InitDJMJ(db);
  list.Requery();
  return filled;
}

}  // namespace jmj
