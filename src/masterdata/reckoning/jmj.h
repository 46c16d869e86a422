#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

class Recordset;
class SyLibClsDataBase;

// The reckoning of the units of measure (table DJMJ): the checks of a unit and the units of
// work of the list and its dialog. Plain code over a record and the list's recordset, so
// tests drive it without a window.
namespace jmj {

// A unit as the dialog holds it: DJMJ fields by name.
using Record = QHash<QString, QVariant>;

// The right of the list and its dialog (read, write, delete).
inline constexpr const char* Right = "200100";

enum class Outcome { Saved, NoCode, NoName, Duplicate, Failed };

// What the user is told when a save is refused, and the field that gets the focus.
struct Refusal {
  QString text;
  int style = 0;  // message-box style
  QString field;  // empty for none
  bool clearField = false;
};
// The refusal of an outcome other than Saved and Failed.
Refusal RefusalOf(Outcome outcome);

// Code and name filled: Saved when nothing refuses the record.
Outcome Check(const Record& unit);

// The save of the dialog, one unit of work: in one transaction the code is looked up once
// more (adding: a code the table has already is a Duplicate), the row is added with every
// field at its type's default or the current row of the list changed, the fields of the
// record are written with the code trimmed, and the row is stamped with the user and the
// time. Either all of it is stored or nothing; on Failed, error says why.
Outcome Save(Recordset& list, Record unit, bool adding, QString* error);

// Deletes the current row of the list in one unit of work; the row after it becomes
// current (the last one at the end).
bool Remove(Recordset& list, QString* error);

// Writes the fixed units again through the table's filler (the rows of their codes are
// replaced, units of other codes stay) and reads the list again.
bool Refill(SyLibClsDataBase& db, Recordset& list);

}  // namespace jmj
