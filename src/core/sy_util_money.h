#pragma once
#include <QString>
#include "core/currency.h"

// The kuna-euro changeover for prints and price computations, from the session values of
// app().euro. Every routine takes a year as text; an empty text means the business year.
// None shows a message; a year that is not a number compares as text. A conversion whose
// result leaves the currency range throws std::overflow_error, as every currency operation
// does (PretvoriEur, IznosSValutom).
namespace sy_util {

// The changeover year or later.
bool IsGodinaEur(const QString& year = QString());
// The changeover year itself.
bool IsGodinaUvodjenjaEura(const QString& year = QString());
// The last year before the changeover.
bool IsGodinaPrijeEura(const QString& year = QString());
// Before the changeover year.
bool IsGodinaHrk(const QString& year = QString());

// The label of the other currency in the dual display: "EUR" in the last kuna year, "HRK"
// otherwise; empty when the dual display is off.
QString ValutaGodine(const QString& year = QString());
// The currency of a year chosen in a criteria box (fixed changeover in 2023; outside Croatia
// the company's own label).
QString ValutaGodineKrit(const QString& year = QString());

// The amount in the other currency in the dual-display years, else 0. Rounded half to even
// to the cent on the computed double, as the system always did, although the changeover law
// asks for halves to go up.
Currency PretvoriEur(Currency amount, const QString& year = QString());
// "(163,85EUR)": the converted amount with its label, or empty outside the dual display.
QString IznosSValutom(Currency amount, const QString& year = QString());

// The texts of the fixed rate on prints, empty outside the dual display.
QString TecajEurTekst(
    const QString& year = QString());  // "Fiksni tečaj konverzije: 1 EUR = 7,53450 HRK"
QString TecajEurTekstEn(
    const QString& year = QString());  // "Fixed conversion rate: 1 EUR = 7,53450 HRK"
QString TecajEurZagrada(const QString& year = QString());  // "(1 EUR = 7,53450 HRK)"
QString TecajEurKratko(const QString& year = QString());   // "1 EUR = 7,53450 HRK"
QString TecajEurNaslov(const QString& year = QString());   // "Fiksni tečaj konverzije:"

// Rounds with exact halves going up for one and two decimals: one unit two places beyond
// the decimals is added (nothing from three decimals on, as the currency keeps four), then
// the value is rounded half to even. Throws std::invalid_argument for negative decimals and
// std::overflow_error when the result leaves the currency range.
Currency RoundHalfUp(Currency amount, short decimals);

}  // namespace sy_util
