#pragma once
#include "ui/syokcanceldialog.h"

class QPushButton;
class Recordset;
class TdbText;

// "Ispravak": the linked work order (SETSPR_SRN) of a service receiving note of the business
// year, written to the row the dialog was opened on, cut to 20 characters. Modal; nothing
// opens it.
class vaga_e_odvage9 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit vaga_e_odvage9(QWidget* parent = nullptr);

  // The current row of the service receiving notes; true when it was saved.
  bool Isprava_Shift_Edit(Recordset& receipts);

  TdbText* tdbt_setspr_srn;

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  Recordset* receipts_ = nullptr;
  qint64 autoId_ = 0;
  bool saved_ = false;
};
