#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "procurement/documents/procdocument.h"
#include "procurement/documents/procline.h"

class Recordset;

// Lines added to a procurement document from outside: the rows of a mobile article list and a
// text file of article codes and quantities. Each found article gives one line priced from the
// unit's last price-list row, its totals added to the header's.
namespace procimport {

enum class Izvor {
  MobilnaLista,  // no price-list row: the list's price is the price with tax
  Datoteka,      // no price-list row: every price 0
};

// Appends the line of one article to the working set; nothing (and no line) when a file's
// article is not found. jed and pjedTip are the header's unit and its type.
std::optional<procdoc::Totals> DodajStavku(Recordset& lines, const QString& jed,
                                           std::optional<int> pjedTip, const QString& art,
                                           double kol, Currency cijena, Izvor izvor);
// The same for an article already looked up (known nullptr: not in the article table); the
// line takes code as its article code. Nothing when the working set refused the line.
std::optional<procdoc::Totals> DodajArtikl(Recordset& lines, const QString& jed,
                                           std::optional<int> pjedTip, const QString& code,
                                           const procline::Artikl* known, double kol,
                                           Currency cijena, Izvor izvor);

// The rows of the stored mobile list of that name, in their order, as lines.
procdoc::Totals MobilnaLista_Uvoz(Recordset& lines, const QString& jed, std::optional<int> pjedTip,
                                  const QString& lista, QString* error = nullptr);

// The quantity of a file's field; empty when it is not a number.
std::optional<double> Kolicina(const QString& field, QChar decimalSeparator);

}  // namespace procimport
