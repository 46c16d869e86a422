#pragma once
#include <QDate>
#include <QString>

// Whether a receipt may be fiscalised now in a business unit, by the unit's fiscal working
// hours for each weekday and for public holidays.
namespace sy_utrg {

// True when the unit has no hours (no row, PJED_FISRVRDEF not 1) or the time "hh:mm" lies in
// the day's interval(s), or on a public holiday in the holiday interval(s); bounds are
// included. A unit that cannot be read, or a date whose holidays cannot be had, refuses with a
// message instead of letting the receipt through.
bool FiskalRadnoVrijeme(const QString& jed, const QDate& datum, const QString& vrijeme);

}  // namespace sy_utrg
