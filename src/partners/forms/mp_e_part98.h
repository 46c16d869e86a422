#pragma once
#include "ui/syformdialog.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;

// The bulk change of the partners' collection status ("status") or of their kind from the
// ledger ("vrsta"); the partner list is read again afterwards.
class mp_e_part98 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_part98(QWidget* parent, const QString& pvarCall, Recordset& prsPART);
  static void Form_Init(const QString& pvarCall, Recordset& prsPART);

  void StatusOk();
  void KindOk();

  QTabWidget* TabOne1;
  TdbText* tdbt_status_krit_par_od;
  TdbText* tdbt_status_krit_par_do;
  QComboBox* cbox_status_krit_ista_old;
  QComboBox* cbox_status_krit_ista_new;
  TdbDate* tdbd_status_krit_dsta;
  TdbNumber* tdbn_vrsta_krit_godine;
  QPushButton* cmdb_vrsta_uredu;

 protected:
  void Confirm() override {}

 private:
  void refreshList();
  Recordset& list_;
};
