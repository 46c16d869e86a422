#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

// The document guards that list forms ask before a document is changed, deleted, cloned,
// cancelled or posted. Each shows its own warning (the exclamation style, the program's title) when
// it refuses; the caller then stops without a message of its own. They never raise and write
// nothing to the error log.
//
// Mind the sense: the lock, posting, point-of-sale, service-order and payment guards answer
// true when they refuse; CheckDatumRazdoblje answers true when the date is acceptable.
namespace sy_util {

// True when the document's state is 1 (locked).
bool CheckSlogZakljucan(qint16 stanje);
// True when the posting mark is not empty and the company does not allow changing posted
// documents (DCFG_TRG_TRGFIN is not 1).
bool CheckProknjizeno(const QString& oznaka);
// True when the document kind is a point-of-sale register (RISP_VRS 122) and the company
// fiscalises in Croatia (DCFG_POS_POS 2); the warning only with poruka -1. A kind that
// cannot be read counts as a register.
bool CheckIspravaPos(const QString& isprava, qint16 poruka);
// True when the date lies in the booking period and, with godina -1, in the business year
// of the open company (bounds included). A period that cannot be read refuses every date.
bool CheckDatumRazdoblje(const QDate& datum, qint16 godina);
// True when a work order was made from the service receipt (its reference is not empty).
bool CheckServisnaPrimkaNalog(const QString& nalog);
// True when the payment kind, trimmed and in capitals, is "KARTICA" ("GOTOVINA") and the
// user is not an administrator.
bool CheckPlacanjeKartica(const QString& placanje);
bool CheckPlacanjeGotovina(const QString& placanje);

// The delivery note carries an invoice reference: asks whether to go on anyway (Yes/No,
// information icon). True when the command must stop: a reference and any answer but Yes.
// Without a message box to ask (no responder) it answers false.
bool CheckFakturirano(const QString& racun);
// False, after the warning to change the source document instead, when the document was
// made from a source document (the reference is not empty); true otherwise.
bool CheckIzvornaIsprava(const QString& izvorna);

}  // namespace sy_util
