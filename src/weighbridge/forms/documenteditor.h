#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

#include "lookup/lookupfield.h"
#include "masterdata/reckoning/codelist.h"

class QBoxLayout;
class QLineEdit;
class TdbNumber;
class QPushButton;
class QTabWidget;
class QToolBar;
class QWidget;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// What the settlement editors (purchase and drying) share.
namespace document_editor {

// Cancel with rows changed: "ISPRAVA JE MIJENJANA! ... Želite li spremiti promjene?"; true
// when the user wants them saved.
bool AskToSave();
// The current row deleted after the user's Yes (a failure logged under the module); true
// when the user said Yes.
bool DeleteRow(Recordset& rows, const QString& module);
// A field the save refused gets the focus, on the first page.
void FocusRefused(QTabWidget* pages, QWidget* field);

// The editor's toolbar "Toolbar1": "tbok" ("&Pohrani") runs save, "tbcancel" ("&Odustani")
// cancel.
QToolBar* SaveToolbar(QWidget* form, const std::function<void()>& save,
                      const std::function<void()>& cancel);

// The row commands of the rows page: "&Učitaj", "&Dodaj [F9]", "&Ispravi [F4]" and
// "&Obriši [F8]" (cmdb_poz_read/add/edit/del) into the box, and the rows' pop-up menu (read,
// add, edit, del, clipboard) on the grid's right button; a double click edits. Each runs
// command with its key.
struct RowCommands {
  QPushButton *read, *add, *edit, *del;
  syLibClsPopUpMenu* menu;
};
RowCommands AddRowCommands(QWidget* form, QWidget* page, QBoxLayout* box, SyGrid* grid,
                           const std::function<void(const QString&)>& command);

// A number box of that name and display format.
TdbNumber* Number(QWidget* parent, const QByteArray& name, const char* format);

// Enter alone in the empty box: the key is taken (KeyCode 0) and true, so that the caller opens
// the box's lookup.
bool EnterOnEmpty(QLineEdit* box, int& KeyCode, int Shift);

// The lookup of the unit's weighing notes (of the goods, when given) placed just below the
// note number box; the fields chosen go into the form's controls. False, after logging under
// the module, when the notes cannot be read.
bool NoteLookUp(QWidget* form, QWidget* numberBox, Recordset& notes, const QString& unit,
                const QString& goods, const LookupFields& fields, const QString& module);

// A row form's values written into the editor's rows, a new row when adding: each through
// value (when given), then more (when given), then the row updated. A failure is logged under
// the module and the row's change undone.
codelist::Result WriteRow(Recordset& rows, bool adding, const codelist::Record& row,
                          const QString& module,
                          const std::function<QVariant(const QString&, const QVariant&)>& value,
                          const std::function<bool()>& more);

}  // namespace document_editor
