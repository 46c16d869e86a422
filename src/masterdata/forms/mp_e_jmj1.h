#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class TdbText;

// The unit-of-measure dialog: one row of DJMJ (caption "Dodavanje..." or "Ispravak...").
class mp_e_jmj1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_jmj1(QWidget* parent = nullptr);

  // Add mode on the list's recordset: a saved unit is a row of the list at once. True when
  // a unit was saved.
  bool Stavka_Add(Recordset& prsDJMJ);
  // The list's current row; nothing when the list has no row.
  bool Stavka_Edit(Recordset& prsDJMJ);

  // From the lookup browser: add on a recordset of the dialog's own, and edit the
  // browser's current row; both make sure the table exists first.
  static void Stavka_BrSif_Add();
  static void Stavka_BrSif_Edit(Recordset& prsDJMJ);

  // The list's query and the table it needs.
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  TdbText* tdbt_djmj_sif;
  TdbText* tdbt_djmj_naz;
  TdbText* tdbt_djmj_seu;
  TdbText* tdbt_djmj_neu;
  TdbText* tdbt_djmj_eracuntip;
  QCheckBox* chkb_djmj_int;
  QCheckBox* chkb_djmj_akt;

 protected:
  codelist::Result save(const codelist::Record& row) override;
};
