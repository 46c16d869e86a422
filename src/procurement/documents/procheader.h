#pragma once
#include <QStringList>

// What the header's field rules read: the supplier and its first address, the currency's
// rate and the document settings of the procurement form ('KAL').
namespace procheader {

struct Dobavljac {
  bool found = false;
  QString naz;       // PART_SN with DCFG_TRG_PAR_SN 1, else PART_NAZ
  int bdan = 0;      // payment days
  bool akt = false;  // inactive
  int vrn = 0;       // PART_VRN
  int pdvObr = 0;    // VAT-return row by the supplier's country: 0 home, 2 EU, 5 elsewhere
  QString pri;       // the first delivery address
  QString kik;       // the supplier's first commission record
};
Dobavljac Dobavljac_Ucitaj(const QString& par);
// The first 40 characters of the address's name; empty when there is none.
QString NazivPosiljatelja(const QString& par, const QString& pri);
// DVAL_STEC of the currency, 1 when it has no row.
double Tecaj(const QString& val);

// The commercial agent.
struct Komercijalist {
  bool found = false;
  QString naz;
  bool akt = false;  // inactive
};
Komercijalist Komercijalist_Ucitaj(const QString& kom);

// The company's names of the four further dependent costs (DCFG_TRG_NDZT_1 to 4).
QStringList NaziviTroskova();

// The document settings of the procurement form (DOBR 'KAL'); all 0 without a row.
struct Postavke {
  bool chpzu = false, chkzt = false, chkir = false, chpoa = false, chanv = false;
};
Postavke Postavke_Ucitaj();

// The header columns of the VAT summary's amounts (vatsummary::Amount order) and of the
// dependent costs (depcosts::Cost order; what: 0 text, 1 amount, 2 rate).
const char* PdvStupac(int amount);
const char* TrosakStupac(int cost, int what);

}  // namespace procheader
