#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "stock/forms/runlistview.h"
#include "stock/yearend/runlog.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class syLibClsPopUpMenu;
namespace datacheck {
class WebTools;
}

// "Provjera podataka": the checks ticked, run one after the other into one list of findings,
// which can be copied to the clipboard. One opening allows one run.
class rk_u_chk : public SyFormDialog {
  Q_OBJECT
 public:
  static void Form_Init();
  static bool MakeTables();

  explicit rk_u_chk(QWidget* parent = nullptr);
  ~rk_u_chk() override;

  void chkb_krit_opce_Click();
  void cmdb_krit_uredu_Click();
  void cmdb_proc_prekid_Click();
  // Also starts the administrator's picture and web-shop tools, which the pop-up menu of
  // the list offers while nothing runs.
  void PopUpMenu1_ItemClick(const QString& key);
  bool running() const { return log_ && log_->running; }

  struct Check {
    QCheckBox* box;
    QLabel* done;
    std::function<bool()> run;  // empty: not offered
  };
  std::vector<Check> checks;  // in the order of the run

  QLabel* label_naslov;
  QGroupBox* fram_krit;
  QPushButton* cmdb_krit_uredu;
  QPushButton* cmdb_krit_odustani;
  QGroupBox* fram_proc;
  QListWidget* lbox_proc;
  QProgressBar* pbar_proc;
  QPushButton* cmdb_proc_prekid;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  RunListView view_;
  void Provjera_Pokreni();
  // Runs one tool into the list, with "&Prekid" clearing the run flag; the tool answers
  // false when it stopped on the flag, and the form then closes.
  void runTool(const std::function<bool(datacheck::WebTools&)>& tool);
  std::unique_ptr<stock::yearend::RunLog> log_;
  bool started_ = false;
  bool ended_ = false;
};
