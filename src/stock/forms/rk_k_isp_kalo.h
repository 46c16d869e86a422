#pragma once
#include "stock/forms/stockgeneratorform.h"

class QComboBox;

// "Kreiranje isprave za kalo": one document of a unit's shrinkage over a period, from each
// article's shrinkage rate applied to its inputs or its outputs.
class rk_k_isp_kalo : public StockGeneratorForm {
  Q_OBJECT
 public:
  // The list's call mode and the unit and kind it proposes (its filters, else its current
  // document).
  static void Form_Init(int mode, const QString& jed, const QString& isp);

  rk_k_isp_kalo(const QString& jed, const QString& isp, QWidget* parent = nullptr);

  void cmdb_krit_ok_Click() { Start(); }

  TdbDate* tdbd_krit_raz_od = nullptr;
  TdbDate* tdbd_krit_raz_do = nullptr;
  QComboBox* cbox_krit_uliz = nullptr;

 protected:
  void Start() override;
  void firstActivation() override;
};
