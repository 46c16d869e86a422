#pragma once
#include <QDate>
#include <QString>

#include "core/currency.h"
#include "ledger/documents/journalentry.h"

class DbConnection;

// The header of a journal entry: the number proposal, the checks the form runs before a
// line command and before the save, the balance rule and the closing question. A refusing
// check shows its own message (SyLibClsMsg) and answers the field to go back to.
namespace ledger {

enum class Polje { Nijedno, Isp, Rbr, Dat };

// The highest number of the kind in the year's FZGP plus 1 (1 for a kind without entries);
// 0 when it cannot be read.
qint32 SljedeciBroj(DbConnection& c, const QString& isp);
// True when the year's FZGP holds an entry of kind and number (also when it cannot be read,
// so that a doubtful number is never offered).
bool BrojPostoji(DbConnection& c, const QString& isp, qint32 rbr);
// True when the kind is an opening balance (FISP_TIP 0): the date goes to 1 January.
bool PocetnoStanje(DbConnection& c, const QString& isp);

// The opening mode an entry actually gets: a locked entry (FZGP_STA 1) opens for viewing.
Nacin NacinOtvaranja(Nacin trazeni, qint16 sta);
// The rights of the session user to open the entry so: the read right always, the write
// right for add and edit, for edit with the entry's writer (FZGP_USR). Each refusal shows
// its message.
bool PravoOtvaranja(Nacin nacin, const QString& usr);

// The check before a line command (and the payment-order and attachment commands): kind,
// number above 0, a date, the date in the business year and booking period. View mode
// passes. Nijedno when the command may run.
Polje ProvjeraStavki(Nacin nacin, const Zaglavlje& z);

// The balance rule of the save by DCFG_FIN_RAV: 1 (and empty) "Da" refuses an unbalanced
// entry, 2 "Ne" passes it, 3 "Ne - upozori" asks; only the home-currency totals count.
bool ProvjeraRavnoteze(Currency dug, Currency pot);

// The difference shown under the totals: at most one of the two is above 0.
struct Razlika {
  Currency dug;  // debit exceeds credit by
  Currency pot;  // credit exceeds debit by
};
Razlika RazlikaSalda(Currency dug, Currency pot);

// True when the VAT-book row of a line may be opened for an entry of that date (July 2013
// and later).
bool PdvkDozvoljen(const QDate& datum);
// The VAT-book record form a journal line opens: the single-rate books of Bosnia and
// Herzegovina for a company of that country (DCFG_DRZ 2), the Croatian ones otherwise.
QString PdvkForma(int drzava);

// The closing question: true when closing must ask "ISPRAVA JE MIJENJANA!" (add or edit
// mode with changed lines).
bool ZatvaranjePita(Nacin nacin, bool promijenjeno);
// Its text.
QString ZatvaranjePitanje();

// The question when the header date differs from the current line's date (empty when none
// is to be asked: option DOBR_CHKZT, no lines, or equal dates), and the move of every line's
// FPGP_DAT and PDVK_DAT to the date, the current position kept.
QString DatumPozicijaPitanje(const OpcijeForme& o, Recordset& stavke, const QDate& datum);
bool DatumPozicijaPromijeni(Recordset& stavke, const QDate& datum);
// The VAT-book key of the lines of kind 1 and 2 follows the entry's key.
bool PdvkKljucPromijeni(Recordset& stavke, const QString& isp, qint32 rbr);

}  // namespace ledger
