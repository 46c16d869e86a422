#pragma once
#include <QVector>
#include "ui/syokcanceldialog.h"

class QLabel;
class Recordset;
class TdbNumber;
class TdbText;

// "Unos količina po veličinama": the counted quantity of an inventory line spread over the
// article's sizes, beside each the unit's stock of that size. The sizes must add up to the
// counted quantity, which itself stays as it is.
class inv_e_isp3 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit inv_e_isp3(QWidget* parent = nullptr);
  // The lines' current row is the line; saved when confirmed.
  void Stavka_Size(Recordset& lines);

  TdbNumber* tdbn_pinv_poz;
  TdbText* tdbt_pinv_art;
  TdbText* tdbt_pinv_tart;
  TdbNumber* tdbn_pinv_s_kol;
  QVector<TdbNumber*> tdbn_pinv_s_v;  // tdbn_pinv_s_v01 .. v10
  QVector<TdbNumber*> tdbn_work_zv;   // tdbn_work_zv01 .. zv10
  QVector<QLabel*> label_v;           // label_v01 .. v10

 protected:
  void Confirm() override;

 private:
  Recordset* lines_ = nullptr;
};
