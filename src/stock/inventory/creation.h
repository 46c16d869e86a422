#pragma once
#include <QDate>
#include <QString>
#include <functional>

class DbConnection;

// A new inventory of one unit from the book stock at its date, and the book side of an
// existing inventory computed again from the ledger.
namespace inventura {

// What a long run reports and asks: a line for the log (the form puts the time before it)
// and the progress in percent, answered false once the user stopped the run.
struct Tijek {
  std::function<void(const QString& line)> red;
  std::function<bool(int percent)> napredak;
};

struct Rezultat {
  enum Ishod {
    Gotovo,       // every line written
    Prekinuto,    // stopped: the lines written up to the stop are kept
    NemaSlogova,  // no movement of the unit up to the date: the header alone
    Greska,       // failed: greska says why (the lines' transaction rolled back)
  };
  Ishod ishod = Greska;
  qint32 rbr = 0;  // the number the header was written under
  int stavke = 0;  // lines written
  QString greska;
};

struct Kriteriji {
  QString jed;
  qint32 rbr = 0;  // the typed number: the first free one from it upward is taken
  QDate dat;
  QString time;  // "hh:mm:ss" or empty
  QString txt;
  int krcij = 0;  // 0 prices of the last input, 1 of the price list
  int krsta = 0;  // 0 counted = book, 1 counted = 0
  // Article groups: 0 all, 1 from/to (bounds included), 2 none (the header alone).
  int grupe = 0;
  QString gruOd, gruDo;
  // Location: 0 all, 1 equal to lok.
  int lokacija = 0;
  QString lok;
  bool preskociNule = true;  // articles at 0 in quantity and value are left out
  QDate proOd, proDo;        // the turnover period of the shrinkage allowance
  int nacinPoziva = 5;       // 5: the price of the difference is the price with tax
  // The simpler creation without a menu entry: no breakdown of the book stock, no outputs
  // part, every article counted in the positions (those left out leave gaps), only the
  // kinds of surplus, shortage and adjustment in the header, group 1 one group (gruOd).
  bool jednostavno = false;
};

// The header under the first free number from the typed one, in its own transaction (the
// number series' lock makes two workstations take different numbers), then the lines in
// one transaction; a stop commits what was written.
Rezultat Kreiraj(DbConnection& c, const Kriteriji& k, const Tijek& t);

struct Obnova {
  QString jed;
  qint32 rbr = 0;
  QDate dat;
  int nacinPoziva = 5;
};

// The book side of every line computed again (counted quantities and results kept), with
// the inventory's own postings left out; the header gets state 0 and the user. One
// transaction under the header's lock; a stop commits the lines done.
Rezultat Obnovi(DbConnection& c, const Obnova& o, const Tijek& t);

}  // namespace inventura
