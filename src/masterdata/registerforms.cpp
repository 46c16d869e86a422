#include "masterdata/registerforms.h"
#include "masterdata/forms/mp_e_jmj0.h"
#include "masterdata/forms/mp_e_jmj1.h"
#include "ui/formregistry.h"

namespace masterdata {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("mp_e_jmj0"), [](const QVariantList&) {
    mp_e_jmj0::Form_Init();
    return QVariant(true);
  });
  forms.AddListDialog(QStringLiteral("mp_e_jmj1.Stavka_BrSif_Add"),
                      [](Recordset&, const QString&) { mp_e_jmj1::Stavka_BrSif_Add(); });
  forms.AddListDialog(QStringLiteral("mp_e_jmj1.Stavka_BrSif_Edit"),
                      [](Recordset& list, const QString&) { mp_e_jmj1::Stavka_BrSif_Edit(list); });
}

}  // namespace masterdata
