#include "dbtools/registerforms.h"
#include "dbtools/backup/sy_dbbck.h"
#include "dbtools/compact/sy_dbcom.h"
#include "dbtools/structure/sy_dbstr.h"
#include "dbtools/version/sy_chkver.h"
#include "ui/formregistry.h"

namespace dbtools {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("sy_dbstr"), [](const QVariantList& a) {
    sy_dbstr::Form_Init(a.value(0).toInt());
    return QVariant(true);
  });
  const auto run = [](void (*formInit)()) {
    return [formInit](const QVariantList&) {
      formInit();
      return QVariant(true);
    };
  };
  forms.Add(QStringLiteral("sy_chkver"), run(&sy_chkver::Form_Init));
  forms.Add(QStringLiteral("sy_dbbck"), run(&sy_dbbck::Form_Init));
  forms.Add(QStringLiteral("sy_dbcom"), run(&sy_dbcom::Form_Init));
}

}  // namespace dbtools
