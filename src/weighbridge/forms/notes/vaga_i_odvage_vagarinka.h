#pragma once
#include "report/reportwindow.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TdbNumber;

// "Vagarinka - ispis": the weighbridge tickets of a range of note numbers of one unit and
// scale. The criteria (numbers "Od"/"Do", copies, screen display) give way to the preview,
// from which the tickets are printed or saved as PDF or RTF; without screen display they are
// printed at once and the window closes. Modal.
class vaga_i_odvage_vagarinka : public ReportWindow {
  Q_OBJECT
 public:
  vaga_i_odvage_vagarinka(const QString& unit, const QString& kind, int from, int to,
                          QWidget* parent = nullptr);
  ~vaga_i_odvage_vagarinka() override;

  static void Form_Init(const QString& unit, const QString& kind, int from, int to);

  // "&U redu": the checks, then the tickets built into the preview.
  void cmdb_uredu_Click();
  // "tbopcije": back to the criteria.
  void ShowOptions();

  QTabWidget* tabone_vsp;
  QComboBox* cbox_rbr_tip;
  TdbNumber* tdbn_krit_rbr_od;
  TdbNumber* tdbn_krit_rbr_do;
  TdbNumber* tdbn_krit_bkopija;
  QCheckBox* chkb_krit_ekran;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void onToolbar(const QString& key);

  QString unit_, kind_;
  QWidget* options_ = nullptr;
};
