#include "app/formregistry.h"
#include "app/sy_cpass.h"

// One line per form: its name in the menus and how it opens with the entry's arguments.
// The company chooser is "SyLibFrmCompanyRecent" (argument: the folder of Recents.dat;
// result: the chosen company's name, empty for none); the on-screen keyboard is
// "sy_alfnumtas" (caption, text, password character; result: the text, invalid when
// cancelled).
void RegisterBuiltForms(FormRegistry& r) {
  r.Add(QStringLiteral("sy_cpass"),
        [](const QVariantList&) { return QVariant(sy_cpass::sy_cpass_susr()); });
}
