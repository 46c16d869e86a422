#pragma once
#include <QDate>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "procurement/documents/procdocument.h"

class DbConnection;
class Recordset;

// The save and the delete of a procurement document, each one unit of work
// (unitofwork::Run): header and lines, the mirror stock document with the price-list stock it
// moves, the composite rows and their component stock lines, the automatic transfer document,
// the unit's cost-of-goods mark, the price list, the automatic price-change record and the
// supplier-order deliveries are all stored or none.
namespace procsave {

// What the document kind asks of the save (its RISP row; all off when it has none).
struct Vrsta {
  int tip = 0;         // RISP_TIP: direction of the document and its stock lines
  bool nokur = false;  // RISP_NOKUR 1: no stock document, no stock, no price list
  bool apre = false;   // RISP_APRE 1: an automatic transfer document follows the save
  QString ijed, iisp;  // its unit and kind
  int itip = 0;        // RISP_TIP of its kind
};
// False, with the reason, when the kind cannot be read.
bool Vrsta_Ucitaj(const QString& isp, Vrsta* v, QString* error = nullptr);

// The header as the save writes it.
struct Zaglavlje {
  QString jed, isp;
  qint32 rbr = 0;
  QDate dat;
  QString time;  // "hh:mm:ss"
  QString par, pri, kik, npar;
  int dreg = 0;  // number of attachments
  // The received e-document the document was entered from: its number (cut to 40) and
  // issue date (invalid: none).
  QString edokBroj;
  QDate edokDatum;
  // The further header columns of the form (supplier document, VAT summary, currency,
  // dependent costs, payment, agent, names), written as they stand.
  QVector<QPair<QString, QVariant>> ostalo;
};

struct Pohrana {
  procdoc::Mode mode = procdoc::New;
  Zaglavlje header;
  Recordset* lines = nullptr;  // the working line set
  Recordset* list = nullptr;   // the list's header set; in edit mode on the document's row
  // The attachment list (dreg::NewTmpDreg), written to the registry as the document's
  // attachments; none leaves the registry alone.
  Recordset* attachments = nullptr;
  // Further work stored with the document in the same unit of work, after it is written; false,
  // with the reason, rolls all of it back (final: retrying cannot help).
  std::function<bool(DbConnection& c, const Zaglavlje& h, QString* why, bool* final)> uz;
};

// The save after the checks. A new document takes the first free number from the typed one
// upward under the series' lock (p.header.rbr becomes the number used; a number whose stock
// document key is held counts as taken). The header goes through the list's header set, the
// lines are rewritten in place with positions 1, 2, 3 ..., a composite line (K) gets its
// component rows, and unless the kind is kept off stock the mirror stock document (locked,
// "KAL:unit/kind/number") is rewritten from the lines of kinds R, M, G, A and the components
// of K lines, the price-list stock moved by what changed, the cost-of-goods mark lowered to
// the earlier of the stored and the new date, the price list updated, the automatic
// price-change record and transfer document written. With TRGDOBNAR the supplier orders get
// their deliveries. A failure rolls all of it back, reads the list again and asks whether to
// try again. The attachments go with the rest when the registry is in the company database;
// a separate registry database (KVDATDREG) has no share in that transaction, so the files
// are checked inside it and written right after the commit. With an e-document number the
// e-document is then linked to the document's posting (edoclink.h). What fails after the
// commit is shown and leaves the document stored. True when stored.
bool Pohrani(Pohrana& p);

// The delete of the list's current document with everything its saves wrote: lines, header,
// composite rows, its stock document and transfer document with the stock they moved, its
// automatic price-change record, its supplier-order deliveries, its attachments (right after
// the commit when the registry is a database of its own); the cost-of-goods mark is lowered to
// its date. True when deleted; the list has lost the row.
bool Obrisi(Recordset& list);

// A copy of the list's current document with its lines and stock document under the next
// number of its unit and kind (the highest + 1) in the business year (target 0) or the next
// one (1), dated today's day and month of that year, open, unposted and the session user's.
// A copy into this year adds its stock lines to the price-list stock; one into the next year
// leaves this year's stock alone. No attachments, posting, transfer or price-change record.
// One unit of work; *number gets the copy's number. True when stored; with target 0 the list
// shows the copy.
bool Isprava_Kloniraj(Recordset& list, int target, qint32* number = nullptr);

// The price list from the list's current document with its selling prices whatever the
// company's automatic update says, and the automatic price-change record, in one unit of
// work. True when stored.
bool CjenikIzIsprave(Recordset& list);

}  // namespace procsave
