#pragma once
#include "stock/forms/stockgeneratorform.h"

class QComboBox;

// "Kreiranje inventurne liste" without a menu entry: a new inventory of one unit of a given
// type from the ledger, for one group or all, without the book breakdown.
class inv_k_inv : public StockGeneratorForm {
  Q_OBJECT
 public:
  // pvar_x: the type of unit (PJED_TIP) the form works for.
  static void Form_Init(int pvar_x);
  explicit inv_k_inv(int pvar_x, QWidget* parent = nullptr);

  QComboBox* cbox_gru_tip;
  TdbText* tdbt_krit_gru;
  QComboBox* cbox_krit_st_stanje;

 protected:
  void Start() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;

 private:
  void proposeNumber();
  int tip_;
};
