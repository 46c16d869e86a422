#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include "core/currency.h"
#include "docfamily/documents/doclist.h"

class Recordset;

// The stock document list (ZDOK of the year): its query and filters, the time correction and
// the price-list update of one document. The rest of the list is the shared one (doclist).
namespace stocklist {

// The list's query over the year's stock documents (doclist::Upit), and the filters' entries
// of the shared list under the names stock's forms know.
using doclist::Filter;
using doclist::JediniceFiltera;
using doclist::Query;
using doclist::RazdobljaFiltera;
Query Upit(const Filter& f);

// "<Sve>" and every kind, "code - name" with the code padded to 3.
QStringList IspraveFiltera();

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
