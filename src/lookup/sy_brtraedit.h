#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class TdbText;

// The correction of an open item's invoice number ("Ispravak..."), opened from the
// transaction picker's list of ledger open items on a payment item. The list's current row
// is the item; the journal line and the row change together (sy_brtraedit_logic).
class sy_brtraedit : public SyFormDialog {
  Q_OBJECT
 public:
  // Modal; returns when the dialog has closed.
  static void Form_Init(const QString& pvarCall, Recordset& pvarRS, QWidget* parent = nullptr);

  TdbText* tdbt_work_rac;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override;

 private:
  sy_brtraedit(const QString& call, Recordset& rs, QWidget* parent);

  QString call_;
  Recordset& rs_;
};
