#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include "company/dbconnection.h"
#include "core/currency.h"

// Value conventions shared by both database engines.
namespace dbvalue {

// The old engines ignored trailing blanks: text is stored and bound without them.
QString rightTrimmed(const QString& s);

// A plain name of a table, column or index: letters, digits and "_", not starting with a
// digit. Names go into SQL text unquoted, so nothing else is accepted.
bool isIdentifier(const QString& s);

// Text size of a 202 column; a definition without a size gets the old default of 255.
int textSize(int definedSize);

// Stored dates and times are wall-clock values. As a local QDateTime, one in the hour the
// clock skips in spring is invalid; such a value is given in UTC instead, with the same
// date and time of day, so it is neither lost nor a failure. Others come back unchanged
// (an empty QDateTime stays invalid: it is Null).
QDateTime wallClock(const QDate& date, const QTime& time);
QDateTime wallClock(const QDateTime& dt);

// Dates travel and are kept in SQLite as "yyyy-MM-dd HH:mm:ss" (".zzz" only when there are
// milliseconds), which sorts and compares as text and which PostgreSQL reads as timestamp.
QString dateTimeText(const QDateTime& dt);
// Reads that text back ("yyyy-MM-dd" alone, a "T" separator and up to six decimals of
// seconds are accepted); an invalid QDateTime when the text is not such a date.
QDateTime dateTimeFromText(const QString& s);
// The same from the bytes of such a text, as its date and time of day, without a QDateTime.
bool dateTimeFromText(QByteArrayView s, QDate* date, QTime* time);

bool isCurrency(const QVariant& v);
// Exact decimal text ("-12.3456", more decimals rounded half to even); false when the
// text is not a number or outside the currency range.
bool currencyFromText(const QString& s, Currency* out);
bool currencyFromText(QByteArrayView s, Currency* out);

// The parameter kinds both engines bind.
enum class ParamKind { Null, Integer, Real, Currency, Text, DateTime, Blob };
ParamKind paramKind(const QVariant& v);
// The number of an Integer or Real parameter.
qint64 paramInteger(const QVariant& v);
double paramReal(const QVariant& v);
// Text of a Text or DateTime parameter as it is bound (right-trimmed, date format above).
QString paramText(const QVariant& v);
// The same as UTF-8, written over out (whose buffer is reused when large enough).
void paramUtf8(const QVariant& v, QByteArray& out);
// The QVariant a DbParam stands for.
QVariant paramValue(const DbParam& p);
// dateTimeText() of a wall-clock date and time of day, written to out (at least 24 bytes);
// its length, or 0 for a year outside 1..9999 (then take dateTimeText()).
int dateTimeText(const QDate& date, int msecs, char* out);

// True when the statement's first word is that keyword (case-insensitive).
bool startsWithKeyword(const QString& sql, const char* keyword);

}  // namespace dbvalue
