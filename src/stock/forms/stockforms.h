#pragma once
#include <QString>
#include <functional>
#include <memory>
#include "company/sy_util_rs.h"

class QWidget;
class Recordset;

// The code-list pickers of the stock document forms: which list, on which recordset, and
// which of its fields goes into the field the picker was opened on.
namespace stockforms {

struct Picker {
  QString id;
  std::unique_ptr<Recordset> list;  // nullptr: no picker for that field
  QString field;
};

// The header's pickers: "PJED" (the user's units when the user has any), "RISP", "PART"
// (customer profile 41: suppliers for directions 1 and 3, else customers), "DKPR", "DRNL".
Picker HeaderPicker(const char* id, int smjer);
// The line's pickers: "DART", "DARTDCIJ" (with the unit's price list), "DPOR", "DUGO" (the
// contracts of the partner).
Picker LinePicker(const char* id, const QString& jed, const QString& par);
// The lookup browser placed under the control; a chosen row's code goes into the control.
void Pick(const Picker& p, QWidget* form, QWidget* control);

// The company settings the article and partner lists follow.
sy_util::RsListSettings ListSettings();

// Makes the tables a form needs under the wait cursor; when that fails, says "Otvaranje baze
// podataka nije uspjelo!" and answers false.
bool TablesReady(const std::function<bool()>& makeTables);

}  // namespace stockforms
