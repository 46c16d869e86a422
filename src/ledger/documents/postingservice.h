#pragma once
#include <QDate>
#include <QString>
#include <QVector>

#include "core/currency.h"
#include "docfamily/documents/docsave.h"

class DbConnection;

// The journal entry a document posts (procurement, sales invoices, delivery notes,
// re-charges): written from memory inside the caller's unit of work, and removed with every
// row linked to it. A posted entry names its source in FZGP_KANAL (Kanal below); a re-posting
// removes only the entry that the document's mark and this link both name.
namespace postingservice {

// The link of a posted entry: table code ":" unit "/" kind "/" number ("ZNAB:01/KAL/7"),
// trimmed parts, at most 20 characters; empty when it would not fit (such a document cannot
// be told apart, so its entry is treated as unlinked).
QString Kanal(const QString& table, const QString& jed, const QString& isp, qint32 rbr);

struct Temeljnica {
  QString isp;     // journal kind
  qint32 rbr = 0;  // the number to start from (the first free one from it upward is taken)
  QDate dat;
  QString txt;
  QString kanal;  // Kanal() of the posting document
  // The lines: FPGP columns without kind and number (FPGP_POZ, FPGP_DAT, FPGP_KON, ...,
  // FPGP_DUG, FPGP_POT); the service sets kind, number and FPGP_USR.
  QVector<docsave::Values> stavke;
  // VAT-book rows (PDVK columns with PDVK_X and PDVK_TPOZ); the service sets PDVK_TISP,
  // PDVK_TRBR, PDVK_FIN (the line's link when not given) and PDVK_USR.
  QVector<docsave::Values> pdvk;
};

// What was written.
struct Zapisano {
  qint32 rbr = 0;       // the number taken
  Currency dug, pot;    // sums of the lines written
  Currency razlika;     // FZGP_SAL: debit less credit; not 0 is named by the posting run
  Currency ddug, dpot;  // sums of the lines' foreign-currency amounts (FZGP_DDUG, FZGP_DPOT)
};

// Writes the entry inside the caller's open transaction: the number by docnumbers::Take,
// header with the sums of the lines (also of their foreign-currency amounts), lines, VAT-book rows.
// False with the reason in failure.
bool Zapisi(DbConnection& c, const Temeljnica& t, Zapisano* out, unitofwork::Failure& failure);

// What holds the key an entry is to be posted under, or a mark names.
enum class Stanje {
  Nema,        // no entry of the key
  Vlastita,    // the entry's FZGP_KANAL is this document's link
  Nepovezana,  // an entry without a link (typed, or posted before links were kept)
  Tuda,        // an entry linked to another document
  Greska,      // it could not be read
};
Stanje Provjeri(DbConnection& c, const QString& isp, qint32 rbr, const QString& kanal,
                QString* kanalZapisan = nullptr);
// The refusal naming the entry that holds the key ("Temeljnica KNJ/12 ...").
QString Odbijanje(Stanje s, const QString& isp, qint32 rbr, const QString& kanalZapisan);

// Deletes the entry of kind and number with everything linked to it, inside the caller's
// open transaction: lines, header, VAT-book rows written from it with their KPI and
// turnover rows, KPI rows it wrote (KPII, KPID), the payment slots that point to it, and its
// attachments kept in the company database. Only when Provjeri says Vlastita, or Nepovezana
// with nepovezanu (the user confirmed before the run); otherwise it fails naming the entry
// (final). Nema deletes nothing and succeeds.
bool Obrisi(DbConnection& c, const QString& isp, qint32 rbr, const QString& kanal, bool nepovezanu,
            unitofwork::Failure& failure);

// The same rows of the entry, without the checks: the journal's own delete and the save.
bool ObrisiRetke(DbConnection& c, const QString& isp, qint32 rbr, QString* why);

}  // namespace postingservice
