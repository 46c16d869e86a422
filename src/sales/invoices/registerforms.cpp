#include "sales/invoices/registerforms.h"

#include "sales/invoices/forms/pr_e_rac0.h"
#include "ui/formregistry.h"

namespace sales::invoices {

void RegisterForms(FormRegistry& forms) {
  // The invoice register; its argument is the document-form code ("RAC").
  forms.Add(QStringLiteral("pr_e_rac0"), [](const QVariantList& a) {
    pr_e_rac0::Form_Init(a.value(0).toString());
    return QVariant(true);
  });
}

}  // namespace sales::invoices
