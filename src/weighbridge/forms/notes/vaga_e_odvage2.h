#pragma once
#include "weighbridge/forms/notes/weighingdialog.h"

// "PRVO VAGANJE": the first weight of a weighing note, typed or taken from the scale. The save
// puts the note in the first weighing's state with the net weight of the first weight.
class vaga_e_odvage2 : public WeighingDialog {
  Q_OBJECT
 public:
  explicit vaga_e_odvage2(QWidget* parent = nullptr);

  // The note of autoId in the list's notes; list gives the scale's settings (may be null:
  // the weight is then typed). False when the note is not among the notes.
  bool Isprava_PrvoVaganje(Recordset& notes, qint64 autoId, vaga_e_odvage0* list);

  TdbNumber* tdbn_vagadodv_odv1izn;

 protected:
  void Confirm() override;
};
