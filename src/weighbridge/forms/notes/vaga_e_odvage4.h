#pragma once
#include <optional>

#include "ui/syokcanceldialog.h"
#include "weighbridge/reckoning/odvaga.h"

class QLabel;
class QPushButton;
class Recordset;
class TdbNumber;

// "Analiza...": one weighing note shown read-only with five of its analysis values to edit
// (moisture, impurities, defective, broken and burnt grains). The save writes the note the
// dialog was opened on, with the audit line "analiza"; a note taken by a settlement keeps its
// values. Modal; no command of the list opens it.
class vaga_e_odvage4 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit vaga_e_odvage4(QWidget* parent = nullptr);

  // The list's current note; true when the values were saved.
  bool Isprava_Analiza(Recordset& notes);

  QLabel* lbl_note;
  TdbNumber* tdbn_vagadodv_anavla;
  TdbNumber* tdbn_vagadodv_anapri;
  TdbNumber* tdbn_vagadodv_anadef;
  TdbNumber* tdbn_vagadodv_analom;
  TdbNumber* tdbn_vagadodv_ananag;

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  Recordset* notes_ = nullptr;
  Recordset note_;  // the note as stored when the dialog opened
  std::optional<vaga_odv::NoteKey> key_;
  bool saved_ = false;
};
