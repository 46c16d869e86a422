#pragma once
#include <QString>
#include <vector>

class DbConnection;
class Recordset;

// The stock of the price list (DCIJ_ZAL per business unit and article), moved by what a
// save changed or set from the stock ledger.
namespace sy_utrg {

// The quantity of an article in a document before and after its save.
struct PromjenaZalihe {
  QString jed;
  QString art;
  double staraKol = 0;
  double novaKol = 0;
};

// One line of a stock document as the price-list stock counts it.
struct StavkaZalihe {
  QString jed;
  QString art;
  QString vp;     // kind of line: only the stock-carrying kinds count (VrstaStavkeNaZalihi)
  int smjer = 0;  // the line's direction (PDOK_XX)
  double kol = 0;
};
// The changes that turn the stock the stored lines of a document moved into the stock its new
// lines move, per unit and article: before = the stored lines' signed quantities, after = the
// new lines' (each sum rounded to 3 decimals after every step). Apply them with direction 1.
// The save passes the stored and the new lines, the delete the stored ones and none, so a
// delete reverses exactly what the saves moved, whatever the kind's direction is now.
std::vector<PromjenaZalihe> PromjeneZalihe(const std::vector<StavkaZalihe>& stare,
                                           const std::vector<StavkaZalihe>& nove);

// Adds sign(direction) x (after - before) to the stock of each unit and article, rounded to
// 3 decimals, with one statement per article, so that saves running at the same time all
// count. An article without a price-list row in the unit gets one (with its tax code and
// rate, every price 0), also when its stock works out to 0. An article code that is empty
// or a quantity that did not change is passed over. The article's stock summary (DART_ZAL,
// summed over the units) moves by the same change. Writes inside the caller's transaction;
// false, with the reason, on the first statement the database refuses: the save must then
// be rolled back.
bool CjenikZaliha_Azuriraj(DbConnection& c, const std::vector<PromjenaZalihe>& promjene, int smjer,
                           QString* error = nullptr);
// The same on the company database.
bool CjenikZaliha_Azuriraj(const std::vector<PromjenaZalihe>& promjene, int smjer,
                           QString* error = nullptr);
// The same from a recordset of TMP_JED, TMP_ART, TMP_OLDKOL and TMP_NEWKOL, read from its
// first row to its end.
bool CjenikZaliha_Azuriraj(Recordset& promjene, int smjer, QString* error = nullptr);

// Sets the price-list stock of the articles of stock lines (PDOK_JED, PDOK_ART, PDOK_VP;
// kinds M, R, A, G and P) to their stock summed from the year's stock ledger. A row that
// already holds it is left alone, timestamp included; the article's summary moves by what
// the row moved.
bool CjenikZalihaIzPrometa_Azuriraj(Recordset& stavke, QString* error = nullptr);

}  // namespace sy_utrg
