#pragma once
#include "ui/syformdialog.h"

class QBoxLayout;
class QPushButton;

// A small dialog that ends in "&U redu" (cmdb_uredu) and "&Odustani" (cmdb_odustani): U redu
// confirms as PgDn and Shift+F2 do (the dialog's Confirm), Odustani cancels as Esc does.
class SyOkCancelDialog : public SyFormDialog {
  Q_OBJECT
 public:
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 protected:
  using SyFormDialog::SyFormDialog;

  // The two buttons at the right end of the box; lastInput: U redu is the last control Enter
  // moves to (a dialog that orders its controls itself adds it where it belongs).
  void OkCancelRow(QBoxLayout* box, bool lastInput = true);
};
