#pragma once
#include <QDate>
#include <QString>
#include <array>

class DbConnection;

// Quantities of one article for document lines and the other operations: stock, stock per
// size, reserved and ordered quantities, quantities due from suppliers, and a day's
// point-of-sale quantities. Read only; a query that cannot run gives 0. Quantities are
// doubles rounded to 3 decimals: the stock of a grain store runs to tens of millions of
// kilograms, which single precision cannot hold.
namespace sy_utrg {

// The stock shown on a document line: with DCFG_TRG_IZRZAL 2 summed from the year's stock
// ledger without the lines of that document (kind and number), otherwise the price list's.
double ZalihaArtikla(const QString& jed, const QString& isp, qint32 broj, const QString& art);
// The stock summed from the year's stock ledger, whatever the setting.
double ZalihaArtiklaIzPrometa(const QString& jed, const QString& art);
// The same on a connection; false, with the reason, when the ledger cannot be read.
bool ZalihaArtiklaIzPrometa(DbConnection& c, const QString& jed, const QString& art, double* zaliha,
                            QString* error = nullptr);
// Reserved (ordered) on auxiliary documents whose header reserves (orders), by the document
// kinds that reserve (order); the documents of an automatic transfer's receiving unit count
// for its issuing unit. Sets sold on 'S' lines count their components too.
double KolicinaRezervirana(const QString& jed, const QString& art);
double KolicinaNarucena(const QString& jed, const QString& art);
// The same on a connection; false, with the reason, when the documents cannot be read.
bool KolicinaRezervirana(DbConnection& c, const QString& jed, const QString& art, double* kolicina,
                         QString* error = nullptr);
bool KolicinaNarucena(DbConnection& c, const QString& jed, const QString& art, double* kolicina,
                      QString* error = nullptr);
// Ordered from suppliers and not yet received, over all units and orders.
double KolicinaNarucenaDobavljac(const QString& art);
// Stock per size 1 to 10 (index 0 is size 1).
std::array<double, 10> ZalihaPoVelicinama(const QString& jed, const QString& art);
// The article's quantity on that day's point-of-sale lines of one document, without one
// receipt.
double KolicinaArtiklaBlagajna(const QDate& dan, const QString& jed, const QString& isp,
                               qint32 broj, qint32 blagajna, const QString& art);

}  // namespace sy_utrg
