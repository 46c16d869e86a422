#include "ui/tdbtextmulti.h"
#include <QTextCursor>

TdbTextMulti::TdbTextMulti(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (setting_) return;
    null_ = false;
    enforceMaxLength();
  });
}

void TdbTextMulti::setText(const QString& t) {
  setPlainText(t);
}

QVariant TdbTextMulti::value() const {
  return null_ ? QVariant() : QVariant(toPlainText());
}

void TdbTextMulti::setValue(const QVariant& v) {
  setting_ = true;
  setPlainText(v.isNull() ? QString() : v.toString());
  setting_ = false;
  null_ = v.isNull();
  enforceMaxLength();
}

void TdbTextMulti::setMaxLength(int n) {
  maxLength_ = n < 0 ? 0 : n;
  enforceMaxLength();
}

void TdbTextMulti::enforceMaxLength() {
  if (maxLength_ <= 0) return;
  const int excess = toPlainText().size() - maxLength_;
  if (excess <= 0) return;
  // What was just typed or pasted sits before the cursor: take the excess back
  // from there.
  QTextCursor c = textCursor();
  const int pos = c.position();
  const bool guard = setting_;
  setting_ = true;
  if (pos >= excess) {
    c.setPosition(pos - excess);
    c.setPosition(pos, QTextCursor::KeepAnchor);
  } else {
    c.setPosition(maxLength_);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  c.removeSelectedText();
  setting_ = guard;
}
