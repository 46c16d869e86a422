#pragma once
#include <QString>

// The price list's purchase data and selling prices copied from the lines of a saved
// document, with the document's kind, number and date as the row's reference. A row is
// changed only by a document dated on or after the one that priced it last (a procurement
// document also by itself); a missing row is made. Each row is written by one conditional
// statement inside the caller's transaction. The selling prices are written when the
// company updates the price list from documents (DCFG_TRG_AACIJ) or the caller forces it.
// False, with the reason, on the first statement the database refuses: the save must then
// be rolled back.
namespace sy_utrg {

// Stock-document lines of kinds M, R, A, G and P.
bool CjenikIzDokumenta_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                QString* error = nullptr);
// Procurement lines; composite articles are repriced from their components when
// TRGPROCIJSLOART is 2, and the consignment pass runs for the default unit when the company
// and the document kind keep consignment.
bool CjenikIzNabave_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                             QString* error = nullptr);
// Assembly lines of a procurement document.
bool CjenikIzSastava_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                              QString* error = nullptr);
// The receiving side of re-charge lines.
bool CjenikIzPrezaduzenja_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                   QString* error = nullptr);
// Price-change record lines; also carries a changed tax code into the article.
bool CjenikIzZapisnika_Azuriraj(const QString& jed, const QString& isp, qint32 broj, bool force,
                                QString* error = nullptr);

// False, after "Brisanje cijene nije dozvoljeno!", when price changes on incoming documents
// are not allowed (DCFG_TRG_PROMCIJUL 1).
bool CijenaBrisanje_Dozvoljeno();

}  // namespace sy_utrg
