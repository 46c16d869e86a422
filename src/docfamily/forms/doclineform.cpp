#include "docfamily/forms/doclineform.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "ui/sy_keys.h"
#include "ui/tdbtext.h"

DocLineForm::DocLineForm(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
}

void DocLineForm::setButtons(QPushButton* uredu, QPushButton* odustani) {
  cmdb_uredu = uredu;
  cmdb_odustani = odustani;
  connect(cmdb_uredu, &QPushButton::clicked, this, &DocLineForm::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &DocLineForm::reject);
}

void DocLineForm::setArticleField(TdbText* art, QWidget* editStart) {
  art_ = art;
  editStart_ = editStart;
}

bool DocLineForm::articleKey(QWidget* ctrl, int& KeyCode, int Shift) {
  if (Shift != 0 || (KeyCode != sy_keys::Return && KeyCode != sy_keys::Tab) || ctrl != art_)
    return false;
  if (art_->value().toString().trimmed().isEmpty()) {
    if (!lookedUp_) {
      lookedUp_ = true;
      LookUp(ctrl);
    }
    KeyCode = 0;
    return true;
  }
  // A refused article keeps the focus in its field.
  if (!articleEntered() || QApplication::focusWidget() != ctrl) {
    KeyCode = 0;
    return true;
  }
  return false;
}

void DocLineForm::Cancel() {
  closing_ = true;
  SyFormDialog::Cancel();
}

void DocLineForm::firstActivation() {
  lookedUp_ = false;
  (adding_ ? (QWidget*)art_ : editStart_)->setFocus();
}

bool DocLineForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) fieldLeft(watched);
  return SyFormDialog::eventFilter(watched, e);
}
