#pragma once
// The example of how a list and its edit dialog are written on the form foundation. It
// lives with the tests only; the system's own forms follow the same three pieces:
//   1. the reckoning: plain code over a record and the list's recordset (ex_part_logic),
//   2. the edit dialog: named controls, the control collection with its Enter chain, keys,
//   3. the list: a grid over the recordset with its menu, keys, filter row and layout.
// (The two classes need no signals of their own, so they go without Q_OBJECT.)
#include <QDialog>
#include <functional>
#include "ui/sy_ctrla.h"

class QPushButton;
class Recordset;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

namespace ex_part_logic {
struct Partner {
  QVariant sif, naz, rab, dat;
};
// The message that refuses the record, or an empty text.
QString Check(const Partner& p, Recordset& list, bool adding);
// Writes the record into the list's current row (adding: a new row).
bool Save(const Partner& p, Recordset& list, bool adding);
}  // namespace ex_part_logic

class ex_e_part1 : public QDialog, private sy_ctrla_events {
 public:
  explicit ex_e_part1(QWidget* parent = nullptr);

  bool Stavka_Add(Recordset* rs);
  bool Stavka_Edit(Recordset* rs);

  // Stands for the lookup browser: the chosen code, or an empty text when cancelled.
  std::function<QString()> lookUpSif;

  TdbText* tdbt_part_sif;
  TdbText* tdbt_part_naz;
  TdbNumber* tdbn_part_rab;
  TdbDate* tdbd_part_dat;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 private:
  bool run(Recordset* rs, bool adding);
  void save();
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

  sy_ctrla CtrlArray;
  Recordset* rs_ = nullptr;
  bool adding_ = false;
};

class ex_e_part0 : public QDialog {
 public:
  explicit ex_e_part0(QWidget* parent = nullptr);
  void Form_Init(Recordset* rs);

  SyGrid* tdbg_part;
  syLibClsPopUpMenu* PopUpMenu1;
  std::function<void(ex_e_part1&)> prepareEdit;  // lets a test give the dialog its lookup

  void Add();
  void Edit();
  void Remove();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PopUpMenu1_ItemClick(const QString& key);
  Recordset* rs_ = nullptr;
};
