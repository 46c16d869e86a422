#pragma once
#include <QString>

// Company settings that the table definitions and fillers steer by, read from the open
// company's database (app().dbCompany).
namespace sy_util {

// Whole-number value of the SCFG row of that key; 0 when the row, the table or the
// database is missing.
int ScfgNumber(const QString& key);

// Suffix of the chart-of-accounts table of a business year (empty: the open company's):
// the first year of the new chart (setting "FINFKON16") with four digits once the year
// has reached it, when that setting is later than 2016; otherwise empty.
QString FkonSufiks(const QString& year = QString());

}  // namespace sy_util
