#pragma once
#include "ui/syformdialog.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class TdbDate;
class TdbNumber;
class TdbText;

// "Kreiranje kalkulacije-otkupnog bloka iz obračuna": one purchase settlement written as one
// procurement document (header and one line) under the chosen unit, kind, number, date and
// partner. Opened by the settlement list for the settlement under its cursor.
class vaga_k_obrotkupa_kal : public SyFormDialog {
  Q_OBJECT
 public:
  explicit vaga_k_obrotkupa_kal(QWidget* parent = nullptr);

  // Unit, kind, number of the settlement and the proposed partner; shows the form modally.
  static void Form_Init(const QString& jed, const QString& isp, qint32 rbr, const QString& par);

  TdbText* tdbt_krit_jed;
  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr;
  TdbText* tdbt_krit_kal_jed;
  TdbText* tdbt_krit_kal_isp;
  TdbNumber* tdbn_krit_kal_rbr;
  TdbDate* tdbd_krit_kal_dat;
  TdbText* tdbt_krit_kal_time;
  TdbText* tdbt_krit_kal_par;
  QPushButton* cmdb_krit_ok;
  QGroupBox* fram_proc;
  QListWidget* lbox_proc;
  QPushButton* cmdb_proc_cancel;

  void Kreiraj();

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void log(const QString& line);
  void propose();
  void enableCriteria(bool on);
  bool busy_ = false;
};
