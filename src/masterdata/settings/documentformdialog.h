#pragma once
#include <QApplication>

#include "codes/sy_util_rights.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "masterdata/settings/dobr.h"

// What the settings dialog and the print-form dialog of a document form share: they edit the
// DOBR row of one form code (made when the code is first saved), open after the read right
// and save with the write right, both the user's own flags.
class DocumentFormDialog : public CodeEditForm {
  Q_OBJECT
 public:
  // The dialog on the settings row of the code (a recordset of that row, empty when none is
  // stored yet); true when it was saved.
  bool Stavka_Edit(Recordset& prsDOBR);

 protected:
  DocumentFormDialog(QWidget* parent, const QString& module, const QString& code,
                     const QString& caption);

  // The Form_Init of a dialog: the read right, the tables, then the dialog on the row of the
  // code, modal. Failures are logged under the module and "Form_Init" and shown.
  template <class Dialog>
  static void Open(const QString& module, const QString& code) {
    if (!sy_util::CheckPravoPristup(QString())) return;
    if (code.trimmed().isEmpty()) {
      app().err.Log(0, QStringLiteral("Šifra obrasca nije zadana."), module,
                    QStringLiteral("Form_Init"), module);
      return;
    }
    Recordset row;
    if (!codelist_forms::OpenList(row, dobr::RowSql(), module, QStringLiteral("Form_Init"),
                                  dobr::Tables, {code.trimmed()}))
      return;
    Dialog dlg(QApplication::activeWindow(), code);
    dlg.Stavka_Edit(row);
  }

  bool mayWrite() override;

  const QString code_;

 private:
  const QString caption_;
};
