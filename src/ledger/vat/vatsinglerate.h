#pragma once
#include <QString>

#include "core/currency.h"

#include "ledger/vat/vatrecord.h"

// The amounts of a VAT-book record of a single VAT rate r (Bosnia and Herzegovina): one base,
// one tax, the deductible and non-deductible input VAT. Plain functions over the control
// values, run on the user's leave of a changed field as for the return rows (vatamounts.h).
namespace pdvk::jednastopa {

// The share of VAT in a gross amount, in percent, to 4 decimals: 20 for 25 %.
double Udio(double stopa);
// The remembered values of the book's six amount fields.
void Zapamti(const Kontrole& k, int knjiga, Kontrole& pamti);
// Leaving an amount field of a received invoice; true when anything was recomputed.
bool UraNapusteno(const QString& polje, Kontrole& k, Kontrole& pamti, double stopa);
// Leaving an amount field of an issued invoice; true when anything was recomputed.
bool IraNapusteno(const QString& polje, Kontrole& k, Kontrole& pamti, double stopa);
// The deductibility chosen: 0 deductible, 1 or 2 not.
void Odbitak(int z, Kontrole& k);

}  // namespace pdvk::jednastopa
