#pragma once
#include <QDate>
#include <memory>
#include "stock/valuation/obracunnv.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class TdbDate;
class TdbText;

// "Obračun nabavne vrijednosti": the unit (or all units), the period and the run of the
// cost-of-goods calculation with its message list and progress bar. Scope 0 from the menu;
// scope 1 (a whole unit) and 2 (the articles of one document) start by themselves and
// close after the run.
class rk_o_onv : public SyFormDialog, public stock::RunView {
  Q_OBJECT
 public:
  // pvarX: the caller (kept); pvarObr: the scope; the unit, document kind and number of the
  // call; pvarDat: the document's date (kept); pvarMsgBox: ask before anything.
  static void Form_Init(int pvarX, int pvarObr, const QString& pvarJed, const QString& pvarIsp,
                        float pvarRbr, const QDate& pvarDat, bool pvarMsgBox);

  rk_o_onv(int scope, const QString& unit, const QString& kind, float number,
           QWidget* parent = nullptr);
  ~rk_o_onv() override;

  void cbox_krit_jed_Click();
  void cbox_jed_tip_Click();
  void cmdb_krit_ok_Click();
  void cmdb_proc_cancel_Click();
  bool running() const { return run_ && run_->running(); }

  QToolBar* tbar_tbar;
  QGroupBox* fram_krit;
  QComboBox* cbox_jed_tip;
  QComboBox* cbox_krit_jed;
  TdbText* tdbt_krit_mnv;
  TdbDate* tdbd_krit_onv;
  QComboBox* cbox_raz_tip;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;
  QCheckBox* chkb_krit_onvtrid;
  QCheckBox* chkb_krit_avi;
  QPushButton* cmdb_krit_ok;
  QGroupBox* fram_proc;
  QListWidget* lbox_proc;
  QProgressBar* pbar_proc;
  QPushButton* cmdb_proc_cancel;

  // The run's side of the window.
  void AddLine(const QString& text) override;
  void ReplaceLastLine(const QString& text) override;
  void Progress(int percent) override;
  void ProcessEvents() override;
  void Warn(const QString& text) override;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void firstActivation() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void buildCriteria(class QVBoxLayout* box);
  void buildProcess(class QVBoxLayout* box);
  void setCriteriaEnabled(bool on);
  stock::RunEnd runUnit();
  void startByItself();

  int scope_;
  QString unit_;
  QString kind_;
  float number_;
  std::unique_ptr<stock::ObracunNV> run_;
};
