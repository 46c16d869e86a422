#pragma once
#include "core/currency.h"
#include "ui/syformdialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;
namespace izvod {
class Uvoz;
}

// "Ispravak stavke...": one statement line corrected before the entry is made. It edits
// the import's line record in place and adds the change of the amounts to the import's
// totals; a cancel leaves both as they were. Only kinds 0, 3 and 4 are saved.
class gk_e_is82 : public SyFormDialog {
  Q_OBJECT
 public:
  // Modal on the record's current line.
  static void Stavka_Edit(Recordset& rs, izvod::Uvoz& uvoz, QWidget* parent = nullptr);

  gk_e_is82(Recordset& rs, izvod::Uvoz& uvoz, QWidget* parent = nullptr);
  ~gk_e_is82() override;

  // The save (cmdStavkaUredu): the checks in order, the row written, the totals moved.
  bool cmdStavkaUredu();
  // The invoice picker (F2 in the invoice box): the open items of the partner on the account.
  void OtvoreneStavke_LookUp();

  QComboBox* cbox_tmp_vpr;
  TdbDate* tdbd_tmp_dat;
  TdbText* tdbt_tmp_kon;
  TdbText* tdbt_work_nkon;
  TdbText* tdbt_tmp_ans;
  TdbText* tdbt_work_nans;
  TdbText* tdbt_work_iban;
  TdbText* tdbt_tmp_rac;
  QLabel* ltdbd_tmp_dvo;
  TdbDate* tdbd_tmp_dvo;
  TdbDate* tdbd_tmp_val;
  TdbText* tdbt_tmp_kom;
  TdbText* tdbt_work_nkom;
  TdbText* tdbt_tmp_mjt;
  TdbText* tdbt_work_nmjt;
  TdbText* tdbt_tmp_txt;
  TdbNumber* tdbn_tmp_dug;
  TdbNumber* tdbn_tmp_pot;
  TdbNumber* tdbn_tmp_poz;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;

 private:
  void KontroleIzSloga();
  void SlogIzKontrola();
  void kontoChanged();
  void vrstaChanged();
  void partnerChanged();
  void disable(QWidget* w, bool clear);
  bool fail(const QString& text, QWidget* focus);

  Recordset& rs_;
  izvod::Uvoz& uvoz_;
  int ana_ = 0;
  int mjt_ = 0;
};
