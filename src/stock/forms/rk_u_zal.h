#pragma once
#include <memory>
#include "stock/forms/runlistview.h"
#include "stock/yearend/stockrebuild.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TdbText;

// "Ažuriranje zaliha": the unit and article (or all), the three options and the run of the
// stock update with its message list and progress bar.
class rk_u_zal : public SyFormDialog {
  Q_OBJECT
 public:
  static void Form_Init();
  // The tables the form needs, made when missing.
  static bool MakeTables();

  explicit rk_u_zal(QWidget* parent = nullptr);
  ~rk_u_zal() override;

  void cbox_jed_tip_Click();
  void cbox_art_tip_Click();
  void cmdb_krit_uredu_Click();
  void cmdb_proc_prekid_Click();
  bool running() const { return run_ && run_->running(); }

  QLabel* label_naslov;
  QGroupBox* fram_krit;
  QComboBox* cbox_jed_tip;
  TdbText* tdbt_krit_jed;
  QComboBox* cbox_art_tip;
  TdbText* tdbt_krit_art;
  QCheckBox* chkb_krit_azal;
  QCheckBox* chkb_krit_acij;
  QCheckBox* chkb_krit_bcij;
  QLabel* pbox_krit_azal;
  QLabel* pbox_krit_acij;
  QLabel* pbox_krit_bcij;
  QPushButton* cmdb_krit_uredu;
  QPushButton* cmdb_krit_odustani;
  QGroupBox* fram_proc;
  QListWidget* lbox_proc;
  QProgressBar* pbar_proc;
  QPushButton* cmdb_proc_prekid;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  RunListView view_;
  std::unique_ptr<stock::yearend::StockRebuild> run_;
};
