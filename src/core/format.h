#pragma once
#include "core/currency.h"
#include <QDateTime>
#include <QString>
#include <QVariant>

// The Windows format strings ("#####0", "###,###,##0.00;;#;#", "dd.mm.yyyy", "hh:nn:ss")
// with Croatian separators (decimal comma, thousands point) whatever the machine's locale.
namespace sy_format {

QString Format(double v, const QString& fmt);
QString Format(Currency v, const QString& fmt);
QString Format(const QDateTime& v, const QString& fmt);
QString Format(const QDate& v, const QString& fmt);
// Dispatches on the value's type; Null gives the empty text.
QString Format(const QVariant& v, const QString& fmt);

// Reads a number typed with Croatian separators ("1.234,56", "-12,5", "12.5" as 12,5 when
// the point cannot be a thousands separator). False when the text is not a number.
bool ParseNumber(const QString& text, double& out);
bool ParseCurrency(const QString& text, Currency& out);
// Reads a date typed as dd.mm.yyyy or dd.mm.yy (and dd.mm. with the current year).
bool ParseDate(const QString& text, QDate& out);

}  // namespace sy_format

// The empty date of the Windows date type: 30.12.1899.
inline QDate EmptyDate() { return QDate(1899, 12, 30); }
inline bool IsEmptyDate(const QDate& d) { return !d.isValid() || d == EmptyDate(); }

// The Windows Round: half to even, applied to the double value as computed.
double Round(double v, int decimals = 0);
