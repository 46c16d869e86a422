#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class TdbText;

// The dialog of weighed goods: one row of VAGADART ("Dodavanje..." or "Ispravak..."); the
// code is fixed once written. An inactive tax group is refused as soon as its field is left.
class vaga_e_dart1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_dart1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsVAGADART);
  bool Stavka_Edit(Recordset& prsVAGADART);

  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  TdbText* tdbt_vagadart_sif;
  TdbText* tdbt_vagadart_naz;
  TdbText* tdbt_vagadart_jm;
  TdbText* tdbt_vagadart_por;
  QCheckBox* chkb_vagadart_zito;
  QCheckBox* chkb_vagadart_akt;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
};
