#include "weighbridge/forms/documenteditor.h"

#include <QTabWidget>

#include "company/recordset.h"
#include "core/appcontext.h"

namespace document_editor {

bool AskToSave() {
  return app().msg.MsgBox(
             QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?"),
             SyLibClsMsg::YesNo | SyLibClsMsg::Information, app().appTitle) == SyLibClsMsg::Yes;
}

bool DeleteRow(Recordset& rows, const QString& module) {
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return false;
  if (!rows.Delete())
    app().err.Log(rows.LastErrorNumber(), rows.LastError(), module, QStringLiteral("Stavka_Del"),
                  module);
  return true;
}

void FocusRefused(QTabWidget* pages, QWidget* field) {
  if (!field) return;
  if (pages->currentIndex() != 0) pages->setCurrentIndex(0);
  if (field->isEnabled()) field->setFocus();
}

}  // namespace document_editor
