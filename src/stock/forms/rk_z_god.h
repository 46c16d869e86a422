#pragma once
#include <QDate>
#include "stock/yearend/yearclosing.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class TdbDate;
class TdbNumber;
class TdbText;

// "Zaključivanje poslovne godine": one unit's stock of the business year written into an
// opening-balance document of the next year, with the euro conversion in the last year
// before the euro.
class rk_z_god : public SyFormDialog, public stock::RunView {
  Q_OBJECT
 public:
  static void Form_Init();
  // The next year's document tables (and price-change tables after 2022) and this year's
  // master tables, made when missing.
  static bool MakeTables(int year);

  explicit rk_z_god(QWidget* parent = nullptr);
  ~rk_z_god() override;

  void tdbt_krit_isp_Change();
  void cmdb_zgod_ok_Click();
  void cmdb_zgod_proc_Click();
  bool running() const { return running_; }

  QToolBar* tbar_zgod;
  QLabel* label_zgod_naslov1;
  QLabel* label_zgod_naslov2;
  QTabWidget* TabOne1;
  QGroupBox* frame_krit_1;
  QGroupBox* frame_krit_2;
  TdbText* tdbt_krit_jed;
  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr;
  TdbDate* tdbd_krit_dat;
  QComboBox* cbox_krit_lot;
  QComboBox* cbox_krit_komisija;
  QComboBox* cbox_krit_atrib;
  QFrame* frame_krit_periodindeuro;
  QCheckBox* chkb_krit_periodindeuro;
  TdbNumber* tdbn_krit_fixtecajeuro;
  QCheckBox* chkb_krit_azurcijeuro;
  QPushButton* cmdb_zgod_ok;
  QGroupBox* fram_zgod_proc;
  QProgressBar* pbar_zgod_proc;
  QLabel* label_zgod_proc;
  QPushButton* cmdb_zgod_proc;

  void AddLine(const QString& text) override;
  void ReplaceLastLine(const QString& text) override;
  void Progress(int percent) override;
  void ProcessEvents() override;
  void Warn(const QString& text) override;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void closeEvent(QCloseEvent* e) override;
  void firstActivation() override;

 private:
  void buildCriteria();
  void refuse(QWidget* focus);
  void run(stock::yearend::ClosingCriteria k);
  int year_ = 0;
  bool running_ = false;
};
