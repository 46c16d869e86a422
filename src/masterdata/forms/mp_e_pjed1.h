#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class QTabWidget;
class TdbDate;
class TdbNumber;
class TdbText;

// The business-unit dialog: one row of PJED (caption "Dodavanje poslovne jedinice" or
// "Ispravak poslovne jedinice") on the pages "Osnovno" (code, name, type, address, signatory),
// "Poslovanje" (cost method, price method, printed prices, the switches of stock, web shop,
// e-invoices and waste records), "Fiskalizacija" (premises data and working hours) and "FTP"
// (price-list and stock upload and download). A stored FTP password is never shown: a typed
// one replaces it.
class mp_e_pjed1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit mp_e_pjed1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset& prsPJED);
  bool Stavka_Edit(Recordset& prsPJED);
  // From the lookup browser: add on a recordset of the dialog's own.
  static void Stavka_BrSif_Add();

  // The list's query and the tables the unit needs (PJED, the settings, the waste locations).
  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  QTabWidget* tabs;
  TdbText* tdbt_pjed_sif;
  TdbText* tdbt_pjed_naz;
  QComboBox* cbox_pjed_tip;
  QCheckBox* chkb_pjed_eracun;
  TdbText* tdbt_pjed_eracunsif;
  QCheckBox* chkb_pjed_otpad;
  TdbNumber* tdbn_pjed_otpad_idlok;
  TdbDate* tdbd_pjed_rvrdpp;
  TdbText* tdbt_pjed_ftp_ul_password;
  TdbText* tdbt_pjed_ftp_dl_password;
  QCheckBox* chkb_pjed_akt;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;

 private:
  void basicPage();
  void tradePage();
  void fiscalPage();
  void ftpPage();
};
