#pragma once
#include <array>

#include "weighbridge/forms/settlementrowform.h"
#include "weighbridge/reckoning/purchasestandard.h"

class TdbDate;
class TdbNumber;
class vaga_e_obrotkupa1;

// One row of a purchase settlement, added or changed by hand in the editor's rows; it returns
// the row and never saves. It reads the settlement's shrinkage, open properties and price
// switch from the editor. A row typed by hand names no weighing note; a note chosen in the
// lookup of the note number is named by the row, so that the save marks it like a loaded
// one (and refuses it when another settlement holds it). Modal.
class vaga_e_obrotkupa2 : public SettlementRowForm {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa2(QWidget* parent = nullptr);

  // True when the row was written into prsTMP991.
  bool Stavka_Add(Recordset& prsTMP991, vaga_e_obrotkupa1* editor);
  bool Stavka_Edit(Recordset& prsTMP991, vaga_e_obrotkupa1* editor);

  TdbNumber* tdbn_vagapobr_poz;
  TdbNumber* tdbn_vagapobr_odvrbr;
  TdbDate* tdbd_vagapobr_odvdat;
  TdbNumber* tdbn_vagapobr_odvnat;
  TdbNumber* tdbn_vagapobr_odvkal;
  TdbNumber* tdbn_vagapobr_odvobk;
  std::array<TdbNumber*, vaga_standard::kProperties> tdbn_odv{};
  TdbNumber* tdbn_vagapobr_otkcij;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void firstActivation() override;
  void LookUp(QWidget* ctrl) override;

 private:
  bool open(Recordset& rows, vaga_e_obrotkupa1* editor, bool adding);
  void naturalChanged();

  struct NoteKey {
    QString unit, kind;
    qint64 number = 0;
  };
  NoteKey chosen_, original_;
  float entry_ = 0, exit_ = 0;
  bool loading_ = false;
};
