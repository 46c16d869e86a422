#include "ui/tdbtext.h"

TdbText::TdbText(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!setting_) null_ = false;
  });
}

QVariant TdbText::value() const {
  return null_ ? QVariant() : QVariant(text());
}

void TdbText::setValue(const QVariant& v) {
  setting_ = true;
  setText(v.isNull() ? QString() : v.toString());
  setting_ = false;
  null_ = v.isNull();
}
