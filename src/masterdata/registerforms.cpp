#include "masterdata/registerforms.h"
#include <QApplication>

#include "masterdata/company/sy_firma.h"
#include "masterdata/company/sy_firma_eracun.h"
#include "masterdata/company/sy_firma_fiskalizacija.h"
#include "masterdata/company/sy_firma_kljuc.h"
#include "masterdata/forms/mp_e_dsif1.h"
#include "masterdata/forms/mp_e_irk0.h"
#include "masterdata/forms/mp_e_irk1.h"
#include "masterdata/forms/mp_e_jmj0.h"
#include "masterdata/forms/mp_e_jmj1.h"
#include "masterdata/forms/mp_e_pjed0.h"
#include "masterdata/forms/mp_e_pjed1.h"
#include "masterdata/forms/mp_e_por0.h"
#include "masterdata/forms/mp_e_por1.h"
#include "masterdata/forms/mp_e_txt0.h"
#include "masterdata/forms/mp_e_txt1.h"
#include "masterdata/forms/mpdzs_e_kpd0.h"
#include "masterdata/forms/mpdzs_e_nkd0.h"
#include "masterdata/settings/mp_e_obr.h"
#include "masterdata/settings/rk_e_set.h"
#include "masterdata/users/mp_e_user0.h"
#include "ui/formregistry.h"

namespace masterdata {

void RegisterForms(FormRegistry& forms) {
  const auto list = [&forms](const char* name, void (*formInit)()) {
    forms.Add(QLatin1String(name), [formInit](const QVariantList&) {
      formInit();
      return QVariant(true);
    });
  };
  const auto add = [&forms](const char* name, void (*brSifAdd)()) {
    forms.AddListDialog(QLatin1String(name), brSifAdd);
  };
  list("mp_e_jmj0", &mp_e_jmj0::Form_Init);
  add("mp_e_jmj1.Stavka_BrSif_Add", &mp_e_jmj1::Stavka_BrSif_Add);
  forms.AddListDialog(QStringLiteral("mp_e_jmj1.Stavka_BrSif_Edit"),
                      [](Recordset& list, const QString&) { mp_e_jmj1::Stavka_BrSif_Edit(list); });
  list("mp_e_irk0", &mp_e_irk0::Form_Init);
  add("mp_e_irk1.Stavka_BrSif_Add", &mp_e_irk1::Stavka_BrSif_Add);
  list("mp_e_pjed0", &mp_e_pjed0::Form_Init);
  add("mp_e_pjed1.Stavka_BrSif_Add", &mp_e_pjed1::Stavka_BrSif_Add);
  list("mp_e_por0", &mp_e_por0::Form_Init);
  add("mp_e_por1.Stavka_BrSif_Add", &mp_e_por1::Stavka_BrSif_Add);
  list("mp_e_txt0", &mp_e_txt0::Form_Init);
  add("mp_e_txt1.Stavka_BrSif_Add", &mp_e_txt1::Stavka_BrSif_Add);
  list("mpdzs_e_nkd0", &mpdzs_e_nkd0::Form_Init);
  list("mpdzs_e_kpd0", &mpdzs_e_kpd0::Form_Init);
  list("mp_e_user0", &mp_e_user0::Form_Init);
  list("sy_firma", &sy_firma::Form_Init);
  list("sy_firma_fiskalizacija", &sy_firma_fiskalizacija::Form_Init);
  list("sy_firma_eracun", &sy_firma_eracun::Form_Init);
  list("sy_firma_kljuc_izvoz", &sy_firma_kljuc::Izvoz_Init);
  list("sy_firma_kljuc_uvoz", &sy_firma_kljuc::Uvoz_Init);
  // The settings of a document form, for the code its caller passes.
  const auto byCode = [&forms](const char* name, void (*formInit)(const QString&)) {
    forms.Add(QLatin1String(name), [formInit](const QVariantList& args) {
      formInit(args.value(0).toString());
      return QVariant(true);
    });
  };
  byCode("rk_e_set", &rk_e_set::Form_Init);
  byCode("mp_e_obr", &mp_e_obr::Form_Init);
  // The generic code lists: the browser's list and the list's kind.
  forms.AddListDialog(QStringLiteral("mp_e_dsif1.Stavka_Add"),
                      [](Recordset& list, const QString& kind) {
                        mp_e_dsif1 dlg(QApplication::activeWindow());
                        dlg.Stavka_Add(list, kind);
                      });
  forms.AddListDialog(QStringLiteral("mp_e_dsif1.Stavka_Edit"),
                      [](Recordset& list, const QString& kind) {
                        mp_e_dsif1 dlg(QApplication::activeWindow());
                        dlg.Stavka_Edit(list, kind);
                      });
}

}  // namespace masterdata
