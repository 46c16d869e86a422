#pragma once
#include "masterdata/reckoning/codelist.h"

class Recordset;

// The reckoning of the tax groups (table DPOR): the checks of a group and the save of its
// dialog. The rates come as typed (text); they are stored as the single-precision numbers
// the documents read.
namespace por {

using Record = codelist::Record;

// The refusal of the first thing wrong with a group, none when nothing is: the code and the
// name filled, every text within its column, the two rates numbers from 0 to 100, the VAT
// rate 0 with an exemption chosen, the period not ending before it starts, and the ledger
// accounts typed found in the chart of accounts (that check tells the user itself).
std::optional<codelist::Refusal> Check(const Record& group);

// The save of the dialog: the checks, then codelist::Write; a code the table has already is
// refused ("Šifra postoji u evidenciji!").
codelist::Result Save(Recordset& list, Record group, bool adding);

}  // namespace por
