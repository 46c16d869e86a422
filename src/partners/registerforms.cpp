#include "partners/registerforms.h"

#include <QApplication>

#include "masterdata/forms/codeeditform.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "ui/formregistry.h"

namespace partners {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("mp_e_part0"), [](const QVariantList&) {
    mp_e_part0::Form_Init();
    return QVariant(true);
  });
  // The lookup browser's add, clone and edit on its partner list.
  const auto dialog = [&forms](const char* name, bool (mp_e_part1::*entry)(Recordset&)) {
    forms.AddListDialog(QLatin1String(name), [entry](Recordset& list, const QString&) {
      if (!codelist_forms::TablesReady(mp_e_part1::Tables)) return;
      mp_e_part1 dlg(QApplication::activeWindow());
      (dlg.*entry)(list);
    });
  };
  dialog("mp_e_part1.Stavka_Add", &mp_e_part1::Stavka_Add);
  dialog("mp_e_part1.Stavka_Clone", &mp_e_part1::Stavka_Clone);
  dialog("mp_e_part1.Stavka_Edit", &mp_e_part1::Stavka_Edit);
}

}  // namespace partners
