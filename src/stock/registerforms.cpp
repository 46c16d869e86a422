#include "stock/registerforms.h"
#include "stock/forms/rk_o_onv.h"
#include "ui/formregistry.h"

namespace stock {

void RegisterForms(FormRegistry& forms) {
  // Call origin, scope, unit, document kind, number, date, ask first.
  forms.Add(QStringLiteral("rk_o_onv"), [](const QVariantList& a) {
    rk_o_onv::Form_Init(a.value(0).toInt(), a.value(1).toInt(), a.value(2).toString(),
                        a.value(3).toString(), a.value(4).toFloat(), a.value(5).toDate(),
                        a.value(6).toBool());
    return QVariant(true);
  });
}

}  // namespace stock
