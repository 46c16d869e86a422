#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

class DbConnection;

// What the journal-entry list does to stored entries as a whole: delete with every linked
// row, copy and clone into a new entry, renumber. Each is one unit of work on the company
// connection (company/unitofwork.h); a new entry takes its number by docnumbers::Take, a
// renumbering holds the series' lock. Attachments kept in a separate registry database
// (KVDATDREG 1) follow after the commit; a failure there is named in the result.
namespace journalops {

struct Ishod {
  bool ok = false;
  qint32 rbr = 0;    // the number the new or renumbered entry has
  QString greska;    // why nothing was done (already shown by the unit of work)
  QString napomena;  // done, but the registry database did not follow (already logged)
};

// Deletes the entry with its attachments, its KPI and turnover rows, the VAT-book rows its
// lines wrote (PDVK_FIN naming it), the payment slots that point to it, its lines and its
// header, empties the mark of the document that posted it (FZGP_KANAL) and writes the audit
// record. A locked or vanished entry is refused.
Ishod Obrisi(DbConnection& c, const QString& isp, qint32 rbr);

// A copy of entry (isp, rbr) of the business year as a new entry of kind noviIsp dated
// datum, numbered from noviRbr upward (the first free one is taken), in the year `pomak`
// years after the business year: header, lines and the VAT-book rows its lines wrote. The
// new entry is open, written by the session user, without the posting link; svjezZig gives
// it a fresh time stamp (a clone), else it keeps the source's (a copy). audit writes the
// audit record of a clone.
struct Prijepis {
  QString isp;
  qint32 rbr = 0;
  QString noviIsp;
  qint32 noviRbr = 1;
  QDate datum;
  int pomak = 0;
  bool svjezZig = false;
  bool audit = false;
};
Ishod Prepisi(DbConnection& c, const Prijepis& p);

// The clone of the list: the next number of the kind in the target year (business year +
// pomak), dated today in that year (DatumKlona). A year whose tables are missing is refused
// with the reason.
Ishod Kloniraj(DbConnection& c, const QString& isp, qint32 rbr, int pomak);
// Today's day and month in the year; a day the year lacks runs over into the next month.
QDate DatumKlona(const QDate& danas, int godina);

// Gives the entry the number novi within its kind, carrying it into every row that names
// the entry: lines, VAT-book rows and their KPI links, KPI rows of lines and payments, the
// VAT-book payment slots, turnover rows, payment orders, attachments and the mark of the
// posting document. A taken number ("Isti redni broj isprave postoji!") and a locked entry
// are refused.
Ishod PromijeniBroj(DbConnection& c, const QString& isp, qint32 staro, qint32 novo);

// Lock (1) or unlock (0) of entries: each one on its own; the entries that could not be
// changed come back as "TEM/5: reason".
QStringList Stanje(DbConnection& c, const QList<QPair<QString, qint32>>& kljucevi, int stanje);

// The first incoming-invoice line (FPGP_VPR 1) of the entry: its position, or 0 when there
// is none ("U temeljnici nije pronađena stavka ulaznog računa").
qint32 StavkaUlaznogRacuna(DbConnection& c, const QString& isp, qint32 rbr);

}  // namespace journalops
