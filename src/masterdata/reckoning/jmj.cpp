#include "masterdata/reckoning/jmj.h"
#include "company/recordset.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table_init.h"

namespace jmj {

namespace {
const QString kTable = QStringLiteral("DJMJ");
const QString kCode = QStringLiteral("DJMJ_SIF");
const QString kName = QStringLiteral("DJMJ_NAZ");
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
    case Outcome::TooLong:
    case Outcome::Failed:
      break;
  }
  return {};
}

Outcome Check(const Record& unit) {
  if (codelist::Blank(unit.value(kCode))) return Outcome::NoCode;
  if (codelist::Blank(unit.value(kName))) return Outcome::NoName;
  return Outcome::Saved;
}

Outcome Save(Recordset& list, Record unit, bool adding, QString* error, Refusal* tooLong) {
  if (const Outcome o = Check(unit); o != Outcome::Saved) return o;
  if (const auto r = codelist::TooLong(kTable, unit, kCode)) {
    if (tooLong) *tooLong = *r;
    return Outcome::TooLong;
  }
  switch (codelist::Write(list, {kTable, {kCode}}, unit, adding, error)) {
    case codelist::Written::Saved:
      return Outcome::Saved;
    case codelist::Written::Duplicate:
      return Outcome::Duplicate;
    case codelist::Written::Failed:
      break;
  }
  return Outcome::Failed;
}

code_usage::Removal Remove(Recordset& list, QString* message) {
  return code_usage::RemoveUnused(list, kTable, message);
}

bool Refill(SyLibClsDataBase& db, Recordset& list) {
  const bool filled = sy_table_init::InitDJMJ(db);
  list.Requery();
  return filled;
}

}  // namespace jmj
