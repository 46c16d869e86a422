#pragma once
#include <QString>
#include <memory>

#include "stock/forms/stockforms.h"

class QGridLayout;
class QWidget;
class Recordset;
class TdbNumber;
class TdbText;

// What the procurement forms share: the line's identity shown by its dialogs, number and text
// boxes named as the design names them, and the pickers of the header and the line.
namespace procforms {

// The identity of the line a dialog works on.
struct Pozicija {
  int poz = 0;
  QString art, nart, jart, tart;
  double kol = 0;
};

TdbNumber* Number(QWidget* parent, const char* name, const char* format);
TdbText* Text(QWidget* parent, const char* name, int length = 0);
// The locked identity boxes of a dialog (tdbn_poz_poz, tdbt_poz_art, ..., tdbn_poz_kol) in two
// rows of the grid from row r on; r is moved past them.
void IdentityRows(QWidget* dlg, QGridLayout* g, int& r, const Pozicija& p);

// The lookups of the header and the line: "PJED", "RISP" (procurement kinds only), "PART",
// "DAOT" (the addresses of the supplier given as code), "DVAL" on the header; "DART",
// "DARTDCIJ" (the price list of the unit given as code), "DPOR" on the line.
stockforms::Picker Lookup(const char* id, const QString& code = {});

}  // namespace procforms
