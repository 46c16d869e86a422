#pragma once
#include <QString>

// Codes of the nine kinds of auxiliary sales documents, the stock sign of a document kind,
// and the locks of document headers.
namespace sy_utrg {

// By ordinal 1 to 9 (offers ... order confirmations); any other ordinal gives "".
QString PisOznaka(int redniBroj);        // document-form code, "PON" ... "PNA"
QString PisVrstaIsprave(int redniBroj);  // kind number as text, "191" ... "199"
QString PisNaziv(int redniBroj);         // plural title, "PONUDE" ...

// Kinds of line (PDOK_VP) of a stock document: the save writes lines of the kinds R, M, G, A,
// S, P and V; every one of them but S carries stock (a composite article S moves stock through
// its component lines P). The one definition that the save, the delete and the copies of
// stock documents and the stock update share.
bool VrstaStavkeZapisuje(const QString& vp);
bool VrstaStavkeNaZalihi(const QString& vp);

// +1 for a kind whose RISP_TIP is 1 or 4, -1 for 2 or 3, 0 otherwise or when the kind
// cannot be read.
int IspravaTip(const QString& isprava);

// Lock one header of the business year (state 1). A missing header is left alone; false
// only when the database refused the statement.
bool PisZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj);
bool RacunZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj);
bool OtpremnicaZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj);
bool NabavaZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj);

}  // namespace sy_utrg
