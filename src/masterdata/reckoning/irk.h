#pragma once
#include "masterdata/reckoning/codelist.h"

class Recordset;

// The reckoning of the document kinds (table RISP): the checks of a kind and the save of its
// dialog.
namespace irk {

using Record = codelist::Record;

// The refusal of the first thing wrong with a kind, none when nothing is: code and name
// filled, every text within its column, a kind number and a direction chosen, the e-invoice
// type and process of every invoice kind (121), the charging device when it is set apart,
// and every code the kind names (units, kinds, commission, cash register, text, currency,
// payment kind, accounts) found where it belongs: required where its switch is on, checked
// where typed. Those checks tell the user themselves.
std::optional<codelist::Refusal> Check(const Record& kind);

// The save of the dialog: the checks, then codelist::Write with RISP_PDVK_Y 0.
codelist::Result Save(Recordset& list, Record kind, bool adding);

}  // namespace irk
