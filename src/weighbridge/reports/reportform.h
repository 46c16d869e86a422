#pragma once
#include <QDate>
#include <vector>
#include "report/reportwindow.h"
#include "ui/sy_ctrla.h"
#include "weighbridge/reports/notesreport.h"
#include "weighbridge/reports/settlementreport.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TdbDate;
class TdbText;

// The frame of the four weighing and settlement reports: the criteria screen (the grid
// "Filter", "Tip", "Od", "Do" of the report's rows, "&U redu" and "&Odustani"), then the
// preview under the toolbar with printing, PDF or RTF and the report's own spreadsheet.
// Modal; Esc while a list is drawn stops it after the current group.
class vaga_i_report : public ReportWindow, public sy_ctrla_events {
  Q_OBJECT
 public:
  explicit vaga_i_report(vaga_izv::Report report, QWidget* parent = nullptr);
  ~vaga_i_report() override;

  // The right of the report, its tables, then the window until it closes.
  static void Open(vaga_izv::Report report);

  // The criteria as the controls give them.
  vaga_izv::Criteria criteria() const;
  // "&U redu": the checks, the data step, the preview and the list.
  void cmdb_uredu_Click();
  void ShowCriteria();
  // A month of the business year from the period list (1 to 12), or 0 for "Od/Do".
  void cbox_raz_tip_Click();

  vaga_izv::Report report() const { return report_; }
  // The last list: whether it was drawn to its end.
  bool complete() const { return outcome_.complete; }
  const vaga_izv::Outcome& outcome() const { return outcome_; }

  QWidget* tabone_vsp = nullptr;
  QComboBox* cbox_jed_tip = nullptr;
  TdbText* tdbt_krit_jed = nullptr;
  QComboBox* cbox_isp_tip = nullptr;
  TdbText* tdbt_krit_isp = nullptr;
  QComboBox* cbox_raz_tip = nullptr;
  TdbDate* tdbd_krit_raz_od = nullptr;
  TdbDate* tdbd_krit_raz_do = nullptr;
  QComboBox* cbox_obr_tip = nullptr;
  QComboBox* cbox_krit_obr = nullptr;
  QComboBox* cbox_art_tip = nullptr;
  TdbText* tdbt_krit_art = nullptr;
  QComboBox* cbox_parvla_tip = nullptr;
  TdbText* tdbt_krit_parvla = nullptr;
  QComboBox* cbox_parisp_tip = nullptr;
  TdbText* tdbt_krit_parisp = nullptr;
  QComboBox* cbox_parpri_tip = nullptr;
  TdbText* tdbt_krit_parpri = nullptr;
  QComboBox* cbox_mjeist_tip = nullptr;
  TdbText* tdbt_krit_mjeist = nullptr;
  QComboBox* cbox_krit_tok = nullptr;
  QComboBox* cbox_krit_sort = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void build();
  QComboBox* typeList(const char* name, bool all);
  void codeRow(const QString& label, QComboBox*& type, const char* typeName, TdbText*& box,
               const char* boxName);
  void setTypeRule(QComboBox* type, TdbText* box);
  void LookUp(QWidget* ctrl);
  void onToolbar(const QString& key);
  void exportXls();
  // The data step: false when nothing is to be drawn (no rows, refused, stopped).
  bool PrepareData();
  void PrintList();
  bool refuse(const QString& text, QWidget* focus);

  vaga_izv::Report report_;
  sy_ctrla chain_{this};
  class QGridLayout* grid_ = nullptr;
  int rows_ = 0;
  bool closing_ = false;
  std::vector<vaga_izv::NoteRow> notes_;
  std::vector<vaga_izv::SettlementRow> settlements_;
  vaga_izv::Outcome outcome_;
};

// The forms by their names, each opened by its Form_Init.
struct vaga_i_odvage_ppa {
  static void Form_Init() { vaga_i_report::Open(vaga_izv::Report::NotesByGoods); }
};
struct vaga_i_odvage_ppp {
  static void Form_Init() { vaga_i_report::Open(vaga_izv::Report::NotesByPartners); }
};
struct vaga_i_obrotkupa_ppa {
  static void Form_Init() { vaga_i_report::Open(vaga_izv::Report::SettlementsByGoods); }
};
struct vaga_i_obrotkupa_ouir {
  static void Form_Init() { vaga_i_report::Open(vaga_izv::Report::SettlementsInOut); }
};
