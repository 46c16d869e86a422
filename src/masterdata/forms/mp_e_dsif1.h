#pragma once
#include "masterdata/forms/codeeditform.h"

class TdbText;

// The dialog of the generic code lists: one entry of DSIF of the given kind (the partner
// groups, the colours of invoices, delivery notes and auxiliary documents, the values of the
// article fields ...), with its code, name and the colour chosen from the list of swatches.
// The lookup browser opens it on its list ("Dodavanje..." or "Ispravak...").
class mp_e_dsif1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_dsif1(QWidget* parent = nullptr);

  // Add mode for an entry of the kind, added to the recordset. True when saved.
  bool Stavka_Add(Recordset& prsDSIF, const QString& pvar_dsif_vrs);
  // The recordset's current entry; nothing when it has none.
  bool Stavka_Edit(Recordset& prsDSIF, const QString& pvar_dsif_vrs);

  TdbText* tdbt_dsif_sif;
  TdbText* tdbt_dsif_naz;
  QComboBox* cbox_dsif_bck;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;

 private:
  QString kind_;
};
