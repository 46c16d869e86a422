#pragma once
#include "ui/syformdialog.h"

class QCheckBox;
class QPushButton;
class TdbDate;

// The booking period "Promjena (izbor) razdoblja knjiženja...": the range of dates in which
// documents are entered, for the session and, on request, remembered for the company.
class sy_razdoblje : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_razdoblje(QWidget* parent = nullptr);

  // Checks the period right and the read right, then shows the dialog modally.
  static void Form_Init();

  void cmdb_uredu_Click();

 protected:
  void Confirm() override { cmdb_uredu_Click(); }
  void showEvent(QShowEvent* e) override;

 private:
  TdbDate* tdbd_dcfg_firma_rod;
  TdbDate* tdbd_dcfg_firma_rdo;
  QCheckBox* chkb_krit_save;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  bool activated_ = false;
};
