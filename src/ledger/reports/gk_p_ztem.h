#pragma once
#include <QDate>
#include <memory>
#include "ui/syformdialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;

// "Zbrojna temeljnica - pregled": the business year's journal lines of one kind (or all), a
// range of numbers and a period summed per account, with the grand totals under the grid.
class gk_p_ztem : public SyFormDialog {
  Q_OBJECT
 public:
  // Zero or missing dates stand for the business year's first and last day.
  static void Form_Init(const QString& kind, double first, double last, const QDate& from,
                        const QDate& to);
  // A new, empty result set; nullptr (logged) on failure.
  static std::unique_ptr<Recordset> TmpRsZTem();

  gk_p_ztem(const QString& kind, double first, double last, const QDate& from, const QDate& to,
            QWidget* parent = nullptr);
  ~gk_p_ztem() override;

  void ZbrojnaTemeljnicaPrikazi();
  void NoviUpit();
  void ZbrojnaTemeljnicaIspis();

  Recordset* result() const { return result_.get(); }
  bool resultState() const { return shown_; }

  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr_od;
  TdbNumber* tdbn_krit_rbr_do;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;
  QPushButton* cmdb_uredu;
  SyGrid* TDBGrid1;
  QLabel* footer_dug;
  QLabel* footer_pot;
  QProgressBar* ProgressBar1;
  QToolBar* tbar_bil;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void setShown(bool on);

  std::unique_ptr<Recordset> result_;
  bool shown_ = false;
  bool running_ = false;
  bool closePending_ = false;
};
