#include "fiscal/forms/registerforms.h"

#include "company/recordset.h"
#include "fiscal/forms/sy_cispurh.h"
#include "fiscal/forms/sy_cispurh_log.h"
#include "fiscal/forms/sy_cispurh_trg.h"
#include "fiscal/forms/sy_cispurh_trg_print.h"
#include "ui/formregistry.h"

namespace fiscal_forms {

void RegisterForms(FormRegistry& forms) {
  using fiskal_log::Dnevnik;
  // The receipt log: unit, and for one invoice its kind and number.
  forms.Add(QStringLiteral("sy_cispurh_pos_log"), [](const QVariantList& a) {
    sy_cispurh_log::Form_Init(Dnevnik::Racuni, a.value(0).toString(), a.value(1).toString(),
                              a.value(2).toLongLong());
    return QVariant(true);
  });
  const std::pair<const char*, Dnevnik> logs[] = {
      {"sy_cispurh_napojnica_log", Dnevnik::Napojnice},
      {"sy_cispurh_prnacplac_log", Dnevnik::PromjeneNacinaPlacanja},
      {"sy_cispurh_sikr_log", Dnevnik::Kopije},
      {"sy_cispurh_trg_log", Dnevnik::Prostori}};
  for (const auto& [name, d] : logs)
    forms.Add(QLatin1String(name), [d = d](const QVariantList& a) {
      sy_cispurh_log::Form_Init(d, a.value(0).toString());
      return QVariant(true);
    });
  forms.Add(QStringLiteral("sy_cispurh"), [](const QVariantList& a) {
    sy_cispurh::Form_Init(a.isEmpty() ? 1 : a.value(0).toInt());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("sy_cispurh_trg"), [](const QVariantList& a) {
    sy_cispurh_trg::Form_Init(a.value(0).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("sy_cispurh_trg_print"), [](const QVariantList& a) {
    sy_cispurh_trg_print::Form_Init(a.value(0).toString(),
                                    qobject_cast<Recordset*>(a.value(1).value<QObject*>()));
    return QVariant(true);
  });
}

}  // namespace fiscal_forms
