#pragma once
#include <array>

#include "masterdata/forms/codeeditform.h"
#include "weighbridge/reckoning/purchasestandard.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TdbNumber;
class TdbText;

// The editor of a purchase standard: one row of VAGADCIJ for a unit and goods ("Dodavanje..."
// or "Ispravak..."), with the drying-cost and price tables edited in their own dialogs. The
// prices are in the unit of the business year (kn/kg before 2023, EUR/t from 2023); a
// standard written in the other unit opens with its prices emptied, to be written again.
class vaga_e_dcij1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_dcij1(QWidget* parent = nullptr);

  // A new standard of the unit (the list's), and the list's current standard; true when it
  // was saved.
  bool Stavka_Add(const QString& pvarJedSif, Recordset& prsVAGADCIJ);
  bool Stavka_Edit(const QString& pvarJedSif, Recordset& prsVAGADCIJ);

  TdbText* tdbt_vagadcij_jed;
  TdbText* tdbt_work_njed;
  TdbText* tdbt_vagadcij_art;
  TdbText* tdbt_work_nart;
  TdbText* tdbt_work_jart;
  TdbNumber* tdbn_vagadcij_ulkalo;
  TdbNumber* tdbn_vagadcij_izkalo;
  // By property, moisture to oil: the standard, settled on ("Um.količinu", "Um.cijenu"),
  // bonus and malus.
  std::array<TdbNumber*, vaga_standard::kFactorProperties> tdbn_def{};
  std::array<QComboBox*, vaga_standard::kFactorProperties> cbox_umkic{};
  std::array<QCheckBox*, vaga_standard::kFactorProperties> chkb_bonus{};
  std::array<QCheckBox*, vaga_standard::kFactorProperties> chkb_malus{};
  TdbNumber* tdbn_vagadcij_defhek;
  TdbNumber* tdbn_vagadcij_defpro;
  TdbText* tdbt_vagadcij_defvlatrs;
  QPushButton* cmdb_vagadcij_defvlatrs;
  TdbNumber* tdbn_vagadcij_otkcij;
  QCheckBox* chkb_vagadcij_otkcijtabind;
  QPushButton* cmdb_vagadcij_otkcijtabela;
  TdbText* tdbt_vagadcij_otkcijtabela;
  TdbNumber* tdbn_vagadcij_trootk;
  TdbNumber* tdbn_vagadcij_troizl;
  QCheckBox* chkb_vagadcij_prtstdcij;
  QLabel* lbl_otkcij;
  QLabel* lbl_trootk;
  QLabel* lbl_troizl;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;

 private:
  TdbNumber* number(const char* name, const char* format);
  void layOut();
  void bindAll();
  void refreshNames();
  void applyPriceTable();

  QString unit_;
  int year_ = 0;
};
