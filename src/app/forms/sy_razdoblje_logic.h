#pragma once
#include <QDate>
#include <QString>

class SyLibClsCompany;
class SyLibClsDataBase;

// The booking period without its window.
namespace sy_razdoblje_logic {

// True when the session user may change the booking period: an administrator always,
// any other user only with SUSR_NRK 1 in the user's SUSR row (no row: no right).
bool NrkKorisnika(SyLibClsDataBase& db);
// The refusal for a user without that right.
QString NrkMessage();

// The period to show: DCFG_FIRMA_ROD and DCFG_FIRMA_RDO where the settings row has them,
// else the session's.
struct Period {
  QDate from;
  QDate to;
};
Period Shown(SyLibClsDataBase& db, const SyLibClsCompany& co);

// A period is taken when both dates are given and the end is not before the start.
bool Valid(const QDate& from, const QDate& to);

// Takes over a valid period into the company object; with remember also into "Details.stf"
// (section RAZDOBLJEKNJIZENJA) and the settings row. False when something to be remembered
// could not be written; that failure is logged and shown, the session keeps the period.
bool Apply(SyLibClsDataBase& db, SyLibClsCompany& co, const QDate& from, const QDate& to,
           bool remember);

// The text of the status-bar panel "rk".
QString StatusText(const SyLibClsCompany& co);

}  // namespace sy_razdoblje_logic
