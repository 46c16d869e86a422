#include "ui/syformdialog.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbtextmulti.h"

SyFormDialog::SyFormDialog(QWidget* parent) : QDialog(parent) {}

SyFormDialog::~SyFormDialog() {
  if (qApp) qApp->removeEventFilter(this);
}

void SyFormDialog::reject() {
  Cancel();
}

void SyFormDialog::setVisible(bool visible) {
  if (visible && !shown_) sy_util::ScrollOverTallBody(this);
  QDialog::setVisible(visible);
}

void SyFormDialog::Cancel() {
  QDialog::reject();
}

void SyFormDialog::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift != 0) return;
  switch (KeyCode) {
    case sy_keys::Return:
    case sy_keys::Down:
    case sy_keys::Up:
      // A multi-line box keeps these keys for its text.
      if (qobject_cast<TdbTextMulti*>(ctrl)) return;
      sy_cont::CtrlKeyDown(CtrlArray, ctrl, KeyCode, Shift);
      KeyCode = 0;
      break;
    case sy_keys::F2:
      LookUp(ctrl);
      KeyCode = 0;
      break;
    default:
      break;
  }
}

void SyFormDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Keys of every control, also of those made later (a grid's cell editor), come here first.
  qApp->installEventFilter(this);
  if (shown_) return;
  shown_ = true;
  // A size set after the placement (a share of the main window) may not fit the screen.
  sy_util::FitToScreen(this);
  // Tab follows the input controls in their Enter order, the order the user reads them;
  // the other controls come after them.
  QWidget* previous = nullptr;
  for (QWidget* c : CtrlArray) {
    if (!c || !(c->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, c);
    previous = c;
  }
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  firstActivation();
}

void SyFormDialog::hideEvent(QHideEvent* e) {
  qApp->removeEventFilter(this);
  pressedKey_ = 0;
  QDialog::hideEvent(e);
}

SyFormDialog::Act SyFormDialog::actOf(const QKeyEvent* e) const {
  const int code = sy_keys::KeyCode(e->key(), e->modifiers());
  const int shift = sy_keys::ShiftState(e->modifiers());
  if ((code == sy_keys::PageDown && shift == 0 && pageDownConfirms_) ||
      (code == sy_keys::F2 && shift == sy_keys::ShiftMask))
    return Act::Confirm;
  if ((code == sy_keys::Escape && shift == 0) ||
      (code == sy_keys::F10 && shift == sy_keys::ShiftMask))
    return Act::Cancel;
  return Act::None;
}

bool SyFormDialog::mine(const QObject* watched) const {
  const auto* w = qobject_cast<const QWidget*>(watched);
  return w && isVisible() && w->window() == this;
}

bool SyFormDialog::released(QKeyEvent* e) {
  if (e->isAutoRepeat()) return false;
  const Act act = actOf(e);
  if (act == Act::None || pressedKey_ != e->key()) return false;
  pressedKey_ = 0;
  if (act == Act::Confirm)
    Confirm();
  else
    reject();
  return true;
}

bool SyFormDialog::eventFilter(QObject* watched, QEvent* e) {
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && mine(watched)) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (e->type() == QEvent::KeyPress) {
      const Act act = actOf(k);
      if (!k->isAutoRepeat() && act != Act::None) pressedKey_ = k->key();
      // A confirming key is the dialog's alone: a list box would otherwise take PgDn as a
      // move to another item before the dialog saves.
      if (act == Act::Confirm) return true;
    } else if (released(k)) {
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

void SyFormDialog::keyPressEvent(QKeyEvent* e) {
  // Esc cancels on its release, once.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void SyFormDialog::keyReleaseEvent(QKeyEvent* e) {
  if (!released(e)) QDialog::keyReleaseEvent(e);
}
