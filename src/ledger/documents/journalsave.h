#pragma once
#include <QString>
#include <QStringList>

#include "ledger/documents/izvodiregistar.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journalheader.h"

class DbConnection;
class Recordset;

// The save of a journal entry (Pohrani): the checks, then header, lines by position, the
// VAT-book rows, payment links, KPI rows, work orders and the audit record in one unit of
// work; attachments kept in the registry database after the commit.
namespace ledger {

struct Pohrana {
  Nacin nacin = Nacin::Dodavanje;
  Izvor izvor = Izvor::Upisana;
  // Kind, typed number, date, text, and for an edit the values as loaded (kanal, timestamp
  // and usr: the save refuses when the stored row changed since). The totals are not read:
  // the save stores the sums of the lines it writes.
  Zaglavlje zaglavlje;
  Recordset* stavke = nullptr;   // TmpRs991
  Recordset* prilozi = nullptr;  // TmpRs992 (may be none)
  // The bank statements a new entry was made from: written with it, refused when another
  // entry holds one.
  QList<UcitaniIzvod> izvodi;
};

struct Rezultat {
  bool ok = false;  // stored (view mode: true, nothing written)
  QString isp;      // the kind and number stored: the number may have moved upwards
  qint32 rbr = 0;
  Currency dug, pot, ddug, dpot;  // the totals stored
  Polje polje = Polje::Nijedno;   // a refused check: the field to go back to
  QString greska;                 // the failure, as shown to the user
  // The entry is stored, but its attachments in the registry database are not: the reason,
  // already shown.
  QString priloziGreska;
  // What the save could not carry over and told the user after the commit (a payment beyond
  // the twelfth slot of an invoice).
  QStringList napomene;
  // Line rows the save inserted, rewrote or deleted (an unchanged re-save writes none).
  int stavkeZapisane = 0;
};

// The save. Checks come first and show their messages; nothing waits for the user inside
// the unit of work. On success z.rbr of the request may differ from the typed one: show
// Rezultat::rbr.
Rezultat Pohrani(DbConnection& c, const Pohrana& p);

}  // namespace ledger
