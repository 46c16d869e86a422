#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class TdbText;

// The dialog of an unloading place: one row of VAGADIST ("Dodavanje..." or "Ispravak...");
// the code is fixed once written. A save that fails is told and the dialog stays open.
class vaga_e_dist1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_dist1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsVAGADIST);
  bool Stavka_Edit(Recordset& prsVAGADIST);
  static void Stavka_BrSif_Add();

  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  TdbText* tdbt_vagadist_sif;
  TdbText* tdbt_vagadist_naz;
  QCheckBox* chkb_vagadist_akt;

 protected:
  codelist::Result save(const codelist::Record& row) override;
};
