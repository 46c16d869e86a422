#pragma once
#include <array>

#include "weighbridge/forms/notes/weighingdialog.h"
#include "weighbridge/reckoning/purchasestandard.h"

// "DRUGO VAGANJE": the second weight of a weighing note with its unloading place and the
// analysis values the goods' purchase standard of the note's unit asks for (all ten without
// a standard). The save completes the net weight and locks the note.
class vaga_e_odvage3 : public WeighingDialog {
  Q_OBJECT
 public:
  explicit vaga_e_odvage3(QWidget* parent = nullptr);

  // As the first weighing's entry.
  bool Isprava_DrugoVaganje(Recordset& notes, qint64 autoId, vaga_e_odvage0* list);

  TdbNumber* tdbn_vagadodv_odv1izn;
  TdbDate* tdbd_vagadodv_odv1dat;
  TdbTime* tdbd_vagadodv_odv1vri;
  TdbText* tdbt_vagadodv_mjeist;
  TdbText* tdbt_vagadodv_nmjeist;
  // In the order of the quality properties: moisture, impurities, ... protein.
  std::array<TdbNumber*, vaga_standard::kProperties> tdbn_analysis{};
  TdbNumber* tdbn_vagadodv_odv2izn;

 protected:
  void Confirm() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void setUpAnalysis();
};
