#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>
#include "core/currency.h"

class DbConnection;
class Recordset;

// The fiscal logs: the rows the receipt dialog and the premises form write, and what the log
// windows read (opening queries, totals, the delete mark). Values always reach statements as
// parameters; table names are built from the log's code and the validated business year.
namespace fiskal_log {

// The five logs of one family of windows.
enum class Dnevnik { Racuni, Napojnice, PromjeneNacinaPlacanja, Kopije, Prostori };

struct Stupac {
  const char* polje;
  const char* naslov;
  const char* format;  // number format of the grid, or nullptr
};

struct Opis {
  const char* forma;       // window name, also the module of its error log lines
  const char* naslov;      // window title
  const char* kod;         // "SFRN": the table is this code and the year (SFPP: no year)
  bool godisnja;           // one table per business year
  const char* jedinica;    // the unit column
  const char* redoslijed;  // ORDER BY of the opening query
  QVector<Stupac> stupci;
};
const Opis& OpisOf(Dnevnik d);
// "SFRN2024"; "SFPP"; empty when the year is not four digits.
QString Tablica(Dnevnik d, const QString& godina);

struct Upit {
  QString sql;
  QVariantList params;
};
// The rows of the unit (and, for receipts, of the kind when not empty and the number when not
// 0), in the log's order.
Upit Otvaranje(Dnevnik d, const QString& godina, const QString& jed, const QString& isp = {},
               qint64 rbr = 0);

// The criteria of the "Izvješća" tabs. A text bound is taken as text, never as SQL.
struct Kriteriji {
  bool poJedinici = false;
  QString jed;
  bool poIspravi = false;
  QString isp;
  bool poRbr = false;
  qint64 rbrOd = 1, rbrDo = 999999;
  bool poBlr = false;
  qint64 blrOd = 1, blrDo = 999999;
  QDate racunOd, racunDo;  // receipt date
  QDate slanjeOd, slanjeDo;
  bool poOibu = false;  // tips only
  QString oib;
};
// The whole business year: every criterion "Sve", both periods 1.1. to 31.12.
Kriteriji Zadano(int godina);
// The first and last day of a month of the year.
QPair<QDate, QDate> Mjesec(int godina, int mjesec);
// The condition on the columns of the log (prefix "SFRN" or "SFNP") with its parameters.
Upit Uvjet(const char* prefiks, const Kriteriji& k);

// The receipt log totals: the sum and count of the rows meeting the criteria.
struct RacuniUkupno {
  Currency iznos;
  qint64 broj = 0;
};
bool Racuni(DbConnection& c, const QString& godina, const Kriteriji& k, RacuniUkupno* out,
            QString* why);
// Rows of the whole year's log that repeat a receipt key: all but the one with the smallest
// JIR of each unit, kind, number and receipt number.
bool Duplikati(DbConnection& c, const QString& godina, qint64* out, QString* why);

// The tip log totals by payment method ("G", "K", "C", "T", any other under ostalo).
struct NapojniceUkupno {
  Currency gotovina, kartica, cek, virman, ostalo;
  qint64 broj = 0;
};
bool Napojnice(DbConnection& c, const QString& godina, const Kriteriji& k, NapojniceUkupno* out,
               QString* why);

// Marks the recordset's current row deleted: its unit becomes "*" and the first three
// characters of the unit, with an audit line of the user, in one unit of work; the row itself
// stays in the table. The recordset is read again (the marked row then belongs to no unit and
// leaves a unit's list) and stays at the same place. Nothing for an empty list or a row
// already marked. Only the receipt, tip and payment-change logs are marked.
enum class Oznaka { Oznaceno, Nista, Greska };
Oznaka OznaciObrisano(DbConnection& c, Dnevnik d, const QString& godina, Recordset& rs,
                      QString* why);

// The rows the receipt dialog writes.
struct RacunRed {
  QString jed, isp;
  qint64 rbr = 0, blr = 0;
  QString uSustavuPdv;  // "true" / "false"
  QDate dat;
  QString vrijeme;  // "hh:mm:ss"
  QString oznSlijed, brOznRac, oznPosPr, oznNapUr;
  Currency iznos;
  QString nacinPlac, oibOper, zki, jir;
};
bool UpisiRacun(DbConnection& c, const QString& godina, const RacunRed& r, const QDateTime& poslano,
                QString* why);

struct NapojnicaRed {
  QString jed, isp;
  qint64 rbr = 0, blr = 0;
  QDate dat;
  QString vrijeme;
  Currency iznos;
  QString nacin, oibOper;
};
bool UpisiNapojnicu(DbConnection& c, const QString& godina, const NapojnicaRed& r,
                    const QDateTime& poslano, QString* why);

struct ProstorRed {
  QString jed, oznaka, ulica, kucniBroj, kucniBrojDodatak, brojPoste, naselje, opcina, radnoVrijeme,
      datumPocetkaPrimjene, oznakaZatvaranja, specNamj;
};
bool UpisiProstor(DbConnection& c, const ProstorRed& r, const QDateTime& poslano, QString* why);

}  // namespace fiskal_log
