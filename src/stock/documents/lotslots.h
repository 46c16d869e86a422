#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class Recordset;

// The lots of a document line, kept in its eight attribute slots (A01 to A08): characters 1 to
// 20 the lot code, from 21 the quantity in thousandths (the whole part below it, "-" when
// negative). The lot list turns the slots into rows of a lot set (TMP_POZ, TMP_LOT, TMP_KOL)
// and back.
namespace lotslots {

inline constexpr int kSlots = 8;

struct Lot {
  QString code;
  double kol = 0;
};

// A slot that is empty or "0" holds no lot.
bool HoldsLot(const QString& slot);
Lot Read(const QString& slot);
QString Write(const QString& code, double kol);

// The empty lot set; nullptr (logged) when it cannot be made.
std::unique_ptr<Recordset> TmpRs991();
// One row per slot that holds a lot, numbered 1, 2, ... in slot order.
void Load(Recordset& set, const QStringList& slots);
// The rows in their order as eight slots (empty past the last row).
QStringList Slots(Recordset& set);
// The sum of the quantities, rounded to 3 decimals after every addition.
double Ukupno(Recordset& set);
// The position a new row gets: the last row's + 1, or 1.
int SljedecaPozicija(Recordset& set);

enum class Provjera { Uredu, PraznaSerija, PrevelikaKolicina, PreviseSerija };
// The checks of a lot before it is stored (edit: the set's current row is changed), each with
// its message: an empty lot, the lots' signed sum above the line's quantity, a ninth lot.
Provjera Pohrani_Provjera(Recordset& set, bool edit, const QString& lot, double kol,
                          double lineKol);
// The checks, then the row added or changed. True when stored.
bool Pohrani(Recordset& set, bool edit, int poz, const QString& lot, double kol, double lineKol);

}  // namespace lotslots

// The serial numbers of a line, kept as its text "SB: <number>" one a line (CR LF between).
namespace serialnumbers {
// The numbers of a text: each piece of the text, less its first three characters and the
// blanks after them; empty pieces are none.
QStringList Read(const QString& text);
// The text of the rows: empty rows left out, a line break after every number that has rows
// after it.
QString Write(const QStringList& rows);
}  // namespace serialnumbers
