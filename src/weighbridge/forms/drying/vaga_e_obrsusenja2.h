#pragma once
#include "weighbridge/forms/settlementrowform.h"

class TdbDate;
class TdbNumber;
class vaga_e_obrsusenja1;

// One row of a drying settlement, added or changed by hand: position, the note's number and
// date, quantity and moisture. It returns the row into the editor's recordset and never saves;
// a row typed here names no note unit and kind. Modal.
class vaga_e_obrsusenja2 : public SettlementRowForm {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja2(QWidget* parent = nullptr);

  // True when the row was written into prsTMP991.
  bool Stavka_Add(Recordset& prsTMP991, vaga_e_obrsusenja1* editor);
  bool Stavka_Edit(Recordset& prsTMP991, vaga_e_obrsusenja1* editor);

  TdbNumber* tdbn_vagapobs_poz;
  TdbNumber* tdbn_vagapobs_odvrbr;
  TdbDate* tdbd_vagapobs_odvdat;
  TdbNumber* tdbn_vagapobs_odvkol;
  TdbNumber* tdbn_vagapobs_odvvla;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void firstActivation() override;
  void LookUp(QWidget* ctrl) override;

 private:
  bool open(Recordset& rows, vaga_e_obrsusenja1* editor, bool adding);
};
