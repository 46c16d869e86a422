#include "ledger/forms/registerforms.h"

#include "company/recordset.h"
#include "ledger/forms/gk_e_is0.h"
#include "ledger/forms/gk_e_is1.h"
#include "ui/formregistry.h"

namespace ledger {

namespace {

Recordset* recordsetOf(const QVariant& v) {
  return qobject_cast<Recordset*>(v.value<QObject*>());
}

}  // namespace

void RegisterForms(FormRegistry& forms) {
  // The journal-entry form as the document lists open it: the caller's FZGP recordset on the
  // entry, its FPGP recordset (may be none), and for a new entry the list's kind filter.
  using Entry = void (*)(Recordset&, Recordset*);
  const auto entry = [](Entry open) {
    return [open](const QVariantList& a) {
      Recordset* header = recordsetOf(a.value(0));
      if (!header) return QVariant(false);
      open(*header, recordsetOf(a.value(1)));
      return QVariant(true);
    };
  };
  forms.Add(QStringLiteral("gk_e_is1.Isprava_Add"), [](const QVariantList& a) {
    Recordset* header = recordsetOf(a.value(0));
    Recordset own;
    gk_e_is1::Isprava_Add(header ? *header : own, recordsetOf(a.value(1)), a.value(2).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("gk_e_is1.Isprava_MNizvod_Add"), [](const QVariantList& a) {
    Recordset* header = recordsetOf(a.value(0));
    Recordset own;
    gk_e_is1::Isprava_MNizvod_Add(header ? *header : own, recordsetOf(a.value(1)),
                                  a.value(2).toString());
    return QVariant(true);
  });
  forms.Add(QStringLiteral("gk_e_is1.Isprava_Edit"), entry(&gk_e_is1::Isprava_Edit));
  forms.Add(QStringLiteral("gk_e_is1.Isprava_View"), entry(&gk_e_is1::Isprava_View));
  forms.Add(QStringLiteral("gk_e_is1.Isprava_Clone"), entry(&gk_e_is1::Isprava_Clone));
  // The journal-entry list: no menu of the design opens it; a shell entry may.
  forms.Add(QStringLiteral("gk_e_is0"), [](const QVariantList&) {
    gk_e_is0::Form_Init();
    return QVariant(true);
  });
}

}  // namespace ledger
