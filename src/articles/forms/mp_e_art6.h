#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class TdbText;

// One web label of an article, added to or changed in the article form's working rows of DWOA.
class mp_e_art6 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art6(QWidget* parent, const QString& pvarArt, Recordset& prsTMPDWOA);
  static void Stavka_Add(const QString& pvarArt, Recordset& prsTMPDWOA);
  static void Stavka_Edit(const QString& pvarArt, Recordset& prsTMPDWOA);

  void Pohrani();

  TdbText *tdbt_dwoa_ozn, *tdbt_dwoa_nozn;
  QPushButton *cmdb_uredu, *cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;

 private:
  QString article_;
  Recordset& rows_;
  bool adding_ = true;
};
