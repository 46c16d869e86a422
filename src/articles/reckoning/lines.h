#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include "articles/reckoning/article.h"
#include "core/currency.h"

// The line editors of the article form: a normative line, a price row of a business unit,
// the lists of additional EAN codes and catalogue numbers. Each writes only into the
// form's working sets; the article's save stores them.
namespace article_lines {

// A normative line: right, the component (known, active, of type R, M, G, A or U) and a
// quantity other than 0. On success the line gets the component's name, unit and type.
bool CheckNormLine(DbConnection& conn, article::NormLine& line, article::Refusal* refusal);

// The price with tax from the price without tax: Round(cbp + cbp x stp / 100 + cpn, 2).
Currency PriceWithTax(Currency cbp, float stp, Currency cpn);
// The price without tax from the price with tax, by the tax share of the rate.
Currency PriceWithoutTax(Currency csp, float stp, Currency cpn);
// Margin over the purchase price and the supplier's discount, in percent (0 over 0).
double Margin(Currency nc, Currency cbp);
double SupplierDiscount(Currency bfc, Currency nfc);
// The deposit-return fee of a business year.
Currency DepositFee(int year);

// The prices of a composite article in one business unit from its normative: each line's
// quantity times the component's prices in that unit (a component without a price row adds
// nothing); the price with tax follows from the composite's own rate.
struct CompositePrices {
  Currency bfc, nfc, nc, cbp, cpn, csp;
};
bool CompositePrice(DbConnection& conn, const QString& code, const QString& unit, float stp,
                    CompositePrices* out);

// A price row as the dialog returns it (DCIJ fields by name). adding: the unit must not have
// a row in the list yet. A negative price is refused.
bool CheckPriceRow(const article::Record& row, const QList<article::Record>& list, bool adding,
                   article::Refusal* refusal);

// The additional EAN codes or catalogue numbers confirmed: empty rows go, EAN codes must
// carry a correct check digit (the first wrong one stops and is told), texts longer than
// their column are cut. False at a wrong EAN code.
bool ConfirmCodes(QStringList& codes, bool ean);
// The list typed as text, one code per line.
QStringList CodesFromText(const QString& text);
QString CodesToText(const QStringList& codes);

}  // namespace article_lines
