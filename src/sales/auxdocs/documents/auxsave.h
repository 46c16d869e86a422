#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "docfamily/documents/docsave.h"
#include "sales/auxdocs/documents/auxdocument.h"

class Recordset;

// The checks and the save of an auxiliary document.
namespace auxsave {

// The field a refused check puts the focus on, and its page (0 the first, 1 the second).
enum class Polje { Nijedno, Jed, Isp, Rbr, Dat, Par, Pri, Ddvo, Oval, Kom, Kospp, Kostp };
struct Odbijeno {
  Polje polje = Polje::Nijedno;
  int tab = 0;
};

struct Provjera {
  QString jed, isp, par, pri, oval, kom, kospp, kostp;
  qint32 rbr = 0;
  QDate dat, ddvo;  // invalid: empty
  double tval = 0;
};

// The header's checks in the order the user meets them, each with its message (the code
// checks show their own); nullopt when the document may be saved. They write nothing.
std::optional<Odbijeno> Pohrani_Provjera(const Provjera& p);

struct Pohrana {
  int kind = 1;  // 1 offer ... 9 order confirmation
  bool adding = true;
  QString jed, isp;
  qint32 rbr = 0;  // typed; a new document's number taken by the save
  QDate dat;
  QString time;  // "hh:mm:ss"
  QString par;
  bool rezervacija = false, narudzba = false;
  bool reobracun = false;  // tax recomputed on the document total
  // The further header columns as the form holds them (names, terms, texts, ...).
  docsave::Values ostalo;
  auxdoc::Totals totals;
  Recordset* lines = nullptr;       // the working line set
  Recordset* components = nullptr;  // the component set; none: the document keeps none
  Recordset* list = nullptr;        // the register's header set; in edit on the document
};

// The save as one unit of work: the write right and the date's period checked again, the
// number of a new document taken under the series' lock (p.rbr is the number used), the
// header, the lines rewritten in place with dense positions (a text line shares the position
// of the line before it), the components, the reserved and ordered quantities of the
// price list recounted for the articles of the stored and the new lines (their price-list
// rows locked in article order first), the tax recomputed on the total with its difference
// booked into the lines, and the audit record. A failure rolls all of it back and asks
// whether to try again. True when stored.
bool Pohrani(Pohrana& p);

}  // namespace auxsave
