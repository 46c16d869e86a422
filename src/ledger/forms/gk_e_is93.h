#pragma once
#include "ui/syokcanceldialog.h"

class QLabel;
class QProgressBar;
class Recordset;
class TdbNumber;
class TdbText;

// "Promjena  rednog broja isprave": another number for the list's current journal entry
// within its kind, carried into every row that names the entry (journalops::PromijeniBroj).
// Opened by the list after the administrator password; closes after success and stays open
// with the typed number after a refusal or failure.
class gk_e_is93 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit gk_e_is93(QWidget* parent = nullptr);

  // Administrator right, access right and the tables, then the dialog on the header
  // recordset's current row, shown modally.
  static void Form_Init(Recordset& header);
  void Show(Recordset& header);

  TdbText* tdbt_krit_old_isp;
  TdbNumber* tdbn_krit_old_rbr;
  TdbText* tdbt_krit_new_isp;
  TdbNumber* tdbn_krit_new_rbr;
  QProgressBar* pbar_proc;
  QLabel* label_proc;

 protected:
  // "&U redu": the renumbering.
  void Confirm() override;

 private:
  Recordset* header_ = nullptr;
};
