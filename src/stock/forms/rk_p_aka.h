#pragma once
#include <QHash>
#include <memory>
#include <vector>
#include "stock/reports/articleledger.h"
#include "ui/syformdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class TdbText;

// "Analitička kartica artikla - pregled": every stock movement of one article in one unit in
// a business year, with what entered, what left and the running balance after each line,
// four filters collected from the first run, the grid's filter bar, export and the print.
class rk_p_aka : public SyFormDialog {
  Q_OBJECT
 public:
  // Call mode (5: values at the price with tax), unit and article (empty: none). With both
  // codes the card is shown at once.
  static void Form_Init(int pvar_x, const QString& pvar_pjed_sif, const QString& pvar_dart_sif);

  rk_p_aka(int pvar_x, const QString& unit, const QString& article, QWidget* parent = nullptr);
  ~rk_p_aka() override;

  // The run: checks, the selection, the working table bound to the grid, the totals.
  void PrikaziKarticu();
  // Back to the query state.
  void NoviUpit();
  void FilterUkljuci();
  void FilterIskljuci();
  // A new, empty working table with the fields of the current settings; nullptr on failure.
  static std::unique_ptr<Recordset> TmpRs991();

  Recordset* workTable() const { return work_.get(); }
  // The footer of a column by its field ("TMP_UKOL"); empty when the column has none.
  QString footer(const QString& field) const;
  bool resultState() const { return result_; }

  QComboBox* cbox_krit_god;
  TdbText* tdbt_krit_jed;
  TdbText* tdbt_krit_njed;
  TdbText* tdbt_krit_art;
  TdbText* tdbt_krit_nart;
  TdbText* tdbt_krit_jart;
  QPushButton* cmdb_uredu;
  QGroupBox* frame_kar;
  QComboBox* cbox_krit_vp;
  QComboBox* cbox_krit_isp;
  QComboBox* cbox_krit_par;
  QComboBox* cbox_krit_kik;
  SyGrid* tdbg_kar;
  QToolBar* Toolbar1;
  QProgressBar* ProgressBar1;
  QLabel* labelprogressbar1;

 protected:
  void Confirm() override {}
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;
  void keyPressEvent(QKeyEvent* e) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void build();
  void setColumns();
  void fillTable(const std::vector<articleledger::CardRow>& rows);
  void collectFilterValues();
  void setFooters(const articleledger::CardTotals& t);
  void clearFooters();
  void setResult(bool on);
  void toolAction(const QString& key);
  bool refuse(const QString& text, QWidget* focus);
  void showNames();

  int mode_;
  QString unit_, article_;
  bool collect_ = true;
  bool running_ = false;
  bool result_ = false;
  std::unique_ptr<Recordset> work_;
  std::vector<articleledger::Line> lines_;
  QHash<QString, QLabel*> footers_;
  class QGridLayout* footerRow_ = nullptr;
};
