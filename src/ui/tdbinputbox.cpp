#include "ui/tdbinputbox.h"
#include <QFocusEvent>

TdbInputBox::TdbInputBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (updating_) return;
    edited_ = true;
    Q_EMIT changed();
  });
}

QVariant TdbInputBox::value() const {
  if (!edited_) return value_;
  const QString t = text().trimmed();
  if (t.isEmpty()) return QVariant();
  QVariant v;
  return parse(t, v) ? v : value_;
}

void TdbInputBox::setValue(const QVariant& v) {
  value_ = normalized(v);
  edited_ = false;
  refresh();
  Q_EMIT changed();
}

void TdbInputBox::setDisplayFormat(const QString& fmt) {
  format_ = fmt;
  formatChanged();
  if (!edited_) refresh();
}

void TdbInputBox::refresh() {
  showText(hasFocus() && !isReadOnly() ? editText(value_) : displayText(value_));
}

void TdbInputBox::showText(const QString& t) {
  if (t == text()) return;
  updating_ = true;
  setText(t);
  updating_ = false;
}

void TdbInputBox::commit() {
  value_ = value();
  edited_ = false;
}

void TdbInputBox::focusInEvent(QFocusEvent* e) {
  const bool reentry =
      e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  if (!reentry && !edited_ && !isReadOnly()) {
    const bool all = hasSelectedText() && selectedText() == text();
    showText(editText(value_));
    if (all) selectAll();
  }
  QLineEdit::focusInEvent(e);
}

void TdbInputBox::focusOutEvent(QFocusEvent* e) {
  // A message box or a pop-up opened over the box leaves the typing as it is.
  const bool away =
      e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  if (!away) {
    commit();
    showText(displayText(value_));
  }
  QLineEdit::focusOutEvent(e);
}
