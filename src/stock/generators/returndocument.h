#pragma once
#include "stock/generators/ledgerscan.h"
#include "stock/generators/newdocument.h"

// The return document: the whole stock of every article marked for return (kind R or M,
// DART_POVRAT 1) in one unit on one date, brought to zero by one input (direction 1, negative
// quantities) or storno-of-input (direction 3, positive quantities) document.
namespace stockgen {

enum class Rezultat { Gotovo, Prekinuto, NegativnaZaliha, Greska };

// Fills d.lines from the unit's ledger up to d.dat (d.jed, d.dat and d.smjer set by the
// caller). Each line takes the tax and the unit prices of the article's last input line
// (direction 0 or 1) up to the date; an article with a negative stock stops the whole run.
Rezultat Povrat_Stavke(NewDocument& d, const Napredak& napredak, QString* error);

}  // namespace stockgen
