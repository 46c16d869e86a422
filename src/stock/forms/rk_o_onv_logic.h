#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include "company/dbconnection.h"

// The cost-of-goods form without its window: the units the user may choose, what a unit
// shows, the period proposed for it, the checks before a run, and the tables it needs.
namespace rk_o_onv_logic {

// The units of PJED ordered by code, each "code padded to 4 - name"; only the user's units
// (SUSRJED) when the user has such rows. False when the read failed.
bool UnitItems(DbConnection& conn, const QString& login, QStringList& items);
// The unit code of a list item: its first four characters, trimmed.
QString UnitOf(const QString& item);

// What the form shows for a unit: its method ("PROS", "FIFO", "PLAN"; "PROS" without a
// row), the date up to which it is calculated (invalid when empty or zero) and whether the
// run skips the re-pricing of automatic re-charges.
struct UnitState {
  QString method = QStringLiteral("PROS");
  QDate calculatedTo;
  bool skipAutoRecharge = false;
};
UnitState ReadUnit(DbConnection& conn, const QString& unit);

// The period proposed after a unit is chosen: from the day after the calculated-up-to date
// (that date itself when the next day is in another year; the start of the business year's
// period when there is none), both dates inside the business year, the end not before the
// start. to is the end the form holds.
struct Period {
  QDate from;
  QDate to;
};
Period ProposePeriod(const QDate& calculatedTo, const QDate& to, const QDate& yearFrom,
                     const QDate& yearTo, int year);

// The checks of the start button, in their order, each showing its own message. Answers the
// field to focus when one refuses.
enum class Refusal { None, Right, Unit, From, To };
Refusal StartChecks(bool oneUnit, const QString& unit, const QDate& from, const QDate& to);

// The tables the form needs, made when missing; false (after no message) when one cannot be.
bool MakeTables();

// "dd.mm.yyyy"
QString DateText(const QDate& d);
// A stored "dd.mm.yyyy" of the company's periods.
QDate DateOf(const QString& text);

}  // namespace rk_o_onv_logic
