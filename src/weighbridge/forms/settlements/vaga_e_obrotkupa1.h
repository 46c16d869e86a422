#pragma once
#include <QRadioButton>
#include <array>
#include <memory>
#include <optional>

#include "masterdata/forms/codeeditform.h"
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
class vaga_e_obrotkupa1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa1(QWidget* parent = nullptr);
  ~vaga_e_obrotkupa1() override;

  // True when the settlement was saved. rows: the list's rows recordset (held, not used).
  bool Isprava_Add(Recordset& list, Recordset& rows, const QString& unit, const QString& kind);
  bool Isprava_Edit(Recordset& list, Recordset& rows);
  void Isprava_View(Recordset& list, Recordset& rows);

  // The commands of the rows and of the form.
  void Odvage_Ucitaj();
  void Stavka_Add();
  void Stavka_Edit();
  void Stavka_Del();
  bool Pohrani();
  void Odustani();
  void ObracunUkupno();
  // The full calculation into the fields and rows; false, after telling why, when the
  // settlement's values cannot be settled.
  bool ObracunIzracun();
  void PopUpMenu1_ItemClick(const QString& key);

  // The header as the controls hold it, and the rows.
  vaga_obr::Record header();
  Recordset& rows() { return *rows_; }
  vaga_obr::Mode mode() const { return mode_; }
  // Whether the standard analyses the property (its fields enabled).
  bool propertyOpen(int p) const;
  bool changed() const;

  QTabWidget* TabOne1;
  QToolBar* Toolbar1;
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
  SyGrid* TDBGrid1;
  QLabel* lbl_ukupno;
  QPushButton* cmdb_poz_read;
  QPushButton* cmdb_poz_add;
  QPushButton* cmdb_poz_edit;
  QPushButton* cmdb_poz_del;
  TdbNumber* tdbn_vagazobr_stdboncij;
  TdbNumber* tdbn_obracun_ot_susenje_cij;
  TdbNumber* tdbn_obracun_ot_susenje_izn;
  TdbText* tdbt_vagazobr_txt;
  QPlainTextEdit* tdbt_vagazobr_mtxt;
  QPushButton* cmdb_mtxt;
  QCheckBox* chkb_vagazobr_izjopnd;
  QCheckBox* chkb_vagazobr_izjprob;
  QCheckBox* chkb_update;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  codelist::Result save(const codelist::Record&) override { return codelist::Result(); }
  void Confirm() override { Pohrani(); }
  void reject() override { Odustani(); }
  void keyPressEvent(QKeyEvent* e) override;
  void firstActivation() override;

 private:
  bool open(Recordset& list, Recordset& rows, vaga_obr::Mode mode, const QString& caption);
  void layOut();
  void layOutHeader(QTabWidget* tabs);
  void layOutRows(QTabWidget* tabs);
  void layOutCalculation(QTabWidget* tabs);
  void load();
  void goodsChanged();
  void ownerChanged();
  void partnerName(TdbText* code, TdbText* name);
  void unitOrKindChanged();
  void textCodeChanged();
  void numberLeft();
  void showStandard(const std::optional<vaga_standard::PurchaseStandard>& s);
  void priceSwitch();
  void tableButton(bool prices);
  int year() const;

  vaga_obr::Mode mode_ = vaga_obr::Mode::View;
  vaga_obr::Record header_;
  std::unique_ptr<Recordset> rows_;
  Recordset* listRows_ = nullptr;
  bool loading_ = false;
  bool done_ = false;
};
