#include "procurement/registerforms.h"

#include "procurement/forms/na_e_ur0.h"
#include "procurement/forms/na_k_nab_fin.h"
#include "procurement/forms/vaga_k_obrotkupa_kal.h"
#include "ui/formregistry.h"

namespace procurement {

void RegisterForms(FormRegistry& forms) {
  // The list of procurement documents; no arguments.
  forms.Add(QStringLiteral("na_e_ur0"), [](const QVariantList&) {
    na_e_ur0::Form_Init();
    return QVariant(true);
  });
  // Posting to the general ledger: the caller's recordset on the document, unit, kind,
  // number, date and the automatic flag.
  forms.Add(QStringLiteral("na_k_nab_fin"), [](const QVariantList& a) {
    na_k_nab_fin::Form_Init(a.value(0).value<QObject*>(), a.value(1).toString(),
                            a.value(2).toString(), a.value(3).toFloat(), a.value(4).toDate(),
                            a.value(5).toBool());
    return QVariant(true);
  });
  // The procurement document from a purchase settlement: unit, kind, number, partner.
  forms.Add(QStringLiteral("vaga_k_obrotkupa_kal"), [](const QVariantList& a) {
    vaga_k_obrotkupa_kal::Form_Init(a.value(0).toString(), a.value(1).toString(),
                                    qint32(a.value(2).toDouble()), a.value(3).toString());
    return QVariant(true);
  });
}

}  // namespace procurement
