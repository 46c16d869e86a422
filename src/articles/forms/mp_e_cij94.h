#pragma once
#include <memory>
#include "company/recordset.h"
#include "ui/syformdialog.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class TdbNumber;
class TdbText;

// "Dodavanje dozvoljenog rabata...": one allowed discount for the price rows of the caller's
// recordset (price rows with their article's group, web category and code) that match the
// criteria.
class mp_e_cij94 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_cij94(QWidget* parent, Recordset& pvarRSDCIJ);
  static void Form_Init(Recordset& pvarRSDCIJ);

  void cmdb_uredu_Click();

  QComboBox *cbox_gru_tip, *cbox_wka_tip, *cbox_art_tip;
  TdbText *tdbt_krit_gru, *tdbt_krit_wka, *tdbt_krit_art;
  TdbNumber* tdbn_krit_dsr;
  QPushButton *cmdb_uredu, *cmdb_odustani;
  QProgressBar* progressbar1;

 protected:
  void Confirm() override {}
  void LookUp(QWidget* ctrl) override;

 private:
  std::unique_ptr<Recordset> rows_;  // a copy of the caller's rows; only read
};
