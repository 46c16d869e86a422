#pragma once
#include <optional>

#include "masterdata/reckoning/codelist.h"

class Recordset;
class SyLibClsDataBase;

// The reckoning of the unloading places (table VAGADIST): the check of a place and the save
// of its dialog.
namespace vaga_dist {

using Record = codelist::Record;

inline constexpr const char* Right = codelist::Right;

QString ListSql();
bool Tables(SyLibClsDataBase& db);

// The code filled, every text within its column.
std::optional<codelist::Refusal> Check(const Record& place);

// The save of the dialog, one unit of work (codelist::Write); a code the table has already is
// refused ("Šifra postoji u evidenciji!") with the focus on the code. A failure stores
// nothing and says why.
codelist::Result Save(Recordset& list, Record place, bool adding);

}  // namespace vaga_dist
