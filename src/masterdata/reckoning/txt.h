#pragma once
#include "masterdata/reckoning/codelist.h"

class Recordset;

// The reckoning of the texts that documents take over (table DTXT). The text itself is plain:
// documents copy it into their plain notes.
namespace txt {

using Record = codelist::Record;

// Code and name filled and every text within its column, then codelist::Write; a code the
// table has already is refused.
codelist::Result Save(Recordset& list, Record text, bool adding);

}  // namespace txt
