#include "masterdata/settings/documentformdialog.h"

DocumentFormDialog::DocumentFormDialog(QWidget* parent, const QString& module, const QString& code,
                                       const QString& caption)
    : CodeEditForm(parent, module, QStringLiteral("DOBR")),
      code_(code.trimmed()),
      caption_(caption + code_) {}

bool DocumentFormDialog::Stavka_Edit(Recordset& prsDOBR) {
  return run(prsDOBR, prsDOBR.RecordCount() == 0, caption_);
}

bool DocumentFormDialog::mayWrite() {
  return sy_util::CheckPravoUpis(QString(), QString());
}
