#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include "core/currency.h"

// The data of the national payment barcode (HUB-3, drawn as PDF417): fourteen elements,
// each ended by a line feed. Texts are cut to their element's length, "&" removed and
// carried as UTF-8 bytes, which is what the banks' readers expect.
namespace paymentbarcode {

struct Party {
  QString name;
  QString street;
  QString postCode;
  QString place;
  QString iban;  // the payee's only
};

struct Payment {
  QString currency;  // "EUR", or "HRK" for a year before the euro
  Currency amount;   // what is to be paid
  Party payer;
  Party payee;
  QString model = QStringLiteral("HR00");
  QString reference;
  QString purpose;
  QString description;
};

// Empty when the amount is 0 or less: a barcode would ask the payee to pay.
QByteArray Payload(const Payment& payment);

// The currency of a business year's payments.
QString CurrencyOfYear(int year);

// A purchase block's description: "Otkupni blok #<number> od <dd.mm.yyyy>".
QString PurchaseBlockDescription(qint32 number, const QDate& date);

}  // namespace paymentbarcode
