#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// One value of one master row, with a fixed default when the row is missing or cannot be
// read, and a few answers from the session settings alone. Nothing here is shown or logged,
// except the warning of CheckTemeljnicaAktivna. The chart-of-accounts suffix is
// sy_util::FkonSufiks (schema/sy_util_settings.h).
namespace sy_util {

// Of the user with that login (SUSR): OIB, the per-user code, the booking-period right
// (SUSR_NRK 1) and the full name ("Korisnik" when missing or empty).
QString OibKorisnika(const QString& login);
QString SbpKorisnika(const QString& login);
bool NrkKorisnika(const QString& login);
QString NazivKorisnika(const QString& login);
// Fills the session user from SUSR; true, found or not.
bool UcitajKorisnika(const QString& login);

// True when the account of the open year's chart feeds the income-and-expenditure book.
bool KontoKpi(const QString& konto);
// True when the ledger document kind is an ordinary one (FISP_TIP 0).
bool TipTemeljnice(const QString& temeljnica);
// False, after "Šifra isprave (temeljnica) nije aktivna!", only for a kind marked inactive.
bool CheckTemeljnicaAktivna(const QString& temeljnica);
// "/" and the document's year when the kind's fiscal number carries the year, else empty.
QString FiskalnaGodinaSufiks(const QString& isprava, const QDate& datum);
// The business unit's own fiscal premises designation, else the unit code trimmed.
QString PjedFiskalnaOznaka(const QString& jedinica);
// The kind's own fiscal device number, else the digits of the kind code ("1" without any).
QString RispFiskalniBroj(const QString& isprava);

// Model, P1, P2 and P3 of a document's payment reference (sy_util::PozivNaBrojModel makes
// the reference of them): the DOBR row of the document form says the model and what each
// part is taken from; the partner's OIB is read only when a part asks for it. Four empty
// texts when the form has no row, no model, or the row cannot be read. vrsta is not used.
QStringList PozivNaBrojIsprave(const QString& obrazac, const QString& jedinica,
                               const QString& vrsta, const QString& broj, const QString& partner);

// The name part of the separate digital-registry database: empty unless "KVDATDREG" is 1;
// then "DREG", or "2" for the customer profile 26.
QString DregBazaNaziv();
// True for a company outside the countries 2 to 5 whose business year is 2010 or later.
bool IsHrOd2010();
// True when the first two characters of the VAT number, trimmed, are an EU country prefix
// of sy_array::ArrZemljeEu.
bool IsZemljaEu(const QString& pdvBroj);
// The rate of a tax group: its two rates summed in single precision.
float PorezStopaUkupno(float stopa1, float stopa2);

}  // namespace sy_util
