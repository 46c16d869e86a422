#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// Small calculation and text routines of the shared utility module.
namespace sy_util {

// The binary digits of the number, most significant first; "" for 0. A negative number
// gives the digits of its absolute value.
QString IntToBinary(qint32 number);

// True for 31 December of the date's own year at midnight (a time of day is not equal).
bool IsLastDayOfYear(const QDateTime& date);
bool IsLastDayOfYear(const QDate& date);

// The text followed by as many blanks as fit into the width (twips) on a drawing surface;
// textWidth measures a text in twips in the surface's current font. A text wider than the
// width gives an empty text; so does a surface whose blank has no width.
QString PadToWidth(const std::function<int(const QString&)>& textWidth, const QString& text,
                   const int& width);

// The bread and flour group names by code ("11" "1-Bijeli kruh" ... "27" "7-Koncentrat");
// an empty text for any other code.
QString GrupaKruhaBrasna(const QString& code);

// The pieces of the trimmed text between exact occurrences of the separator: empty pieces
// inside count, a separator at the very end adds no empty last piece. An empty separator
// gives the trimmed text as the one piece.
QStringList SplitTextPlain(const QString& text, const QString& separator);

// Years, months and days from one date to another with both end days counted, a month
// taken as 30 days; 0, 0, 0 when the end is before the start or either date is empty.
std::array<float, 3> DateDiffYmd(const QDate& from, const QDate& to);
// The same counted by calendar months: 1 January to 31 December is 1, 0, 0.
std::array<float, 3> DateDiffYmd2(const QDate& from, const QDate& to);

}  // namespace sy_util
