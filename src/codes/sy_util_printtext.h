#pragma once
#include <QString>
#include <QtGlobal>

// Markers between "&" in the free texts of document prints, filled at printing time. Each
// routine looks for its marker (exactly, in capitals) first: a text without it comes back
// unchanged and nothing is read. Every occurrence gets the same replacement. Nothing is
// shown or logged; a read that fails counts as a missing row.
namespace sy_util {

// "&SUSR_NAZ&": the user's full name (NazivKorisnika).
QString ZamijeniNazivKorisnika(const QString& text, const QString& login);
// "&SUSR_POTPIS&": the user's signature text; the login itself when the user is missing.
QString ZamijeniPotpisKorisnika(const QString& text, const QString& login);
// "&PJED_POTPISNIK&": the unit's signatory; the unit code when the unit is missing.
QString ZamijeniPotpisnikaJedinice(const QString& text, const QString& jedinica);
// "&PJED_NAZ&": the unit's name and address in one line
// ("name,street number+addition,post code place"); the unit code when it is missing.
QString ZamijeniPodatkeJedinice(const QString& text, const QString& jedinica);
// The payroll markers "&MB&", "&OIB&" (of the company), "&RS&" (four characters of the
// register identifier), "&JO&" (the JOPPD mark) and "&MMGG&" (month and year) of the
// calculation of that kind and number. pronadjeno becomes 0 when the row of "&RS&" or
// "&JO&" is missing, and is otherwise left as it was; markers without a row stay.
QString ZamijeniPodatkeObracuna(int vrsta, const QString& text, const QString& obracun,
                                qint16& pronadjeno);

}  // namespace sy_util
