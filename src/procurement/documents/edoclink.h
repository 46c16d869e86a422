#pragma once
#include <QDate>
#include <QString>
#include <QVariantList>

namespace procsave {

// The received e-documents of an internal number issued in a year: the condition and its
// parameters. Blanks after the number do not count, however the number was stored.
QString EDokUvjet();
QVariantList EDokParametri(const QString& broj, int godina);

// The year the e-document link searches: that of the issue date, else the business year.
int EDokGodina(const QDate& datum);

// Gives the received e-documents of that number issued in the year of the date (the
// business year when the date is invalid) the document's posting mark ZNAB_FIN, read afresh,
// and the business year; e-documents already linked keep their link, and an unposted
// document links nothing. False, with the reason, when a statement fails.
bool EDok_Povezi(const QString& jed, const QString& isp, qint32 rbr, const QString& broj,
                 const QDate& datum, QString* error);

}  // namespace procsave
