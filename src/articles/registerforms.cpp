#include "articles/registerforms.h"

#include "articles/forms/mp_e_art1.h"
#include "company/recordset.h"
#include "ui/formregistry.h"

namespace articles {

void RegisterForms(FormRegistry& forms) {
  // The lookup browser's article lists open the edit form on their own recordset; the
  // browser gives no default type or group.
  forms.AddListDialog(QStringLiteral("mp_e_art1.Stavka_Add"),
                      [](Recordset& list, const QString&) { mp_e_art1::Stavka_Add(-1, {}, list); });
  forms.AddListDialog(QStringLiteral("mp_e_art1.Stavka_Edit"), [](Recordset& list, const QString&) {
    mp_e_art1::Stavka_Edit(-1, {}, list);
  });
  forms.AddListDialog(
      QStringLiteral("mp_e_art1.Stavka_Clone"),
      [](Recordset& list, const QString&) { mp_e_art1::Stavka_Clone(-1, {}, list); });
  forms.AddListDialog(
      QStringLiteral("mp_e_art1.Stavka_DartDcij_Edit"),
      [](Recordset& list, const QString&) { mp_e_art1::Stavka_DartDcij_Edit(-1, {}, list); });
}

}  // namespace articles
