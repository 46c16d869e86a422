#pragma once
#include <memory>

#include "masterdata/forms/codeeditform.h"
#include "weighbridge/reckoning/drying.h"

class QCheckBox;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// A drying settlement: issuing and receiving warehouse and goods, the rows of its weighing
// notes with their total quantity and weighted moisture, and a note. Opened by the list on its
// own recordset, modally; the save writes through that recordset (vaga_obs::Pohrani) and
// changes no weighing note.
class vaga_e_obrsusenja1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja1(QWidget* parent = nullptr);
  ~vaga_e_obrsusenja1() override;

  // True when the settlement was saved. rows: the list's rows recordset (held, not used).
  // goods: the issued goods of a new settlement (may be empty).
  bool Isprava_Add(Recordset& list, Recordset& rows, const QString& unit, const QString& goods);
  bool Isprava_Edit(Recordset& list, Recordset& rows);
  void Isprava_View(Recordset& list, Recordset& rows);

  void Odvage_Ucitaj();
  void Stavka_Add();
  void Stavka_Edit();
  void Stavka_Del();
  bool Pohrani();
  void Odustani();
  void ObracunUkupno();
  void PopUpMenu1_ItemClick(const QString& key);

  vaga_obs::Record header();
  Recordset& rows() { return *rows_; }
  vaga_obs::Mode mode() const { return mode_; }

  QTabWidget* TabOne1;
  QToolBar* Toolbar1;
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
  SyGrid* TDBGrid1;
  TdbText* tdbt_work_nart;
  TdbNumber* tdbn_vagazobs_ukkol;
  TdbNumber* tdbn_vagazobs_ukvla;
  QPushButton* cmdb_poz_read;
  QPushButton* cmdb_poz_add;
  QPushButton* cmdb_poz_edit;
  QPushButton* cmdb_poz_del;
  TdbText* tdbt_vagazobs_txt;
  QPlainTextEdit* tdbt_vagazobs_mtxt;
  QPushButton* cmdb_mtxt;
  QCheckBox* chkb_update;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  codelist::Result save(const codelist::Record&) override { return codelist::Result(); }
  void Confirm() override { Pohrani(); }
  void reject() override { Odustani(); }
  void keyPressEvent(QKeyEvent* e) override;
  void firstActivation() override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  bool open(Recordset& list, Recordset& rows, vaga_obs::Mode mode, const QString& caption);
  void layOut();
  void layOutHeader(QTabWidget* tabs);
  void layOutRows(QTabWidget* tabs);
  void unitName(TdbText* code, TdbText* name);
  void goodsChanged(TdbText* code, TdbText* name, TdbText* tax);
  void numberLeft();
  void textCodeChanged();

  vaga_obs::Mode mode_ = vaga_obs::Mode::View;
  vaga_obs::Record header_;
  std::unique_ptr<Recordset> rows_;
  bool loading_ = false;
};
