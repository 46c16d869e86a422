#pragma once
#include "ui/syformdialog.h"

class FormBinder;
class QCheckBox;
class QPushButton;
class Recordset;
class TdbText;

// The unit-of-measure dialog: one row of DJMJ, added to or changed in the list's recordset
// (caption "Dodavanje..." or "Ispravak..."; the code is fixed once written). OK, PgDn and
// Shift+F2 save, Esc, Shift+F10 and "Odustani" leave without saving. The widget only binds
// fields and keys; the checks and the save are jmj's.
class mp_e_jmj1 : public SyFormDialog {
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

  // The save: write right, checks, then the unit of work.
  void Pohrani();

  TdbText* tdbt_djmj_sif;
  TdbText* tdbt_djmj_naz;
  TdbText* tdbt_djmj_seu;
  TdbText* tdbt_djmj_neu;
  TdbText* tdbt_djmj_eracuntip;
  QCheckBox* chkb_djmj_int;
  QCheckBox* chkb_djmj_akt;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void firstActivation() override;

 private:
  bool run(Recordset& list, bool adding);
  QWidget* control(const QString& field) const;

  FormBinder* binder_;
  Recordset* list_ = nullptr;
  bool adding_ = false;
  bool saved_ = false;
};
