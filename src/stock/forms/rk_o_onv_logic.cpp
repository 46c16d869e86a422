#include "stock/forms/rk_o_onv_logic.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"
#include "stock/valuation/articlevaluation.h"

namespace rk_o_onv_logic {

bool UnitItems(DbConnection& conn, const QString& login, QStringList& items) {
  items.clear();
  DbResult r;
  if (!conn.query(
          QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED WHERE NOT EXISTS (SELECT 1 FROM "
                         "SUSRJED WHERE SUSRJED_USR = ?) OR PJED_SIF IN (SELECT SUSRJED_JED FROM "
                         "SUSRJED WHERE SUSRJED_USR = ?) ORDER BY PJED_SIF"),
          {sy_util::FixLen(login, 20), sy_util::FixLen(login, 20)}, r))
    return false;
  for (const auto& row : r.rows)
    items << sy_util::FixLen(row[0].toString(), 4) + QStringLiteral(" - ") + row[1].toString();
  return true;
}

QString UnitOf(const QString& item) {
  return item.left(4).trimmed();
}

UnitState ReadUnit(DbConnection& conn, const QString& unit) {
  UnitState s;
  DbResult r;
  if (!conn.query(
          QStringLiteral("SELECT PJED_MNV, PJED_ONV, PJED_ONVTRID FROM PJED WHERE PJED_SIF = ?"),
          {sy_util::FixLen(unit, 4)}, r) ||
      r.rows.isEmpty())
    return s;
  s.method = stock::MethodText(r.rows[0][0].toInt());
  const QDate onv = r.rows[0][1].toDateTime().date();
  if (!IsEmptyDate(onv)) s.calculatedTo = onv;
  s.skipAutoRecharge = r.rows[0][2].toInt() == 1;
  return s;
}

Period ProposePeriod(const QDate& calculatedTo, const QDate& to, const QDate& yearFrom,
                     const QDate& yearTo, int year) {
  Period p{yearFrom, to};
  if (calculatedTo.isValid()) {
    const QDate next = calculatedTo.addDays(1);
    p.from = next.year() == calculatedTo.year() ? next : calculatedTo;
  }
  if (p.from.year() != year) p.from = yearFrom;
  if (!p.to.isValid() || p.to.year() != year) p.to = yearTo;
  if (p.to < p.from) p.to = p.from;
  return p;
}

Refusal StartChecks(bool oneUnit, const QString& unit, const QDate& from, const QDate& to) {
  if (!sy_util::CheckPravoUpis(QString(), QString())) return Refusal::Right;
  if (oneUnit && !sy_util::CheckSifJedinica(unit, -1)) return Refusal::Unit;
  const QString empty = QStringLiteral("Datum mora biti popunjen!");
  if (IsEmptyDate(from)) {
    app().msg.MsgBox(empty, 48, app().appTitle);
    return Refusal::From;
  }
  if (IsEmptyDate(to) || to < from) {
    app().msg.MsgBox(empty, 48, app().appTitle);
    return Refusal::To;
  }
  if (!sy_util::CheckDatumRazdoblje(from, -1)) return Refusal::From;
  if (!sy_util::CheckDatumRazdoblje(to, -1)) return Refusal::To;
  return Refusal::None;
}

bool MakeTables() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  // SUSRJED, PJED, DCIJ; ZDOK, PDOK, ZPRE, PPRE, ZRNL, PRNL and SRNL of the year.
  for (int number : {12, 104, 125, 241, 242, 246, 247, 248, 249, 250})
    if (!sy_table::TableByNumber(*db, number, QString())) return false;
  return true;
}

QString DateText(const QDate& d) {
  return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QDate DateOf(const QString& text) {
  return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

}  // namespace rk_o_onv_logic
