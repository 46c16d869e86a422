#pragma once
#include <QDate>
#include <QString>

#include "core/currency.h"

#include "ledger/vat/vatrecord.h"

// The amounts of a VAT-book record by the rows of the VAT return: what leaving a changed
// amount field recomputes. Plain functions over the control values (vatrecord.h), so the form
// runs them explicitly on the user's leave of a field and tests drive them directly.
//
// `pamti` holds the remembered value of every amount field: a field equal to it was left
// unchanged and recomputes nothing. Every computed amount is the double as computed rounded
// to the cent half to even.
namespace pdvk {

// What the handlers read from outside the amounts.
struct Okolnosti {
  int orac = 1;           // the company's VAT system: 0 outside it
  bool slobodno = false;  // free correction: amounts typed by hand, nothing recomputed
};

// The remembered values of a book's amount fields, taken from the controls.
void Zapamti(const Kontrole& k, int knjiga, Kontrole& pamti);

// Received invoices. The kind of input VAT (cbox_pdvk_1pdvobr) of a self-assessed row has no
// VAT inside the total.
bool UraSamooporezivanje(const Kontrole& k);
// The six base fields: the 25 % base takes the rest of the total; taxes and their split.
void PreracunajPretporez(Kontrole& k, Kontrole& pamti);
// Leaving a received-invoice amount field; true when anything was recomputed.
bool UraNapusteno(const QString& polje, Kontrole& k, Kontrole& pamti, const Okolnosti& o);
// A kind of input VAT chosen: the amounts distributed again from an unchanged total.
void UraVrsta(Kontrole& k, Kontrole& pamti, const Okolnosti& o);
// "Obračunaj...": half of each rate's input VAT deductible, half the bases as the additional
// row's base.
void UraObracunaj(Kontrole& k);

// Issued invoices: the gross total split over the rates (the factors as written).
void IraIznosiIzUkupnog(Kontrole& k, Kontrole& pamti);
// Leaving an issued-invoice amount field; true when anything was recomputed.
bool IraNapusteno(const QString& polje, Kontrole& k, Kontrole& pamti, const Okolnosti& o);
// A kind of issued invoice chosen: the non-taxable rows take the whole total.
void IraVrsta(Kontrole& k, Kontrole& pamti);
// Kinds 1 to 10 are the non-taxable rows I.1 to I.10.
bool IraNeoporeziva(int vrsta);

// The ten non-taxable parts add up to the non-taxable total, to the cent; and what is said
// when they do not.
bool NeoporeziviDijeloviUredu(const Kontrole& k);
QString PorukaNeoporezivihDijelova();

// Payments (slots 901 to 913): the paid total as the amounts stand.
Currency NaplateZbroji(const Kontrole& k);
// A slot's button: an empty slot takes the open balance of the invoice, paid today through an
// account, fully recognised as a cost; false when the slot is not empty or nothing is open.
bool NaplataOstatak(int slot, Currency racun, const QDate& danas, Kontrole& k);
// A slot's amount left at 0: its date, kind and link are emptied.
void NaplataNapustena(int slot, Kontrole& k);
// The controls of a slot: "tdbd_pdvk_901d", ...; kind 'd' 'i' 'n' 'v', or 'u' the cost share.
QString Slot(int slot, char vrsta);

// Cost rows 801 to 810 of the KPI book: a received invoice is assigned as expenditure, any
// other record as receipt.
struct Racun {
  Currency iznos;   // the invoice amount
  Currency pdv;     // its VAT
  Currency bezPdv;  // the amount without VAT
};
Racun RacunZaKontiranje(const Kontrole& k, int knjiga);
// The total of the receipt (izdaci false) or expenditure column.
Currency KontiranjeZbroj(const Kontrole& k, bool izdaci);
// The balance of a column against the invoice amount, to the cent.
Currency KontiranjeSaldo(Currency racun, Currency zbroj);
// A row's button: an empty row of the book's column takes what the amount without VAT leaves;
// false when the row has an amount or nothing is left.
bool KontiranjeOstatak(int red, int knjiga, Currency bezPdv, Kontrole& k);

}  // namespace pdvk
