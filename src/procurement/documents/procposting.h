#pragma once
#include <QString>
#include <QtGlobal>

class Recordset;

// The journal entry a procurement document was posted with, as the list's commands find and
// remove it: the entry (FZGP and FPGP of the year), the VAT-book rows it made (PDVK of the year)
// and the posting marks of the e-documents it used (EDOK).
namespace procposting {

// The journal entry a posting mark names: "KNJ/5" is kind "KNJ", number 5. The number is read
// as far as it has digits (0 without any).
struct Temeljnica {
  QString isp;
  qint32 rbr = 0;
};
Temeljnica Oznaka(const QString& fin);

// True when the postings go into another company's database (SCFG DSKFFIRMAIND is "1"): the
// list then neither edits nor deletes them.
bool UDruguFirmu();

// Deletes the posting of the list's current document, in one unit of work: the marks of the
// document's e-documents that carry the same mark in the business year, the entry with every
// row linked to it (postingservice::Obrisi: an entry another document posted is refused), and
// the document's mark. All of it or nothing; true when stored.
bool Temeljnica_Obrisi(Recordset& list);

}  // namespace procposting
