#pragma once
#include <QString>
#include <array>
#include <vector>
#include "core/currency.h"

class Recordset;

// Tax summaries of a document: rows in the order their keys first occurred, built by the
// add operations and owned by the caller. A rate is a percent (25 means 25 %).
namespace sy_utrg {

// Tax-code summary. A row is keyed by tax code and rate together, so that a code that
// changed its rate between lines keeps the two rates apart. kategorija is filled only by
// ERacunPorezKategorija.
struct PorezRekapRed {
  QString por;
  float stp = 0;
  Currency osnovica;
  Currency porez;
  QString kategorija;
};
using PorezRekap = std::vector<PorezRekapRed>;

struct PorezRekapStopaRed {
  float stp = 0;
  Currency osnovica;
  Currency porez;
};
using PorezRekapStopa = std::vector<PorezRekapStopaRed>;

// Extended tax-code summary: ten amounts per tax code and rate.
struct PorezRekapProsireniRed {
  QString por;
  float stp = 0;
  std::array<Currency, 10> iznosi{};
};
using PorezRekapProsireni = std::vector<PorezRekapProsireniRed>;

struct IznosRekapRed {
  QString kljuc;
  Currency iznos;
};
using IznosRekap = std::vector<IznosRekapRed>;

struct BrojIznosRekapRed {
  QString kljuc;
  int broj = 0;
  Currency iznos;
};
using BrojIznosRekap = std::vector<BrojIznosRekapRed>;

struct DvaIznosaRekapRed {
  QString kljuc;
  Currency iznos1;
  Currency iznos2;
};
using DvaIznosaRekap = std::vector<DvaIznosaRekapRed>;

// Keys and tax codes compare without regard to letter case and trailing blanks, as the
// database compares the codes they come from.

// Nothing is added for an empty tax code with base and tax both 0.
void PorezRekap_Dodaj(PorezRekap& rekap, const QString& por, float stp, Currency osnovica,
                      Currency porez);
// Nothing is added when rate, base and tax are all 0.
void PorezRekapStopa_Dodaj(PorezRekapStopa& rekap, float stp, Currency osnovica, Currency porez);
// Nothing is added for an empty tax code whose seventh and eighth amounts are both 0.
void PorezRekapProsireni_Dodaj(PorezRekapProsireni& rekap, const QString& por, float stp,
                               const std::array<Currency, 10>& iznosi);
void IznosRekap_Dodaj(IznosRekap& rekap, const QString& kljuc, Currency iznos);
void BrojIznosRekap_Dodaj(BrojIznosRekap& rekap, const QString& kljuc, Currency iznos);
void DvaIznosaRekap_Dodaj(DvaIznosaRekap& rekap, const QString& kljuc, Currency iznos1,
                          Currency iznos2);

// Recomputes the tax of every row on the row's totals. Mode "V": prices without tax, the tax
// is base x rate / 100 to the cent. Any other mode: prices with tax, the tax is taken out of
// the gross total by the factor rate x 100 / (rate + 100), rounded to 4 decimals and held in
// single precision; the base is the rest. Halves go to the even cent.
void PorezRekap_Reobracun(PorezRekap& rekap, const QString& mode);
// The same on a rate summary, the gross total not rounded first.
void PorezRekapStopa_Reobracun(PorezRekapStopa& rekap, const QString& mode);
// The same on a recordset of one row per rate (TMP_STP, TMP_OSN, TMP_IZN), each row saved
// before the next is read. False when a row could not be read or saved; the others are still
// recomputed.
bool PorezRekapRs_Reobracun(Recordset& rs, const QString& mode);
// True when a row's tax differs between the two summaries (built from the same lines, so row
// i of one is row i of the other); a second summary with fewer rows differs too.
bool PorezRekap_Razlikuje(const PorezRekap& a, const PorezRekap& b);

// The component rates of a tax code (DPOR_SP1 value-added tax, DPOR_SP2 consumption tax),
// both 0 when the code is not found or cannot be read.
struct PorezStope {
  float sp1 = 0;
  float sp2 = 0;
};
PorezStope Porez_Stope(const QString& por);
// "25,00+3,00"; empty when the code is not found.
QString Porez_StopeTekst(const QString& por);
// A tax amount split by the component rates; the parts always add up to the amount.
struct PorezRaspodjela {
  float sp1 = 0;
  float sp2 = 0;
  Currency dio1;
  Currency dio2;
};
PorezRaspodjela Porez_Raspodjela(const QString& por, Currency porez);

// Replaces the summary by one row per e-invoice tax category of its codes
// (DPOR_ERACUNHRTKN1), sorted by category; codes without a category share a row with an
// empty category. A row keeps the code and rate of the first row of its category.
void ERacunPorezKategorija(PorezRekap& rekap);

}  // namespace sy_utrg
