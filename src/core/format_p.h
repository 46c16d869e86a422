#pragma once
// Shared between the number and the date halves of the formatter; not for other callers.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace sy_format::detail {

// Splits "pos;neg;zero;null" at the semicolons outside quotes and escapes.
QStringList splitSections(const QString& fmt);
// The pattern of a named number format ("Standard", "Fixed", "Percent"); "General Number"
// gives "General"; an empty text for any other format.
QString namedNumberFormat(const QString& fmt);
// True when the format is about dates and times: date or time letters and no digit
// placeholder in its first section, or a named date format.
bool isDateFormat(const QString& fmt);
QString formatDateTime(const QDateTime& v, const QString& fmt);

}  // namespace sy_format::detail
