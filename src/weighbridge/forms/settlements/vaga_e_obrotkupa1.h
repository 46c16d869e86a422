#pragma once
#include <QRadioButton>
#include <array>
#include <memory>
#include <optional>

#include "weighbridge/forms/settlementeditor.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// A purchase settlement: the header on four pages, the rows of its weighing notes and the
// calculation. Opened by the list on its own recordset, modally; the save writes through that
// recordset (vaga_obr::Pohrani) and marks the notes. Choosing the goods copies their standard.
class vaga_e_obrotkupa1 : public SettlementEditor {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa1(QWidget* parent = nullptr);
  ~vaga_e_obrotkupa1() override;

  // True when the settlement was saved. rows: the list's rows recordset (held, not used).
  bool Isprava_Add(Recordset& list, Recordset& rows, const QString& unit, const QString& kind);

  // The commands of the rows and of the form.
  void Odvage_Ucitaj() override;
  void Stavka_Add() override;
  void Stavka_Edit() override;
  void Stavka_Del() override;
  void ObracunUkupno() override;
  // The full calculation into the fields and rows; false, after telling why, when the
  // settlement's values cannot be settled.
  bool ObracunIzracun();

  // The header as the controls hold it.
  vaga_obr::Record header();
  vaga_obr::Mode mode() const { return mode_; }
  // Whether the standard analyses the property (its fields enabled).
  bool propertyOpen(int p) const;
  bool changed() const;

  TdbText* tdbt_vagazobr_jed;
  TdbText* tdbt_vagazobr_isp;
  TdbNumber* tdbn_vagazobr_rbr;
  TdbDate* tdbd_vagazobr_dat;
  QComboBox* cbox_vagazobr_tip;
  TdbText* tdbt_vagazobr_art;
  TdbText* tdbt_vagazobr_nart;
  QCheckBox* chkb_vagadart_zito;
  TdbNumber* tdbn_vagazobr_rod;
  TdbText* tdbt_vagazobr_parvla;
  TdbText* tdbt_vagazobr_parnvla;
  TdbText* tdbt_vagazobr_parisp;
  TdbText* tdbt_vagazobr_parnisp;
  TdbText* tdbt_vagazobr_parpri;
  TdbText* tdbt_vagazobr_parnpri;
  TdbNumber* tdbn_vagazobr_ulkalo;
  TdbNumber* tdbn_vagazobr_izkalo;
  // The standard's values of the ten properties and the switches of the first eight.
  std::array<TdbNumber*, vaga_standard::kProperties> tdbn_def{};
  std::array<QRadioButton*, vaga_standard::kFactorProperties> optb_umkol{};
  std::array<QRadioButton*, vaga_standard::kFactorProperties> optb_umcij{};
  std::array<QCheckBox*, vaga_standard::kFactorProperties> chkb_bonus{};
  std::array<QCheckBox*, vaga_standard::kFactorProperties> chkb_malus{};
  TdbText* tdbt_vagazobr_defvlatrs;
  QPushButton* cmdb_vagazobr_defvlatrs;
  TdbNumber* tdbn_vagazobr_otkcij;
  QCheckBox* chkb_vagazobr_otkcijtabind;
  TdbText* tdbt_vagazobr_otkcijtabela;
  QPushButton* cmdb_vagazobr_otkcijtabela;
  TdbNumber* tdbn_vagazobr_trootk;
  TdbNumber* tdbn_vagazobr_troizl;
  QCheckBox* chkb_vagazobr_prtstdcij;
  QLabel* lbl_ukupno;
  TdbNumber* tdbn_vagazobr_stdboncij;
  TdbNumber* tdbn_obracun_ot_susenje_cij;
  TdbNumber* tdbn_obracun_ot_susenje_izn;
  TdbText* tdbt_vagazobr_txt;
  QPlainTextEdit* tdbt_vagazobr_mtxt;
  QCheckBox* chkb_vagazobr_izjopnd;
  QCheckBox* chkb_vagazobr_izjprob;

 protected:
  bool open(Recordset& list, Recordset& rows, int mode, const QString& caption) override;
  bool viewing() const override { return mode_ == vaga_obr::Mode::View; }
  std::optional<QString> check() override;
  bool calculate() override { return ObracunIzracun(); }
  bool store() override;
  void firstActivation() override;

 private:
  void layOut();
  void layOutHeader(QTabWidget* tabs);
  void layOutCalculation(QTabWidget* tabs);
  void load();
  void goodsChanged();
  void ownerChanged();
  void partnerName(TdbText* code, TdbText* name);
  void unitOrKindChanged();
  void numberLeft();
  void showStandard(const std::optional<vaga_standard::PurchaseStandard>& s);
  void priceSwitch();
  void tableButton(bool prices);
  int year() const;

  vaga_obr::Mode mode_ = vaga_obr::Mode::View;
  Recordset* listRows_ = nullptr;
};
