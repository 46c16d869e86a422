#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Whether a receipt may be fiscalised now in a business unit, by the unit's fiscal working
// hours for each weekday and for public holidays.
namespace sy_utrg {

// True when the unit has no hours (no row, PJED_FISRVRDEF not 1) or the time "hh:mm" lies in
// the day's interval(s), or on a public holiday in the holiday interval(s); bounds are
// included. A unit that cannot be read, or a date whose holidays cannot be had, refuses with a
// message instead of letting the receipt through.
bool FiskalRadnoVrijeme(const QString& jed, const QDate& datum, const QString& vrijeme);

// Whether a document issued on `datum` at `vrijeme` ("hh:mm" or "hh:mm:ss", ZPRO_DAT and
// ZPRO_TIME) may still be fiscalised at `sada`: fewer than 49 changes of the clock hour lie
// between the two. An issue time that cannot be read refuses.
bool Fiskal48Sati(const QDate& datum, const QString& vrijeme, const QDateTime& sada);

}  // namespace sy_utrg
