#include "ledger/reports/registerforms.h"

#include "ledger/reports/gk_i_isp.h"
#include "ui/formregistry.h"

namespace ledger_reports {

void RegisterForms(FormRegistry& forms) {
  // Kind, first and last number.
  forms.Add(QStringLiteral("gk_i_isp"), [](const QVariantList& a) {
    gk_i_isp::Form_Init(a.value(0).toString(), a.value(1).toDouble(), a.value(2).toDouble());
    return QVariant(true);
  });
}

}  // namespace ledger_reports
