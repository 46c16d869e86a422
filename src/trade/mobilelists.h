#pragma once
#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>
#include "core/currency.h"

class DbConnection;
class Recordset;

// Mobile article lists (MINV): named lists of articles with quantities and prices, written by
// the handheld counting application and by the export of a document's lines, read back into
// documents. A list is every row of one MINV_LISTA; its header repeats on each row.
namespace mobilelists {

struct Zaglavlje {
  QString lista;
  QDateTime datum;
  QString napomena;
};

// One line of the export set (TMP_SIFART ... TMP_NAPART).
struct Stavka {
  QString sifart, nazart, jmart, eanart, katart;
  double kol = 0;
  Currency cij;
  QString napart;
};

// Every line of an export set: a filter of the set is removed first.
std::vector<Stavka> Stavke(Recordset& set);
// The empty export set with the fields TMP_SIFART ... TMP_NAPART, open.
std::unique_ptr<Recordset> TmpRsMINV();
// The export set of a document's lines, every line from the first: the article, its name,
// unit, quantity and price from the named columns, the bar code and catalogue number from the
// article (empty for an unknown one). None when it cannot be built.
struct Stupci {
  const char *art, *naz, *jm, *kol, *cij;
};
std::unique_ptr<Recordset> IzvozniSkup(Recordset& lines, const Stupci& stupci);

enum class Spremanje { Spremljeno, Postoji, Greska };
// A new list as one transaction under the list name's lock: a name that any workstation
// has stored (or is storing) is refused, so no one's rows are overwritten; otherwise every
// line is written with status 0, no user and the stamp of the save.
Spremanje Lista_Spremi(DbConnection& c, const Zaglavlje& z, const std::vector<Stavka>& stavke,
                       QString* error);
bool Lista_Postoji(DbConnection& c, const QString& lista, bool* postoji, QString* error);
// Every row of the list; false, with the reason, when the statement fails.
bool Lista_Obrisi(DbConnection& c, const QString& lista, QString* error);

// The empty summary set (TINV_LISTA, TINV_DATUM, TINV_KORISNIK, TINV_STATUS, TINV_NAPOMENA).
std::unique_ptr<Recordset> crTINV();
// One summary row per distinct list name and date, by date, each with the header of one row of
// that list; with a year, only the lists dated in it.
bool Liste_Ucitaj(DbConnection& c, Recordset& tinv, QString* error, int godina = 0);
// The rows of a list in the order they were written.
bool Artikli_Ucitaj(DbConnection& c, const QString& lista, Recordset& out, QString* error);
// "1-učitano" for status 1, nothing for 0, any other value as it is.
QString StatusTekst(const QVariant& status);

}  // namespace mobilelists
