#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>

#include "docfamily/documents/family.h"

class Recordset;

// What the list of every document family does alike over the client-side recordset of the
// year's headers: the query narrowed by the filters, the filters' entries, the guards a
// command asks about the current row, lock and unlock, and the list read again in place.
namespace doclist {

// The list's query: the headers of the year, narrowed by unit, kind and period, ordered by
// unit, kind and number (the number descending with ISPSORTDESC 1). Empty filters narrow
// nothing; period 0 is every date, 1 yesterday, 2 today, 3 tomorrow, 4 to 15 the months of the
// business year. Values are bound.
struct Filter {
  QString jed;
  QString isp;
  int razdoblje = 0;
};
struct Query {
  QString sql;
  QVariantList params;
};
Query Upit(const docfamily::Family& f, const Filter& filter);

// The sixteen entries of the period filter ("<Sve>", "Preth. dan (dd.mm.yyyy)", ...,
// "Mjesec (12/2024)").
QStringList RazdobljaFiltera();
// The unit entries of the filter: "<Sve>" and every unit, or the user's own units only
// (no "<Sve>") when the user has rows in SUSRJED.
QStringList JediniceFiltera();
// "code - name" of each row of the query (code and name its first two columns), the code
// padded to width; none when it cannot be read.
QStringList Stavke(const QString& sql, const QVariantList& params, int width);

// The default unit and kind the settings of a form code keep (DOBR_DEFJED, DOBR_DEFISP);
// empty when there are none.
struct Zadano {
  QString jed, isp;
};
Zadano ZadaniFilteri(const QString& form);

// True when the list's current row is a document the header table still holds.
bool Postoji(Recordset& list, const docfamily::Family& f);

// What a command asks about the list's current row before it acts. Each guard tells its own
// refusal (Exists none: the row is gone or there is none).
enum class Guard {
  Exists,       // the header table still holds the document
  WriteRight,   // the write right of the family's forms
  OwnerWrite,   // the write right over the document of its last writer (_USR)
  OwnerDelete,  // the delete right over it
  NotPosted,    // not posted to the general ledger (_FIN)
  NotLocked,    // not locked (_STA)
  InPeriod,     // its date (_DAT) in the booking period and the business year
  UnlockRight,  // the user may unlock documents
};
// The guards in the order given (a family asks them in its design's order); false at the
// first refusal.
bool Guards(Recordset& list, const docfamily::Family& f, std::initializer_list<Guard> guards);

// Lock (1) or unlock (0) of the current row, saved at once. A failure cancels the row's edit;
// *error and *number get the engine's text and code.
bool Stanje(Recordset& list, const docfamily::Family& f, int stanje, QString* error = nullptr,
            int* number = nullptr);

// The list read again, on the row of that AUTOID when it is still there, else on its last row.
void RequeryAt(Recordset& list, const QVariant& id);
// The list read again with the same row current; failures ignored.
void Osvjezi(Recordset& list);

}  // namespace doclist
