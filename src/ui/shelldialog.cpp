#include "ui/shelldialog.h"
#include <QKeyEvent>
#include <QPushButton>
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"

ShellDialog::ShellDialog(QWidget* parent) : QDialog(parent) {}

void ShellDialog::reject() {
  Cancel();
}

void ShellDialog::Cancel() {
  QDialog::reject();
}

void ShellDialog::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (Shift != 0) return;
  if (KeyCode == sy_keys::Return || KeyCode == sy_keys::Down || KeyCode == sy_keys::Up) {
    sy_cont::CtrlKeyDown(CtrlArray, ctrl, KeyCode, Shift);
    KeyCode = 0;
  }
}

void ShellDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (filtered_) return;
  filtered_ = true;
  // Enter moves through the controls; it never presses a button by itself.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool ShellDialog::handleKey(QKeyEvent* k) {
  if (k->isAutoRepeat() || sy_keys::ShiftState(k->modifiers()) != sy_keys::ShiftMask) return false;
  const int code = sy_keys::KeyCode(k->key(), k->modifiers());
  if (code == sy_keys::F2) {
    Confirm();
    return true;
  }
  if (code == sy_keys::F10) {
    Cancel();
    return true;
  }
  return false;
}

bool ShellDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease && isVisible() && handleKey(static_cast<QKeyEvent*>(e)))
    return true;
  return QDialog::eventFilter(watched, e);
}

void ShellDialog::keyReleaseEvent(QKeyEvent* e) {
  if (!handleKey(e)) QDialog::keyReleaseEvent(e);
}
