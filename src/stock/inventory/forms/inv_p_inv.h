#pragma once
#include "stock/forms/stockgeneratorform.h"

class QCheckBox;
class QComboBox;

// "Kreiranje inventurne liste": a new inventory of one unit from its book stock at the date,
// with the price kind, the initial counted state, the group, location and zero filters and the
// turnover period of the shrinkage allowance.
class inv_p_inv : public StockGeneratorForm {
  Q_OBJECT
 public:
  // The register's call mode and the text of its unit filter ("<Sve>" or "code - name").
  static void Form_Init(int callMode, const QString& unitFilter);
  inv_p_inv(int callMode, const QString& unitFilter, QWidget* parent = nullptr);

  QComboBox* cbox_krit_st_cijene;
  QComboBox* cbox_krit_st_stanje;
  QComboBox* cbox_gru_tip;
  TdbText* tdbt_krit_gru_od;
  TdbText* tdbt_krit_gru_do;
  QComboBox* cbox_lok_tip;
  TdbText* tdbt_krit_lok;
  QCheckBox* chkb_krit_nula;
  TdbDate* tdbd_krit_pro_od;
  TdbDate* tdbd_krit_pro_do;

 protected:
  void Start() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void firstActivation() override;

 private:
  void proposeNumber();
  int callMode_;
  bool dateFirst_ = false;
};
