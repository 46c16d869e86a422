#include "procurement/registerforms.h"

#include "procurement/forms/na_e_ur0.h"
#include "ui/formregistry.h"

namespace procurement {

void RegisterForms(FormRegistry& forms) {
  // The list of procurement documents; no arguments.
  forms.Add(QStringLiteral("na_e_ur0"), [](const QVariantList&) {
    na_e_ur0::Form_Init();
    return QVariant(true);
  });
}

}  // namespace procurement
