#pragma once
#include "codes/codeusage.h"
#include "masterdata/reckoning/codelist.h"

class Recordset;
class SyLibClsDataBase;

// The reckoning of the units of measure (table DJMJ): the checks of a unit and the units of
// work of the list and its dialog. Plain code over a record and the list's recordset, so
// tests drive it without a window.
namespace jmj {

// A unit as the dialog holds it: DJMJ fields by name.
using Record = codelist::Record;

// The right of the list and its dialog (read, write, delete).
inline constexpr const char* Right = codelist::Right;

enum class Outcome { Saved, NoCode, NoName, Duplicate, TooLong, Failed };

using Refusal = codelist::Refusal;
// The refusal of an outcome other than Saved, TooLong and Failed.
Refusal RefusalOf(Outcome outcome);

// Code and name filled: Saved when nothing refuses the record.
Outcome Check(const Record& unit);

// The save of the dialog, one unit of work (codelist::Write): a code the table has already
// is a Duplicate; a text longer than its column is TooLong, with its refusal in tooLong.
// Either all of it is stored or nothing; on Failed, error says why.
Outcome Save(Recordset& list, Record unit, bool adding, QString* error, Refusal* tooLong = nullptr);

// Deletes the current row of the list in one unit of work, unless a document or an article
// uses its code; the row after it becomes current (the last one at the end). On InUse and
// Failed, message says where it is used or why it failed.
code_usage::Removal Remove(Recordset& list, QString* message);

// Writes the fixed units again through the table's filler (the rows of their codes are
// replaced, units of other codes stay) and reads the list again.
bool Refill(SyLibClsDataBase& db, Recordset& list);

}  // namespace jmj
