#include "ui/sy_color.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace sy_color {
namespace {
QPalette::ColorRole backRole(const QWidget* w) {
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
      qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
      qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
    return QPalette::Base;
  if (qobject_cast<const QAbstractButton*>(w) && !w->inherits("QCheckBox") &&
      !w->inherits("QRadioButton"))
    return QPalette::Button;
  return QPalette::Window;
}
}  // namespace

QColor ToQColor(qint64 value) {
  if (value < 0 || value > White) value = White;
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

int FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

int BackColor(const QWidget* w) {
  return FromQColor(w->palette().color(backRole(w)));
}

void SetBackColor(QWidget* w, int value) {
  QPalette p = w->palette();
  const QColor c = ToQColor(value);
  const QPalette::ColorRole role = backRole(w);
  p.setColor(role, c);
  // A closed combo box paints its face with the button colour.
  if (qobject_cast<QComboBox*>(w)) p.setColor(QPalette::Button, c);
  w->setPalette(p);
  if (role == QPalette::Window) w->setAutoFillBackground(true);
}

void SetForeColor(QWidget* w, int value) {
  QPalette p = w->palette();
  const QColor c = ToQColor(value);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

}  // namespace sy_color
