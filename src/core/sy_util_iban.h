#pragma once
#include <QString>
#include <QStringList>

// Check digits of Croatian payment data: the IBAN (ISO 13616, mod 97), the OIB and old
// account numbers (ISO 7064 MOD 11,10), payment references with their model and control
// digits, and EAN codes. Bad input (letters, blanks, wrong length) never throws: it gives
// a result that does not pass the check.
namespace sy_util {

// "HR", the two check digits and the 17-digit account (bank code and account number).
// Empty when the account is empty or holds anything but digits.
QString IbanIzRacuna(const QString& account);
// The two IBAN check digits of an account, computed exactly; empty for an empty account or
// one with anything but digits.
QString IbanKontrolniBroj(const QString& account);
// The remainder of the mod-97 check of a Croatian IBAN as text: "1" when it is valid.
// Blanks are removed first; the country letters always count as HR. Empty when what is
// left is not "HR"-style 21 characters of check digits and account digits.
QString IbanNumericki(const QString& iban);

// The MOD 11,10 check digit ("0" to "9") that the characters before the last one ask for;
// the caller compares it with the last character (OIB, bank code, account number).
// Empty when a character before the last one is not a digit.
QString KontrolnaZnamenka(const QString& digits);
// The MOD 11,10 check digit of the whole text; characters that are not digits add nothing.
QString KontrolnaZnamenkaMod1110(const QString& digits);
// The MOD 11 control digit of a payment-reference part (weights 2, 3, 4 ... from the right);
// empty when the text holds anything but digits.
QString KontrolnaZnamenkaMod11(const QString& digits);

// The payment reference "model reference": the digits of each source make a part (leading
// zeros dropped, 0 gives no part), the parts are joined by "-" and the model adds its
// control digits ("00", "01", "02", "05", "67"; any other model is written as "99").
QString PozivNaBrojModel(const QString& model, const QString& source1, const QString& source2,
                         const QString& source3);

// The payment-reference settings of one document form (a row of DOBR).
struct DobrPnb {
  QString DOBR_PNB;  // the model
  int DOBR_PNB1 = 0;
  int DOBR_PNB2 = 0;
  int DOBR_PNB3 = 0;
};
// What the parts of a document's payment reference are taken from.
struct PozivNaBrojIzvori {
  QString jedinica;    // 1: business unit
  QString broj;        // 2: document number
  QString partner;     // 3: partner code
  QString partnerOib;  // 4: PART_OIB of the partner; empty when the partner is not found
  QString godina;      // 5: business year
};
// The value of one source code (1 to 5 as above, trimmed; any other code gives empty).
QString PozivNaBrojDio(int source, const PozivNaBrojIzvori& values);
// Model, P1, P2 and P3 of a document from its form's DOBR row (nullptr when there is no
// row or it could not be read): four empty texts without a row or without a model.
QStringList PozivNaBrojIsprave(const DobrPnb* row, const PozivNaBrojIzvori& values);

// True when the article's EAN (its first 13 characters, trimmed) is acceptable: fewer than
// 8 characters are no EAN and pass; otherwise the last digit must be the check digit. A
// wrong code is reported to the user with the correct number and gives false.
bool EanProvjera(const QString& ean);

}  // namespace sy_util
