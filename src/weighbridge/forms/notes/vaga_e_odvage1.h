#pragma once
#include <array>
#include <optional>

#include "masterdata/forms/codeeditform.h"
#include "weighbridge/reckoning/odvaga.h"

class QCheckBox;
class QLabel;
class TdbDate;
class TdbNumber;
class TdbText;
class TdbTime;

// The header of a weighing note: unit and scale, number, date and time, goods and crop year,
// the four parties, vehicle, trailer and driver, unloading place, analysis and remark. Add
// takes unit and scale from the list's scale chooser and proposes the next number; edit,
// correction (the weighings too) and view read the list's current note by its AUTOID and keep
// its key, so the save writes that note whatever the list shows by then (the list holds only
// what it shows). The list asks the rights and the lock before it opens the form. Modal.
class vaga_e_odvage1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_odvage1(QWidget* parent = nullptr);

  // True when the note was saved; the list's recordset is then on it.
  bool Isprava_Add(Recordset& list, const QString& scaleItem);
  bool Isprava_Edit(Recordset& list);
  bool Isprava_Shift_Edit(Recordset& list);
  void Isprava_View(Recordset& list);

  // The number the note was stored under.
  int savedNumber() const { return number_; }

  TdbText* tdbt_vagadodv_jed;
  TdbText* tdbt_vagadodv_isp;
  TdbNumber* tdbn_vagadodv_rbr;
  TdbDate* tdbd_vagadodv_dat;
  TdbTime* tdbd_vagadodv_vri;
  TdbText* tdbt_vagadodv_art;
  TdbText* tdbt_vagadodv_nart;
  QCheckBox* chkb_vagadart_zito;
  TdbNumber* tdbn_vagadodv_rod;
  QLabel* lbl_rod;
  TdbText* tdbt_vagadodv_parvla;
  TdbText* tdbt_vagadodv_parnvla;
  TdbText* tdbt_vagadodv_parisp;
  TdbText* tdbt_vagadodv_parnisp;
  TdbText* tdbt_vagadodv_parpri;
  TdbText* tdbt_vagadodv_parnpri;
  TdbText* tdbt_vagadodv_partra;
  TdbText* tdbt_vagadodv_parntra;
  TdbText* tdbt_vagadodv_reg1tra;
  TdbText* tdbt_vagadodv_reg2tra;
  TdbText* tdbt_vagadodv_voztra;
  TdbText* tdbt_vagadodv_mjeist;
  TdbText* tdbt_vagadodv_nmjeist;
  // Moisture to protein, in the order of the quality properties.
  std::array<TdbNumber*, vaga_standard::kProperties> tdbn_analysis{};
  TdbText* tdbt_vagadodv_nap;
  TdbNumber* tdbn_vagadodv_odv1izn;
  TdbDate* tdbd_vagadodv_odv1dat;
  TdbTime* tdbd_vagadodv_odv1vri;
  TdbNumber* tdbn_vagadodv_odv2izn;
  TdbDate* tdbd_vagadodv_odv2dat;
  TdbTime* tdbd_vagadodv_odv2vri;
  TdbNumber* tdbn_vagadodv_odvneto;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  bool mayWrite() override { return true; }
  void Confirm() override;
  void firstActivation() override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  bool open(Recordset& list, vaga_odv::Mode mode, const QString& caption);
  void layOut();
  void goodsChanged();
  void ownerChanged();
  void recomputeNet();
  QString unit() const;

  vaga_odv::Mode mode_ = vaga_odv::Mode::View;
  std::optional<vaga_odv::NoteKey> key_;
  Recordset* notes_ = nullptr;  // the list's notes
  Recordset note_;              // the note edited or viewed, as stored
  QString scaleItem_;
  bool settled_ = false;
  int number_ = 0;
};
