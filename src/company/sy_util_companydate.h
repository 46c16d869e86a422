#pragma once
#include "core/sy_util_date.h"

// The date helpers of core/sy_util_date.h for the open company: its provider and its
// business year (CompanyGod).
namespace sy_util {

// The date literal for the open company's provider (the hash form when none is open).
QString SqlDate(const QDate& date);
// DopuniDatum with today and the open company's business year.
QString DopuniDatum(const QString& typed);
// DefaultDatum with today and the open company's business year.
QDate DefaultDatum();

}  // namespace sy_util
