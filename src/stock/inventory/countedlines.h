#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <array>

#include "core/currency.h"

class DbConnection;

// Writers of counted lines into an existing inventory: the line editor's save, the import of
// a text file and the load of a mobile list. Each is one transaction that first takes the
// inventory header's lock, refuses a locked inventory and takes the positions inside it, so
// two workstations adding lines at once get distinct positions and a failure leaves nothing.
namespace inventura {

// The key and date of the inventory the lines go to.
struct Inventura {
  QString jed;
  qint32 rbr = 0;
  QDate dat;
};

// One line as the line editor shows it.
struct Stavka {
  qint32 poz = 0;
  QString vp, art, nart, kart, jart, gru, lok, por;
  double kalo = 0, stp = 0;
  Currency nc, cbp, cpn, csp;
  double kkol = 0, skol = 0;
  std::array<double, 10> sv{};  // counted quantity per size
};

// The line editor's save: a new line at the next position (poz gets it) or the stored line
// of that AUTOID rewritten; every value column is zeroed for the calculation to fill.
// False, with the reason, when refused or failed; nothing is then written.
bool Stavka_Spremi(DbConnection& c, const Inventura& inv, Stavka* s, qint64 autoId, int nacinPoziva,
                   QString* error);

// The line of that AUTOID deleted, under the header's lock; a locked inventory is refused.
bool Stavka_Obrisi(DbConnection& c, const Inventura& inv, qint64 autoId, QString* error);

// The counted quantity per size of the line of that AUTOID, under the header's lock.
bool Velicine_Spremi(DbConnection& c, const Inventura& inv, qint64 autoId,
                     const std::array<double, 10>& sv, QString* error);

// The articles as the imports resolve codes: read once per run.
class Artikli {
 public:
  struct Artikl {
    QString sif, tip, naz, kat, jm, gru, lok, por;
    float kalo = 0;
  };
  // withEan: codes of the additional bar codes (DEAN) are known as well.
  bool Ucitaj(DbConnection& c, bool withEan, QString* error);
  // The article whose code, bar code or catalogue number is the code (the first by code),
  // else the article of an additional bar code; nullptr when none.
  const Artikl* Trazi(const QString& code) const;
  // By article code only.
  const Artikl* Sifra(const QString& code) const;
  // The code an additional bar code stands for (empty when none).
  QString Dodatni(const QString& code) const;

 private:
  QVector<Artikl> rows_;
  QHash<QString, int> bySif_, byAny_;
  QHash<QString, QString> byDean_;
};

// One row of the text file as read: the resolved code (or the code as read), the quantity,
// the name or "-" and the file's name.
struct RedUvoza {
  QString sif;
  float kol = 0;
  QString nap;
  QString lok;
};

// The import: a line per row whose code is an article (rows marked "-" add nothing).
// lokacijaIzDatoteke: the line's location is the row's file name (customer profile 12).
bool Uvoz(DbConnection& c, const Inventura& inv, const QVector<RedUvoza>& rows,
          bool lokacijaIzDatoteke, int* added, QString* error);

// The load of a mobile list: a line per code of the list with the counted quantities added
// up, the book side at the inventory date (its own postings left out), and the list marked
// loaded (MINV_STATUS 1).
bool MobilnaLista_Ucitaj(DbConnection& c, const Inventura& inv, const QString& lista, int* added,
                         QString* error);
// A list's repeated codes merged into the first row of each code, the others deleted.
bool MobilnaLista_Zbroji(DbConnection& c, const QString& lista, QString* error);

}  // namespace inventura
