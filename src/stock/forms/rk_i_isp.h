#pragma once
#include "report/reportwindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TdbNumber;
class TdbText;

// "Isprave prometa robnog knjigovodstva - ispis": the stock documents of a unit and kind in a
// range of numbers, in the external or internal layout at a chosen price level, into the
// preview, from which they are printed or saved as PDF, RTF or a spreadsheet of the lines;
// without screen display they go to the printer and the window closes. Modal.
class rk_i_isp : public ReportWindow {
  Q_OBJECT
 public:
  rk_i_isp(const QString& jed, const QString& isp, float from, float to, QWidget* parent = nullptr);
  ~rk_i_isp() override;

  static void Form_Init(int mode, const QString& jed, const QString& isp, float from, float to);

  void cmdb_uredu_Click();
  void ShowOptions();
  // The spreadsheet of the last build's lines.
  static QString SheetPath();

  QTabWidget* tabone_vsp;
  TdbText* tdbt_krit_jed;
  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr_od;
  TdbNumber* tdbn_krit_rbr_do;
  QComboBox* cbox_jed_tip;
  QComboBox* cbox_isp_tip;
  QComboBox* cbox_rbr_tip;
  QComboBox* cbox_krit_oblik;
  QComboBox* cbox_krit_idc;
  QCheckBox* chkb_tip_ispis;
  QCheckBox* chkb_krit_ispis_art_lok;
  QCheckBox* chkb_krit_ispis_kol_nula;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void onToolbar(const QString& key);
  void unitChanged();
  void lookUp(TdbText* box);

  QWidget* options_ = nullptr;
  int unitType_ = 0;
  bool building_ = false;
};
