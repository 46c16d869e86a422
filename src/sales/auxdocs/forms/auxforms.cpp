#include "sales/auxdocs/forms/auxforms.h"

#include "ui/formparts.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace auxforms {

TdbNumber* Number(QWidget* parent, const char* name, const char* format) {
  auto* n = form_parts::Named<TdbNumber>(parent, name);
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

TdbText* Text(QWidget* parent, const char* name, int length) {
  auto* t = form_parts::Named<TdbText>(parent, name);
  if (length) t->setMaxLength(length);
  return t;
}

}  // namespace auxforms
