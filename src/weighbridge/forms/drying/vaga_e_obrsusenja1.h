#pragma once
#include <memory>

#include "weighbridge/forms/settlementeditor.h"
#include "weighbridge/reckoning/drying.h"

class QPlainTextEdit;
class TdbDate;
class TdbNumber;
class TdbText;

// A drying settlement: issuing and receiving warehouse and goods, the rows of its weighing
// notes with their total quantity and weighted moisture, and a note. Opened by the list on its
// own recordset, modally; the save writes through that recordset (vaga_obs::Pohrani) and
// changes no weighing note.
class vaga_e_obrsusenja1 : public SettlementEditor {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja1(QWidget* parent = nullptr);
  ~vaga_e_obrsusenja1() override;

  // True when the settlement was saved. rows: the list's rows recordset (held, not used).
  // goods: the issued goods of a new settlement (may be empty).
  bool Isprava_Add(Recordset& list, Recordset& rows, const QString& unit, const QString& goods);

  void Odvage_Ucitaj() override;
  void Stavka_Add() override;
  void Stavka_Edit() override;
  void Stavka_Del() override;
  void ObracunUkupno() override;

  vaga_obs::Record header();
  vaga_obs::Mode mode() const { return mode_; }

  TdbText* tdbt_vagazobs_jed;
  TdbText* tdbt_vagazobs_isp;
  TdbNumber* tdbn_vagazobs_rbr;
  TdbDate* tdbd_vagazobs_dat;
  QComboBox* cbox_vagazobs_tip;
  TdbText* tdbt_vagazobs_ijed;
  TdbText* tdbt_vagazobs_nijed;
  TdbText* tdbt_vagazobs_iart;
  TdbText* tdbt_vagazobs_niart;
  TdbText* tdbt_work_poriart;
  TdbText* tdbt_vagazobs_ujed;
  TdbText* tdbt_vagazobs_nujed;
  TdbText* tdbt_vagazobs_uart;
  TdbText* tdbt_vagazobs_nuart;
  TdbText* tdbt_work_poruart;
  TdbText* tdbt_work_nart;
  TdbNumber* tdbn_vagazobs_ukkol;
  TdbNumber* tdbn_vagazobs_ukvla;
  TdbText* tdbt_vagazobs_txt;
  QPlainTextEdit* tdbt_vagazobs_mtxt;

 protected:
  bool open(Recordset& list, Recordset& rows, int mode, const QString& caption) override;
  bool viewing() const override { return mode_ == vaga_obs::Mode::View; }
  std::optional<QString> check() override;
  bool store() override;
  void firstActivation() override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void layOut();
  void layOutHeader(QTabWidget* tabs);
  void unitName(TdbText* code, TdbText* name);
  void goodsChanged(TdbText* code, TdbText* name, TdbText* tax);
  void numberLeft();

  vaga_obs::Mode mode_ = vaga_obs::Mode::View;
};
