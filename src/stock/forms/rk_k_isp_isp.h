#pragma once
#include <QDate>
#include "stock/forms/stockgeneratorform.h"

// "Kreiranje isprava iz isprava": new stock documents copied line for line from the documents
// of one unit and kind in a range of numbers and dates, into a target unit and kind.
class rk_k_isp_isp : public StockGeneratorForm {
  Q_OBJECT
 public:
  static void Form_Init(const QString& jed, const QString& isp, float rbrOd, float rbrDo,
                        const QDate& datOd, const QDate& datDo);

  rk_k_isp_isp(const QString& jed, const QString& isp, float rbrOd, float rbrDo, const QDate& datOd,
               const QDate& datDo, QWidget* parent = nullptr);

  void cmdb_krit_ok_Click() { Start(); }

  TdbText* src_jed = nullptr;  // tdbt_krit_jed
  TdbText* src_isp = nullptr;  // tdbt_krit_isp
  TdbNumber* tdbn_krit_rbr_od = nullptr;
  TdbNumber* tdbn_krit_rbr_do = nullptr;
  TdbDate* tdbd_krit_raz_od = nullptr;
  TdbDate* tdbd_krit_raz_do = nullptr;
  TdbText* tdbt_krit_rmk_jed = nullptr;
  TdbText* tdbt_krit_rmk_isp = nullptr;
  TdbNumber* tdbn_krit_rmk_rbr = nullptr;
  TdbDate* tdbd_krit_rmk_dat = nullptr;
  TdbText* tdbt_krit_rmk_time = nullptr;

 protected:
  void Start() override;
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

 private:
  void proposeTarget();
};
