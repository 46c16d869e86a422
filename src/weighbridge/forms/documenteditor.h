#pragma once
#include <QString>

class QTabWidget;
class QWidget;
class Recordset;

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

}  // namespace document_editor
