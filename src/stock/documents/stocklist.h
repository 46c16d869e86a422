#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include "core/currency.h"

class Recordset;

// The stock document list (ZDOK of the year): its filters and query, the check that the
// current document still exists, lock and unlock, the time correction and the price-list
// update of one document.
namespace stocklist {

// The list's query: the headers of the year, narrowed by unit, kind and period, ordered by
// unit, kind and number (the number descending with ISPSORTDESC 1). Empty filters narrow
// nothing; period 0 is every date, 1 yesterday, 2 today, 3 tomorrow, 4 to 15 the months of the
// business year. Values are bound.
struct Filter {
  QString jed;
  QString isp;
  int razdoblje = 0;
  // Another document family's header table of the year and its column prefix ("ZNAB").
  QString table;
  QString prefix = QStringLiteral("ZDOK");
};
struct Query {
  QString sql;
  QVariantList params;
};
Query Upit(const Filter& f);

// The sixteen entries of the period filter ("<Sve>", "Preth. dan (dd.mm.yyyy)", ...,
// "Mjesec (12/2024)").
QStringList RazdobljaFiltera();

// The unit entries of the filter: "<Sve>" and every unit, or the user's own units only
// (no "<Sve>") when the user has rows in SUSRJED. Each unit reads "code - name" with the code
// padded to 4.
QStringList JediniceFiltera();
// "<Sve>" and every kind, "code - name" with the code padded to 3.
QStringList IspraveFiltera();

// True when the list's current row is a document the table still holds.
bool Postoji(Recordset& list);

// Lock (state 1) or unlock (state 0) of the list's current row, saved at once.
bool Stanje(Recordset& list, int stanje, QString* error = nullptr);

// The time correction of the list's current document: the amounts and code of the book of
// inventory, and a changed time written into the header and every line, in one transaction.
struct Korekcija {
  Currency advzkp, advrkp;
  QString advcod;
  QString time;  // "hh:mm:ss" or empty
};
bool Korekcija_Pohrani(Recordset& list, const Korekcija& k, QString* error = nullptr);

// The price list and the automatic price-change record from the list's current document
// (its selling prices too), in one transaction.
bool CjenikIzIsprave(Recordset& list, QString* error = nullptr);

}  // namespace stocklist
