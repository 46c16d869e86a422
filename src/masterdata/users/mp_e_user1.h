#pragma once
#include <memory>

#include "masterdata/forms/codeeditform.h"
#include "masterdata/users/users.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class SyGrid;
class SyRichTextBox;
class TdbText;

// The user dialog: one user of SUSR (caption "Dodavanje..." or "Ispravak...") on the pages
// "Osnovno" (login, name, OIB, type, password, the right flags), "Prava" (the rights per
// module and function, "&Default" takes the type's defaults from the catalogue), "Poslovne
// jedinice" (the units the user may work in; none: every unit) and "Potpis" (the signature
// as rich text). A stored password is never shown: a typed one replaces it. A new user starts
// as a standard operator with the defaults of that type, and follows the type chosen.
class mp_e_user1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_user1(QWidget* parent = nullptr);
  ~mp_e_user1() override;

  // On the users list (a read-only recordset): a saved user is read into it at once.
  bool Stavka_Add(Recordset& prsSUSR);
  bool Stavka_Edit(Recordset& prsSUSR);

  // The rights of the chosen type, from the catalogue.
  void Prava_Default();
  void Jedinica_Add();
  void Jedinica_Edit();
  void Jedinica_Del();
  // No unit: the user may work in every one.
  void Jedinica_Default();

  // What the grids hold.
  users::Rights Rights();
  QStringList Units();

  QTabWidget* tabs;
  TdbText* tdbt_susr_log;
  TdbText* tdbt_susr_naz;
  TdbText* tdbt_susr_oib;
  TdbText* tdbt_susr_sbp = nullptr;  // only with the plant-protection records
  QComboBox* cbox_susr_typ;
  TdbText* tdbt_susr_pas;
  TdbText* tdbt_susr_pas2;
  QCheckBox* chkb_susr_prr;
  QCheckBox* chkb_susr_prw;
  QCheckBox* chkb_susr_prd;
  QCheckBox* chkb_susr_prt;
  QCheckBox* chkb_susr_nnc;
  QCheckBox* chkb_susr_nrk;
  QCheckBox* chkb_susr_akt;
  SyGrid* tdbg_susrrwd;
  QPushButton* cmdb_default;
  SyGrid* tdbg_susrjed;
  QPushButton* cmdb_jed_dodaj;
  QPushButton* cmdb_jed_ispravi;
  QPushButton* cmdb_jed_obrisi;
  QPushButton* cmdb_jed_default;
  SyRichTextBox* rtxt_susr_potpis;
  QPushButton* cmdb_potpis;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  bool mayWrite() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void basicPage();
  void rightsPage();
  void unitsPage();
  void signaturePage();
  void showRights(const users::Rights& rights);
  void showUnits(const QStringList& units);
  void failed(const QString& procedure, const QString& error);

  std::unique_ptr<Recordset> rights_;
  std::unique_ptr<Recordset> units_;
  bool ready_ = false;
};
