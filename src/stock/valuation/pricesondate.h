#pragma once
#include <QDate>
#include <QString>
#include "core/currency.h"
#include "stock/valuation/runcontext.h"

namespace stock {

// Tax and prices of an article in a unit.
struct ArticlePrices {
  QString por;    // tax code
  float stp = 0;  // tax rate
  Currency nc, cbp, cpn, csp;
  bool operator==(const ArticlePrices&) const = default;
};

// The tax and prices valid for an article in a unit on a date: those of the last input line
// of the year on or before the date; with none, those of the first later input that has a
// price with tax; with no input at all, those of the unit's price-list row (a row without a
// date gets the empty date written; in business year 2022 a row dated 2023 or later is not
// used); with neither, the values given. False when a statement failed.
bool CijeneNaDatum(RunContext& ctx, const QString& unit, const QString& article, const QDate& date,
                   const ArticlePrices& given, ArticlePrices& out);

}  // namespace stock
