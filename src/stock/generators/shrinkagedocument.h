#pragma once
#include "stock/generators/ledgerscan.h"
#include "stock/generators/newdocument.h"
#include "stock/generators/returndocument.h"

// The shrinkage document: each article's shrinkage rate (DART_KALO, percent) applied to its
// input (direction 1) or output (direction 2) quantity and values of a period in one unit.
namespace stockgen {

enum class Promet { Ulaz = 1, Izlaz = 2 };
QString PrometNaziv(Promet p);  // "1-Ulaz", "2-Izlaz"

// Fills d.lines from the unit's ledger of the period (d.jed set by the caller). Articles of
// kinds R, M, G and A with a rate whose shrinkage rounds to a quantity other than 0 get a
// line; the line keeps the period, the movement, the rate and the base in its attributes.
Rezultat Kalo_Stavke(NewDocument& d, const QDate& od, const QDate& do_, Promet promet,
                     const Napredak& napredak, QString* error);

}  // namespace stockgen
