#include "weighbridge/registerforms.h"

#include "company/recordset.h"
#include "ui/formregistry.h"
#include "weighbridge/forms/blocks/vaga_i_obrotkupa_obrblok.h"
#include "weighbridge/forms/blocks/vaga_i_obrotkupa_otkblok.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja0.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"
#include "weighbridge/forms/notes/vaga_e_odvage2.h"
#include "weighbridge/forms/notes/vaga_e_odvage3.h"
#include "weighbridge/forms/registers/vaga_e_dart0.h"
#include "weighbridge/forms/registers/vaga_e_dist0.h"
#include "weighbridge/forms/registers/vaga_e_dist1.h"
#include "weighbridge/forms/registers/vaga_e_vage0.h"
#include "weighbridge/forms/registers/vaga_e_vage1.h"
#include "weighbridge/forms/settlements/vaga_e_obrotkupa0.h"
#include "weighbridge/forms/standards/vaga_e_dcij0.h"
#include "weighbridge/reports/reportform.h"
#include "weighbridge/sync/sy_sink_vaga.h"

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
  // The registers' add entries, for the lookup browser's "&Novi".
  forms.AddListDialog(QStringLiteral("vaga_e_dist1.Stavka_BrSif_Add"),
                      &vaga_e_dist1::Stavka_BrSif_Add);
  forms.AddListDialog(QStringLiteral("vaga_e_vage1.Stavka_BrSif_Add"),
                      &vaga_e_vage1::Stavka_BrSif_Add);
  list("vaga_e_dcij0", &vaga_e_dcij0::Form_Init);
  list("vaga_e_odvage0", &vaga_e_odvage0::Form_Init);
  list("vaga_e_obrotkupa0", &vaga_e_obrotkupa0::Form_Init);
  // No menu opens the drying settlements; the list is reached by its name.
  list("vaga_e_obrsusenja0", &vaga_e_obrsusenja0::Form_Init);
  list("vaga_i_odvage_ppa", &vaga_i_odvage_ppa::Form_Init);
  list("vaga_i_odvage_ppp", &vaga_i_odvage_ppp::Form_Init);
  list("vaga_i_obrotkupa_ppa", &vaga_i_obrotkupa_ppa::Form_Init);
  list("vaga_i_obrotkupa_ouir", &vaga_i_obrotkupa_ouir::Form_Init);
  list("sy_sink_vaga", &sy_sink_vaga::Form_Init);
  // The weighing dialogs, given the notes, the note's AUTOID and the list they came from; a
  // modeless dialog deletes itself when closed.
  const auto weighing = [&forms]<class Dialog>(
                            const char* name,
                            bool (Dialog::*open)(Recordset&, qint64, vaga_e_odvage0*)) {
    forms.Add(QLatin1String(name), [open](const QVariantList& a) {
      auto* notes = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
      auto* list = qobject_cast<vaga_e_odvage0*>(a.value(2).value<QObject*>());
      if (!notes) return QVariant(false);
      auto* dlg = new Dialog(list);
      const bool ok = (dlg->*open)(*notes, a.value(1).toLongLong(), list);
      if (!dlg->testAttribute(Qt::WA_DeleteOnClose)) delete dlg;
      return QVariant(ok);
    });
  };
  weighing("vaga_e_odvage2.Isprava_PrvoVaganje", &vaga_e_odvage2::Isprava_PrvoVaganje);
  weighing("vaga_e_odvage3.Isprava_DrugoVaganje", &vaga_e_odvage3::Isprava_DrugoVaganje);
  // The settlement prints, given unit, kind and the first and last number.
  const auto print = [&forms](const char* name,
                              void (*formInit)(const QString&, const QString&, int, int)) {
    forms.Add(QLatin1String(name), [formInit](const QVariantList& a) {
      formInit(a.value(0).toString(), a.value(1).toString(), a.value(2).toInt(),
               a.value(3).toInt());
      return QVariant(true);
    });
  };
  print("vaga_i_obrotkupa_obrblok", &vaga_i_obrotkupa_obrblok::Form_Init);
  print("vaga_i_obrotkupa_otkblok", &vaga_i_obrotkupa_otkblok::Form_Init);
}

}  // namespace weighbridge
