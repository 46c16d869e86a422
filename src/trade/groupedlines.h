#pragma once
#include <QString>
#include <memory>

class Recordset;

namespace sy_utrg {

// A copy of a delivery note's ("OTP"), invoice's ("PRO") or auxiliary document's ("PIS") lines
// with the group code and name of each line's article (PPOZ_DGSA_SIF, PPOZ_DGSA_NAZ), in which
// the lines of one group with the same tax rate and prices are merged into one line named
// after the group, and the positions renumbered. nullptr, with the reason, for another kind or
// a failed read.
std::unique_ptr<Recordset> StavkePoGrupnojSifri(const QString& kind, Recordset& lines,
                                                QString* error = nullptr);

}  // namespace sy_utrg
