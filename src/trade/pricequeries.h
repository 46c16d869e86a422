#pragma once
#include <QDate>
#include <QString>
#include "core/currency.h"

// Prices and discounts a document line asks for. Read only; a query that cannot run leaves
// the value reached so far.
namespace sy_utrg {

// The weighted average purchase price of the year's incoming lines of the unit (other than
// the document's own), to the cent; when their quantities add up to 0, the price of the last
// of them; without such lines the price list's purchase price; else 0.
Currency NabavnaCijenaProsjek(const QString& jed, const QString& isp, qint32 broj,
                              const QString& art);
// The last selling price without (BP) or with (SP) tax: with DCFG_TRG_IZRZAL 2 that of the
// newest incoming line up to the date, else (or without one) the price list's.
Currency ZadnjaCijenaBP(const QString& jed, const QString& art, const QDate& datum);
Currency ZadnjaCijenaSP(const QString& jed, const QString& art, const QDate& datum);
// The discount percent that an article group grants to a partner discount class 1 to 20.
float RabatGrupe(const QString& grupa, int razred);

}  // namespace sy_utrg
