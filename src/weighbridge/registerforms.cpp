#include "weighbridge/registerforms.h"

#include "ui/formregistry.h"
#include "weighbridge/forms/notes/vaga_e_odvage0.h"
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
}

}  // namespace weighbridge
