#pragma once
#include <QString>
#include "core/currency.h"

class Recordset;

// The checks a document line passes before it is accepted. Each answers true to let the
// entry go on and false to refuse it, after telling the user why through the message box
// (questions: Yes goes on). Which checks a form runs is up to the form and the settings.
namespace sy_utrg {

// Negative stock by DCFG_TRG_NEGZAL (1 refused, 3 asked, else allowed). Only a line that
// lowers the stock can be refused. Quantities in double precision: a grain store's stock
// runs to tens of millions of kilograms.
bool KontrolaNegativneZalihe(const QString& artikl, int smjer, double zalihaPrije, double kolicina);
// Asks when the quantity is not whole in a unit of measure that allows only whole ones.
bool KontrolaCijeleKolicine(double kolicina, const QString& jedinicaMjere);
// Asks when another line of the document holds the same article. mode 2: a line is being
// added (every line counts); otherwise the lines' current line is being edited and does not
// count. The position in the lines is left as it was.
bool KontrolaIstogArtikla(const QString& artikl, Recordset& stavke, const QString& poljeArtikla,
                          int mode);
// Asks when the given discount is above the allowed one (and says whether it is above the
// margin too).
bool KontrolaRabata(float stopaMarze, float dozvoljeniRabat, float datiRabat);
// Negative margin by the setting TRGNEGRUC (1 refused, 3 asked, else allowed).
bool KontrolaNegativneMarze(Currency nabavnaCijena, Currency cijenaBezPoreza);
// A changed price on outgoing documents (DCFG_TRG_PROMCIJIZ) and on incoming ones
// (DCFG_TRG_PROMCIJUL): 1 refused, 3 asked, else allowed. An old price of 0 never asks.
bool KontrolaPromjeneCijene(Currency staraCijena, Currency novaCijena);
bool KontrolaPromjeneCijeneUlaz(Currency staraCijena, Currency novaCijena);
// Asks when a discount is given on an article that forbids discounts.
bool KontrolaZabranePopusta(float rabat);
// Asks when the deposit-return fee of the business year (0.07 in 2023 and 2024, 0.10 from
// 2025) is not the one entered.
bool KontrolaPovratneNaknade(Currency naknada);
// The GS1 check digit of a bar code of 8 to 13 characters; a wrong one is refused with the
// corrected code. A shorter code passes only when it ends in "0".
bool KontrolaBarKoda(const QString& barKod);
// (second / first - 1) x 100; 0 when the first amount is 0.
float PostotakRazlike(Currency prvi, Currency drugi);

}  // namespace sy_utrg
