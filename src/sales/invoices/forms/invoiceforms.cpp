#include "sales/invoices/forms/invoiceforms.h"

#include <QPushButton>

#include "ui/formparts.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace invoiceforms {

TdbText* Text(QWidget* parent, const char* name, int length) {
  auto* t = form_parts::Named<TdbText>(parent, name);
  if (length) t->setMaxLength(length);
  return t;
}

TdbNumber* Number(QWidget* parent, const char* name, const char* format) {
  auto* n = form_parts::Named<TdbNumber>(parent, name);
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = form_parts::Named<QPushButton>(parent, name);
  b->setText(QString::fromUtf8(caption));
  return b;
}

}  // namespace invoiceforms
