#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class QTabWidget;
class TdbDate;
class TdbNumber;
class TdbText;
class TdbTextMulti;

// The tax-group dialog: one row of DPOR (caption "Dodavanje porezne grupe..." or
// "Ispravak porezne grupe..."), on the pages "Osnovno", "Konta", "e-Račun" and "Web".
class mp_e_por1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_por1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsDPOR);
  bool Stavka_Edit(Recordset& prsDPOR);
  // From the lookup browser: add on a recordset of the dialog's own.
  static void Stavka_BrSif_Add();

  // The list's query and the tables it needs.
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  QTabWidget* tabs;
  TdbText* tdbt_dpor_sif;
  TdbText* tdbt_dpor_naz;
  TdbText* tdbt_dpor_sp1;
  TdbText* tdbt_dpor_sp2;
  QComboBox* cbox_dpor_vosl;
  TdbTextMulti* tdbt_dpor_oosl;
  TdbDate* tdbd_dpor_dva;
  TdbDate* tdbd_dpor_dvp;
  QCheckBox* chkb_dpor_akt;
  TdbNumber* tdbn_dpor_webid;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
};
