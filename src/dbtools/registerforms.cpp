#include "dbtools/registerforms.h"
#include <QWidget>
#include "company/recordset.h"
#include "dbtools/backup/sy_dbbck.h"
#include "dbtools/compact/sy_dbcom.h"
#include "dbtools/forms/sy_dbexport.h"
#include "dbtools/forms/sy_dbimport.h"
#include "dbtools/forms/sy_dbimport_atr31.h"
#include "dbtools/forms/sy_dbimport_image.h"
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
  forms.Add(QStringLiteral("sy_dbexport.Form_Init"), [](const QVariantList& a) {
    auto* rs = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
    if (!rs) return QVariant(false);
    sy_dbexport::Form_Init(a.value(0).toString(), *rs);
    return QVariant(true);
  });
  forms.Add(QStringLiteral("sy_dbimport.Form_Init"), [](const QVariantList& a) {
    sy_dbimport::Form_Init(
        a.value(0).toString(), qobject_cast<Recordset*>(a.value(1).value<QObject*>()),
        a.value(2).toString(), qobject_cast<QWidget*>(a.value(3).value<QObject*>()),
        a.value(4).toBool());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("sy_dbimport_atr31.Form_Init"), [](const QVariantList&) {
    sy_dbimport_atr31::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("sy_dbimport_image.Form_Init"), [](const QVariantList& a) {
    sy_dbimport_image::Form_Init(a.value(0).toInt());
    return QVariant(true);
  });
}

}  // namespace dbtools
