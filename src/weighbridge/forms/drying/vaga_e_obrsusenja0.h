#pragma once
#include "weighbridge/forms/settlementlist.h"

// "EVIDENCIJA OBRAČUNA SUŠENJA...": the drying settlements of one business unit, optionally of
// one issued goods. Add, edit and view open the drying editor on this list's recordset; delete
// takes a settlement with its rows; lock and unlock work on the selected rows. No print of a
// drying settlement exists, so its command stays disabled.
class vaga_e_obrsusenja0 : public SettlementList {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja0(QWidget* parent = nullptr);
  ~vaga_e_obrsusenja0() override;

  static void Form_Init();

  QString kind() const override;
  // The issued goods of a new settlement: the goods filter, else the current settlement's.
  QString newGoods();

 protected:
  void openEditor(int mode) override;
};
