#pragma once
#include <QString>

// Company settings that table names depend on.
namespace sy_util {

// Suffix of the chart-of-accounts table of a business year (empty: the open company's):
// the first year of the new chart (session setting FINFKON16) with four digits once the
// year has reached it, when that setting is later than 2016; otherwise empty.
QString FkonSufiks(const QString& year = QString());

}  // namespace sy_util
