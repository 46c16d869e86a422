#pragma once
#include <memory>

#include "partners/reports/partnerlist.h"
#include "report/listprintwindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;
class Recordset;
class TdbText;

// The partner list print ("Partneri - ispis"): the criteria first; "&U redu" selects the
// partners and prints them as a short or extended list or as address labels, with the
// spreadsheet side table when the workstation asks for it.
class mp_i_par : public ListPrintWindow {
  Q_OBJECT
 public:
  explicit mp_i_par(QWidget* parent = nullptr);
  ~mp_i_par() override;
  static void Form_Init();

  void ShowCriteria();
  // Checks the criteria, then selects and prints; false when a criterion is missing.
  bool cmdb_uredu_Click();
  partner_list::Criteria criteria() const;

  QWidget* tabone_frame0;
  QComboBox* cbox_par_tip;
  TdbText* tdbt_krit_par_od;
  TdbText* tdbt_krit_par_do;
  QComboBox* cbox_gru_tip;
  QComboBox* cbox_krit_gru;
  QComboBox* cbox_vrs_tip;
  QComboBox* cbox_krit_vrs;
  QComboBox* cbox_vrn_tip;
  QComboBox* cbox_krit_vrn;
  QCheckBox* chkb_krit_akt;
  QCheckBox* chkb_krit_web;
  QCheckBox* chkb_krit_eracun;
  QComboBox* cbox_krit_sort;
  QComboBox* cbox_krit_ispis;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  // The document is built by "&U redu", not on every activation.
  bool event(QEvent* e) override { return ReportWindow::event(e); }
  void setPageTexts() override;
  QStringList sideColumns() const override { return partner_list::SideColumns(); }
  void buildList(ReportSheet* side) override;
  QString xlsName() const override { return QStringLiteral("Partneri"); }

 private:
  void onToolbar(const QString& key);
  void fillGroups();
  std::unique_ptr<Recordset> selection_;
  partner_list::Criteria criteria_;
};
