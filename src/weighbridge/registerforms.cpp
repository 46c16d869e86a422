#include "weighbridge/registerforms.h"

#include "company/recordset.h"
#include "ui/formregistry.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"
#include "weighbridge/forms/notes/vaga_e_odvage2.h"
#include "weighbridge/forms/notes/vaga_e_odvage3.h"
#include "weighbridge/forms/registers/vaga_e_dart0.h"
#include "weighbridge/forms/registers/vaga_e_dist0.h"
#include "weighbridge/forms/registers/vaga_e_vage0.h"
#include "weighbridge/forms/standards/vaga_e_dcij0.h"

namespace weighbridge {

void RegisterForms(FormRegistry& forms) {
  const auto list = [&forms](const char* name, void (*formInit)()) {
    forms.Add(QLatin1String(name), [formInit](const QVariantList&) {
      formInit();
      return QVariant(true);
    });
  };
  list("vaga_e_vage0", &vaga_e_vage0::Form_Init);
  list("vaga_e_dart0", &vaga_e_dart0::Form_Init);
  list("vaga_e_dist0", &vaga_e_dist0::Form_Init);
  list("vaga_e_dcij0", &vaga_e_dcij0::Form_Init);
  list("vaga_e_odvage0", &vaga_e_odvage0::Form_Init);
  // The weighing dialogs, given the notes, the note's AUTOID and the list they came from.
  const auto weighing = [&forms](const char* name, auto open) {
    forms.Add(QLatin1String(name), [open](const QVariantList& a) {
      auto* notes = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
      auto* list = qobject_cast<vaga_e_odvage0*>(a.value(2).value<QObject*>());
      if (!notes) return QVariant(false);
      return QVariant(open(*notes, a.value(1).toLongLong(), list));
    });
  };
  weighing("vaga_e_odvage2.Isprava_PrvoVaganje",
           [](Recordset& notes, qint64 autoId, vaga_e_odvage0* list) {
             auto* dlg = new vaga_e_odvage2(list);
             const bool ok = dlg->Isprava_PrvoVaganje(notes, autoId, list);
             if (!dlg->testAttribute(Qt::WA_DeleteOnClose)) delete dlg;
             return ok;
           });
  weighing("vaga_e_odvage3.Isprava_DrugoVaganje",
           [](Recordset& notes, qint64 autoId, vaga_e_odvage0* list) {
             auto* dlg = new vaga_e_odvage3(list);
             const bool ok = dlg->Isprava_DrugoVaganje(notes, autoId, list);
             if (!dlg->testAttribute(Qt::WA_DeleteOnClose)) delete dlg;
             return ok;
           });
}

}  // namespace weighbridge
