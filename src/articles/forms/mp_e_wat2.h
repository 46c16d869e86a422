#pragma once
#include "ui/syformdialog.h"

class QCheckBox;
class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;

// One value of a web attribute (a DWAP row of the caller's recordset): code, name, parent
// values, web slug and web-shop id. A new name reaches the articles that hold the value.
class mp_e_wat2 : public SyFormDialog {
  Q_OBJECT
 public:
  // The attribute and its parent criteria as the attribute dialog holds them.
  struct Attribute {
    QString code, name;
    bool parent1 = false, parent2 = false;
    QString parentAttribute1, parentName1, parentTerm1, parentTermName1;
    QString parentAttribute2, parentName2, parentTerm2, parentTermName2;
  };
  mp_e_wat2(QWidget* parent, const Attribute& a, Recordset& prsDWAP);
  static void Stavka_Add(const Attribute& a, Recordset& prsDWAP);
  static void Stavka_Edit(const Attribute& a, Recordset& prsDWAP);
  static void Stavka_Shift_Edit(const Attribute& a, Recordset& prsDWAP);

  void Pohrani();

  TdbText *tdbt_dwap_atr, *tdbt_dwap_natr;
  QCheckBox *chkb_dwap_rodind1, *chkb_dwap_rodind2;
  TdbText *tdbt_dwap_rodatr1, *tdbt_dwap_rodnatr1, *tdbt_dwap_rodterm1, *tdbt_dwap_rodnterm1;
  TdbText *tdbt_dwap_rodatr2, *tdbt_dwap_rodnatr2, *tdbt_dwap_rodterm2, *tdbt_dwap_rodnterm2;
  TdbText *tdbt_dwap_term, *tdbt_dwap_nterm, *tdbt_dwap_webslug;
  TdbNumber* tdbn_dwap_webid;
  QPushButton *cmdb_dwap_webslug, *cmdb_uredu, *cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;

 private:
  static void edit(const Attribute& a, Recordset& rs, bool unlock);
  void load(bool unlock);
  bool refuse(const QString& text, QWidget* focus, int style);

  Recordset& rows_;
  bool adding_ = true;
};
