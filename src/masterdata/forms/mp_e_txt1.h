#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class TdbText;
class TdbTextMulti;

// The text dialog: one row of DTXT (caption "Dodavanje..." or "Ispravak..."). The text is
// plain, as documents take it over into their notes; "..." opens it in the large text editor.
class mp_e_txt1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_txt1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsDTXT);
  bool Stavka_Edit(Recordset& prsDTXT);
  // From the lookup browser: add on a recordset of the dialog's own.
  static void Stavka_BrSif_Add();

  // The list's query and the table it needs.
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  TdbText* tdbt_dtxt_sif;
  TdbText* tdbt_dtxt_naz;
  TdbTextMulti* tdbt_dtxt_mtxt;
  QPushButton* cmdb_mtxt;
  QCheckBox* chkb_dtxt_akt;

 protected:
  codelist::Result save(const codelist::Record& row) override;
};
