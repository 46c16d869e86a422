#include "ui/sykeypreviewdialog.h"
#include <QApplication>
#include <QKeyEvent>
#include "ui/sy_keys.h"

SyKeyPreviewDialog::SyKeyPreviewDialog(QWidget* parent) : QDialog(parent) {}

void SyKeyPreviewDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Keys of every control, also of those made later (a grid's cell editor), come here first.
  qApp->installEventFilter(this);
  if (shown_) return;
  shown_ = true;
  firstActivation();
}

void SyKeyPreviewDialog::hideEvent(QHideEvent* e) {
  qApp->removeEventFilter(this);
  QDialog::hideEvent(e);
}

SyKeyPreviewDialog::~SyKeyPreviewDialog() {
  if (qApp) qApp->removeEventFilter(this);
}

bool SyKeyPreviewDialog::handleKey(QKeyEvent* e) {
  const int code = sy_keys::KeyCode(e->key(), e->modifiers());
  const int shift = sy_keys::ShiftState(e->modifiers());
  if ((code == sy_keys::PageDown && shift == 0) ||
      (code == sy_keys::F2 && shift == sy_keys::ShiftMask)) {
    confirm();
    return true;
  }
  if ((code == sy_keys::Escape && shift == 0) ||
      (code == sy_keys::F10 && shift == sy_keys::ShiftMask)) {
    reject();
    return true;
  }
  return false;
}

bool SyKeyPreviewDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat() &&
      isVisible()) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w != this && isAncestorOf(w) && handleKey(static_cast<QKeyEvent*>(e))) return true;
  }
  return QDialog::eventFilter(watched, e);
}

void SyKeyPreviewDialog::keyReleaseEvent(QKeyEvent* e) {
  if (!e->isAutoRepeat() && handleKey(e)) return;
  QDialog::keyReleaseEvent(e);
}
