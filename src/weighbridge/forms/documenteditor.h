#pragma once
#include <QString>

#include <functional>

class QBoxLayout;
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

}  // namespace document_editor
