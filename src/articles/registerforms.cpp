#include "articles/registerforms.h"

#include "articles/forms/mla_a_list.h"
#include "articles/forms/mla_b_list.h"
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
  // The mobile lists: the picker returns the chosen list's name; the export editor takes the
  // proposed name and the line set (an object) and returns the name it saved under.
  forms.Add(QStringLiteral("mla_b_list"),
            [](const QVariantList&) { return QVariant(mla_b_list::mla_b_list_ret()); });
  forms.Add(QStringLiteral("mla_a_list1"), [](const QVariantList& a) {
    auto* set = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
    if (!set) return QVariant(QString());
    return QVariant(mla_a_list1::mla_a_list1_ret(a.value(0).toString(), *set));
  });
}

}  // namespace articles
