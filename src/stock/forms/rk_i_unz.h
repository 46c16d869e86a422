#pragma once
#include <QVector>
#include "report/reportwindow.h"
#include "stock/reports/negativestock.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TdbDate;
class TdbText;

// "Ulaz u negativnu zalihu - ispis": the criteria, then the report of the days on which an
// article's stock in the unit ended below zero.
class rk_i_unz : public ReportWindow {
  Q_OBJECT
 public:
  // pvarX: the call mode (kept); pvarJed: the unit, the company's default when empty.
  static void Form_Init(int pvarX, const QString& pvarJed);

  rk_i_unz(const QString& unit, QWidget* parent = nullptr);
  ~rk_i_unz() override;

  void cbox_vrs_tip_Click();
  void cmdb_uredu_Click();
  void ShowCriteria();

  QWidget* criteria;
  QTabWidget* tabone_vsp;
  QComboBox* cbox_jed_tip;
  TdbText* tdbt_krit_jed;
  QComboBox* cbox_raz_tip;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;
  QComboBox* cbox_vrs_tip;
  QComboBox* cbox_krit_vrs;
  QComboBox* cbox_krit_nispisa;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  QProgressBar* ProgressBar1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void onToolbar(const QString& key);
  negativestock::Criteria criteria_;
};
