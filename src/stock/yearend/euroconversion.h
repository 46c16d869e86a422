#pragma once
#include <QDate>
#include <QString>
#include "core/currency.h"
#include "stock/yearend/runlog.h"

// The unit's price list converted from kuna to euro at the fixed rate, documented as a locked
// price-change record (ZZAP/PZAP of the next year, ZZAP_TIP 5).
namespace stock::yearend {

// The converted prices of one price-list row. Retail (5) and catering (6) units keep the
// price with tax and derive the one without; the others the other way round.
struct EuroPrices {
  Currency nc, cbp, cpn, csp;
};
EuroPrices ConvertPrices(int unitType, double taxRate, double rate, Currency nc, Currency cbp,
                         Currency cpn, Currency csp);

// Whether the unit's conversion record is already in the next year.
bool ConversionRecordExists(DbConnection& c, int year, const QString& unit);

// Writes the record and the converted rows inside the caller's transaction. rate must not be
// 0. False, with the reason, when a statement failed.
bool KonverzijaCijenaEur(DbConnection& c, int year, const QString& unit, double rate,
                         const QDate& date, const QString& user, RunLog& log, QString* why);

}  // namespace stock::yearend
