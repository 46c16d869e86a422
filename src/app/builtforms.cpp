#include "app/builtforms.h"
#include "app/forms/sy_alfnumtas.h"
#include "app/forms/sy_godina.h"
#include "app/forms/sy_opt.h"
#include "app/forms/sy_optsys.h"
#include "app/forms/sy_razdoblje.h"
#include "app/forms/sylibfrmcompanyrecent.h"
#include "app/sy_cpass.h"
#include "masterdata/registerforms.h"
#include "ui/formregistry.h"

// One line per form: its name in the menus and how it opens with the entry's arguments.
// The company chooser is "SyLibFrmCompanyRecent" (argument: the folder of Recents.dat;
// result: the chosen company's name, empty for none); the on-screen keyboard is
// "sy_alfnumtas" (caption, text, password character; result: the text, invalid when
// cancelled).
void RegisterBuiltForms(FormRegistry& r) {
  r.Add(QStringLiteral("sy_cpass"),
        [](const QVariantList&) { return QVariant(sy_cpass::sy_cpass_susr()); });
  r.Add(QStringLiteral("SyLibFrmCompanyRecent"), [](const QVariantList& a) {
    return QVariant(SyLibFrmCompanyRecent::dwCompanyRecent(a.value(0).toString()));
  });
  r.Add(QStringLiteral("sy_alfnumtas"), [](const QVariantList& a) {
    return QVariant(
        sy_alfnumtas::Edit(a.value(0).toString(), a.value(1).toString(), a.value(2).toString()));
  });
  const auto run = [](void (*formInit)()) {
    return [formInit](const QVariantList&) {
      formInit();
      return QVariant(true);
    };
  };
  r.Add(QStringLiteral("sy_godina"), run(&sy_godina::Form_Init));
  r.Add(QStringLiteral("sy_razdoblje"), run(&sy_razdoblje::Form_Init));
  r.Add(QStringLiteral("sy_opt"), run(&sy_opt::Form_Init));
  r.Add(QStringLiteral("sy_optsys"), run(&sy_optsys::Form_Init));

  // The business folders, one line each.
  masterdata::RegisterForms(r);
}
