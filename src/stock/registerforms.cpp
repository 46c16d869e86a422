#include "stock/registerforms.h"
#include "stock/forms/rk_e_is0.h"
#include "ui/formregistry.h"

namespace stock {

void RegisterForms(FormRegistry& forms) {
  // The stock document list; argument: the call mode (5 from the menus).
  forms.Add(QStringLiteral("rk_e_is0"), [](const QVariantList& args) {
    rk_e_is0::Form_Init(args.value(0, 5).toInt());
    return QVariant(true);
  });
}

}  // namespace stock
