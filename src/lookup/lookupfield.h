#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

class QWidget;
class Recordset;

// One entry of a lookup's field map: a control of the calling form and the list field whose
// value it takes on a choice; index names a member of a control array (its "Index"
// property), -1 for none.
struct LookupField {
  QString control;
  QString field;
  int index = -1;
};
using LookupFields = QVector<LookupField>;

namespace lookupfield {

// Sets a control's value the way its kind takes one: number, date, time and text boxes their
// value (Null included), other line edits, combo boxes, labels and text areas their text,
// check boxes their state. False when the control takes no such value (a Null for a text).
bool SetControlValue(QWidget* control, const QVariant& value);

// Fills the calling form's controls from the current row of the list by the field map: each
// control whose name equals an entry's control name (letter case ignored) takes the entry's
// field; when the first entry names an index, members of control arrays match on it too.
// A later entry for the same control wins; a field the list lacks, or no current row, fills
// nothing for that entry. exactNames (the transaction picker): names compare with their
// letter case and indexes are not read, so every member of a control array takes the value.
void FillControls(QWidget* form, const LookupFields& fields, Recordset& list,
                  bool exactNames = false);

}  // namespace lookupfield
