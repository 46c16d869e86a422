#pragma once
#include <QDate>
#include <QString>

// SQL date literals and the date helpers of the entry forms. The forms of the open
// company call the overloads of company/sy_util_companydate.h, which take the provider and
// the business year from it.
namespace sy_util {

// The date literal of a provider, month/day/year without leading zeros: '3/5/2023' for
// exactly "MSSQL", #3/5/2023# for any other provider. A date that is not set (QDate())
// is written as the empty date 30.12.1899.
QString SqlDateProvider(const QDate& date, const QString& provider);
// '2023-3-5', whatever the provider; a date that is not set as in SqlDateProvider.
QString SqlDateText(const QDate& date);

// Days of the date's month; 0 for an invalid date.
int DaysInMonth(const QDate& date);
// True when the date's year is a leap year; false for an invalid date.
bool IsPrijestupna(const QDate& date);

// Completes a partly typed date by the positions of "dd.mm.yyyy": the missing or out-of-range
// parts come from today (day, month) and the business year; the result is "dd.mm.yyyy".
QString DopuniDatum(const QString& typed, const QDate& today, const QString& businessYear);
// The date proposed for a new entry of the business year: today in the current year,
// 1 January of a later year, 31 December of an earlier one; the empty date when the
// business year is not a number.
QDate DefaultDatum(const QDate& today, const QString& businessYear);

// The number with the separator and the year (yearDigits 4 or 2, else no year) appended,
// unless it already ends with them; BrojBezGodine cuts them off. Both keep the number
// unchanged when the result would be empty.
QString BrojSGodinom(const QString& number, const QDate& date, const QString& separator,
                     int yearDigits);
QString BrojBezGodine(const QString& number, const QDate& date, const QString& separator,
                      int yearDigits);

}  // namespace sy_util
