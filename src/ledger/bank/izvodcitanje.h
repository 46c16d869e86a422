#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/currency.h"

// Reading of bank-statement files into plain transactions, before any matching: camt.053
// (ISO 20022), the national XML statement and the fixed-width HUB3 text. Amounts are read
// exactly from their text, dates must be calendar dates, sides must be known and the
// currency must be the year's home currency: anything else refuses the whole file, naming
// the line, so that no statement is booked half or with a guessed amount.
namespace izvod {

enum class Vrsta { Camt, Xml, Hub3 };
enum class Strana { Nema, D, P };

// One transaction: D money out, P money in.
struct Transakcija {
  Strana strana = Strana::Nema;
  Currency iznos;
  QDate datum;
  QString model;  // the first four characters of the payee's reference
  QString broj;   // the rest of the reference
  QString opis;
  QString iban;  // the counterparty's account as the file gives it
  QString naziv;
  int linija = 0;  // the file line of the entry or record
  int izvod = 0;   // index of its statement in Datoteka::izvodi
  // Several transactions under one entry without amounts of their own: the line cannot be
  // matched and stays red.
  bool nerazdvojena = false;
};

// One statement of the file.
struct Izvod {
  QString racun;  // the statement's account (IBAN); empty where the format names none
  QString kljuc;  // what identifies the statement within its account
  QString broj;   // the sequence number as text
  QDate datum;
  int linija = 0;
  // HUB3: the statement's bank line is written at its end record (907), at this file line;
  // 0 when the statement has none.
  int zavrsetak = 0;
};

struct Datoteka {
  Vrsta vrsta = Vrsta::Camt;
  QList<Izvod> izvodi;
  QList<Transakcija> stavke;
  // camt.053 entries not booked (status other than BOOK): "redak N: STATUS", not turned into
  // lines.
  QStringList neknjizene;
  // Why the file is refused; empty when it was read.
  QString greska;
  // The file is not of the chosen type at all (HUB3: no 1000-character "900" record).
  bool neprepoznata = false;
};

// The home currency of a business year: the euro from 2023, the kuna before.
QString DomacaValuta(int godina);

// Amounts as the three formats write them; false for a text that does not parse whole or
// has more than two decimals.
// camt.053: the schema's decimal with "." (a lone "," is taken as the decimal mark).
bool IznosCamt(const QString& tekst, Currency* out);
// National XML: decimal comma, "." only between groups of three digits ("1.234,56").
bool IznosNacionalni(const QString& tekst, Currency* out);
// HUB3: 15 digits of hundredths and the sign character ("-" negative).
bool IznosHub3(const QString& predznak, const QString& znamenke, Currency* out);

// The readers. godina is the business year (its home currency).
Datoteka UcitajIzvodCamt(const QByteArray& sadrzaj, int godina);
Datoteka UcitajIzvodXml(const QByteArray& sadrzaj, int godina);
// HUB3 lines as read from the file (windows-1250), without line ends.
Datoteka UcitajIzvodTxt(const QStringList& retci);

// The whole file as the file view shows it: each line numbered "0000:".
QString Pregled(const QStringList& retci);
// The lines of a file's bytes: XML as UTF-8, the text statement in windows-1250.
QStringList Retci(const QByteArray& sadrzaj, Vrsta vrsta);

// An IBAN that passes the ISO 13616 mod-97 check (any country).
bool IbanIspravan(const QString& iban);
// Blanks removed, capitals.
QString IbanSazet(const QString& iban);

}  // namespace izvod
