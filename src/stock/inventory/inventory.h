#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

#include "core/currency.h"
#include "docfamily/documents/family.h"

class DbConnection;

// An inventory: a header of ZINV of the year keyed by unit and number (no kind) and one line
// of PINV per article, with the book state at the inventory date and the counted state.
namespace inventura {

// The right code of every inventory form.
inline constexpr const char* Right = "200909";
// ZINV/PINV of the year; keyed by unit and number only.
extern const docfamily::Family Family;

// The message of a locked inventory.
QString Zakljucano();

// The header columns the forms and the writers read.
struct Zaglavlje {
  QString jed;
  qint32 rbr = 0;
  QDate dat;
  QString time, txt;
  QString vis, man, usk, krl;  // kinds of the posting documents
  int krcij = 0;               // 0 prices of the last input, 1 prices of the price list
  int krsta = 0;               // 0 counted = book, 1 counted = 0
  int sta = 0;                 // 1 locked
  QString usr;
};

enum class Procitano { Row, NoRow, Failed };
// The stored header of unit and number.
Procitano Zaglavlje_Ucitaj(DbConnection& c, const QString& jed, qint32 rbr, Zaglavlje* z,
                           QString* error);

// Inside the caller's transaction: waits for every other writer of the inventory's lines (the
// header row's lock), then reads the header again. False, with the reason, when it is gone
// or locked (Zakljucano()) or a statement failed.
bool Zaglavlje_Zakljucaj(DbConnection& c, const QString& jed, qint32 rbr, Zaglavlje* z,
                         QString* error);

// Lock (1) or unlock (0): one update of ZINV_STA of the stored header. False, with the
// reason, when the statement fails or no header is left.
bool Stanje(DbConnection& c, const QString& jed, qint32 rbr, int stanje, QString* error);
// The stored state of the header (ZINV_STA); -1 when it cannot be read.
int SpremljenoStanje(DbConnection& c, const QString& jed, qint32 rbr);

// The number proposed for a new inventory of the unit: the year's highest plus one.
qint32 SljedeciBroj(DbConnection& c, const QString& jed);
bool BrojPostoji(DbConnection& c, const QString& jed, qint32 rbr);

// The highest position of the inventory's lines (0 without lines).
bool ZadnjaPozicija(DbConnection& c, const QString& jed, qint32 rbr, qint32* poz, QString* error);

// Quantities to 3 decimals, values to 2, the purchase price to 4, other prices and rates to 2,
// half to even.
double Kol(double v);
Currency Vri(Currency v);
// A quantity at a price, to 2 decimals.
Currency Vrijednost(Currency price, double kol);

// The year's tables "ZINV2024", "PINV2024", "PDOK2024".
QString ZinvTable();
QString PinvTable();

// The values of a new line: every column written, the rest keeps the zero of its type.
using Vrijednosti = QVector<QPair<QString, QVariant>>;

}  // namespace inventura
