#include "articles/registerforms.h"

#include "articles/forms/mla_a_list.h"
#include "articles/forms/mla_b_list.h"
#include "articles/forms/mp_e_art0.h"
#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art5.h"
#include "articles/forms/mp_e_art51.h"
#include "articles/forms/mp_e_art6.h"
#include "articles/forms/mp_e_art9.h"
#include "articles/forms/mp_e_art92.h"
#include "articles/forms/mp_e_cij94.h"
#include "company/recordset.h"
#include "ui/formregistry.h"

namespace articles {

void RegisterForms(FormRegistry& forms) {
  forms.Add(QStringLiteral("mp_e_art0"), [](const QVariantList&) {
    mp_e_art0::Form_Init();
    return QVariant(true);
  });
  forms.Add(QStringLiteral("mp_e_art9.Artikl_Slika_Display"), [](const QVariantList& a) {
    mp_e_art9::Artikl_Slika_Display(a.value(0).toString(), a.value(1).toInt());
    return QVariant(true);
  });
  // The web attribute values of an article, on the caller's working rows of DWAA.
  for (const bool adding : {true, false})
    forms.Add(
        adding ? QStringLiteral("mp_e_art5.Stavka_Add") : QStringLiteral("mp_e_art5.Stavka_Edit"),
        [adding](const QVariantList& a) {
          auto* rs = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
          if (!rs) return QVariant(false);
          if (adding)
            mp_e_art5::Stavka_Add(a.value(0).toString(), *rs);
          else
            mp_e_art5::Stavka_Edit(a.value(0).toString(), *rs);
          return QVariant(true);
        });
  for (const bool adding : {true, false})
    forms.Add(
        adding ? QStringLiteral("mp_e_art6.Stavka_Add") : QStringLiteral("mp_e_art6.Stavka_Edit"),
        [adding](const QVariantList& a) {
          auto* rs = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
          if (!rs) return QVariant(false);
          if (adding)
            mp_e_art6::Stavka_Add(a.value(0).toString(), *rs);
          else
            mp_e_art6::Stavka_Edit(a.value(0).toString(), *rs);
          return QVariant(true);
        });
  forms.Add(QStringLiteral("mp_e_art51.Form_Init"), [](const QVariantList& a) {
    mp_e_art51::Form_Init(a.value(0).toString());
    return QVariant(true);
  });
  // Offered by no list: its callers pass price rows joined with their articles.
  forms.Add(QStringLiteral("mp_e_cij94.Form_Init"), [](const QVariantList& a) {
    auto* rs = qobject_cast<Recordset*>(a.value(0).value<QObject*>());
    if (!rs) return QVariant(false);
    mp_e_cij94::Form_Init(*rs);
    return QVariant(true);
  });
  forms.Add(QStringLiteral("mp_e_art92.Form_Init"), [](const QVariantList& a) {
    auto* rs = qobject_cast<Recordset*>(a.value(1).value<QObject*>());
    if (!rs) return QVariant(false);
    mp_e_art92::Form_Init(a.value(0).toString(), *rs);
    return QVariant(true);
  });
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
