#pragma once
#include <QDate>
#include <QString>
#include <optional>

#include "core/currency.h"

// The checks before a procurement document is saved, in the order the user meets them; each
// refusal shows its own message. They write nothing.
namespace procsave {

enum class Polje { Nijedno, Jed, Isp, Rbr, Dat, Par, Pri, Kom, Kik, EDok };
struct Odbijeno {
  Polje polje = Polje::Nijedno;
  int tab = 0;  // 0 general data, 1 costs (agent), 2 commission; -1 the tab stays
};

struct Provjera {
  QString jed, isp, par, pri, kom, kik;  // unit, kind, partner, recipient, commission: trimmed
  qint32 rbr = 0;
  QDate dat;                      // invalid: empty
  bool komisijaVidljiva = false;  // the commission tab is shown
  bool chkir = false, chkzt = false;
  Currency racuk;       // invoice total of the VAT summary
  Currency osnove;      // its non-taxable part and tax bases, summed
  Currency ukNfv;       // net supplier value of the lines
  Currency izt, ukIzt;  // dependent costs of the header and of the lines
  QString edokBroj;     // internal number of the linked received e-document
  QDate edokDatum;      // its issue date; invalid: empty
};

// nullopt when the document may be saved. The two amount comparisons ask "Nastavak?"; Yes
// goes on.
std::optional<Odbijeno> Pohrani_Provjera(Provjera& p);

}  // namespace procsave
