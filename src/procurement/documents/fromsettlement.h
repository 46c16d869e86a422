#pragma once
#include <QDate>
#include <QString>

// A procurement document of one header and one line written from a purchase settlement: the
// article of the settled goods' code, the settled quantity and price, the tax and selling prices of
// the unit's price list. It is stored through the procurement save; a settlement gives at most one
// document, recognised by the document's supplier-document field that names the settlement.
namespace obrkal {

struct Obracun {
  QString jed, isp;
  qint32 rbr = 0;
};

struct Isprava {
  QString jed, isp;
  qint32 rbr = 0;  // the typed number; the first free one from it upward is taken
  QDate dat;
  QString time;  // "hh:mm:ss"
  QString par;
};

// "OBR.unit/kind/number", the supplier-document field of the settlement's document.
QString Veza(const Obracun& o);

// "unit/kind/number" of the year's document written from the settlement; empty when none.
QString PostojecaIsprava(const Obracun& o);

enum class Ishod { Pohranjeno, Odbijeno, Neuspjelo };
// Writes the document. Odbijeno: nothing written, *poruka holds the reason to show (settlement
// missing, a document already written from it, no article of the settled goods' code). Neuspjelo:
// the save failed, rolled back and told the user. Pohranjeno: n.rbr is the number used.
Ishod Kreiraj(const Obracun& o, Isprava& n, QString* poruka);

}  // namespace obrkal
