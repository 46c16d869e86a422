#pragma once
#include <QDate>
#include <QString>

namespace procsave {

// Gives the received e-documents of that number issued in the year of the date (the
// business year when the date is invalid) the document's posting mark ZNAB_FIN, read afresh,
// and the business year; e-documents already linked keep their link, and an unposted
// document links nothing. False, with the reason, when a statement fails.
bool EDok_Povezi(const QString& jed, const QString& isp, qint32 rbr, const QString& broj,
                 const QDate& datum, QString* error);

}  // namespace procsave
