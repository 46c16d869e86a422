#include "sales/auxdocs/registerforms.h"

#include "company/recordset.h"
#include "sales/auxdocs/forms/pr_e_pis1.h"
#include "ui/formregistry.h"

namespace sales_auxdocs {

void RegisterForms(FormRegistry& forms) {
  // Arguments: the kind 1-9, the register's header set (a Recordset as QObject*), and for a
  // new document the register's unit and kind filter texts.
  const auto entry = [&](const char* name, int mode) {
    forms.Add(QLatin1String(name), [mode](const QVariantList& a) {
      auto* list = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
      if (!list) return QVariant(false);
      return QVariant(pr_e_pis1::Open(mode, a.value(0).toInt(), *list, a.value(2).toString(),
                                      a.value(3).toString()));
    });
  };
  entry("pr_e_pis1.Isprava_Add", 2);
  entry("pr_e_pis1.Isprava_Edit", 1);
  entry("pr_e_pis1.Isprava_View", 0);
}

}  // namespace sales_auxdocs
