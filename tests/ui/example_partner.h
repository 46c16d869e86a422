#pragma once
// A list and its edit dialog over a fabricated recordset, for the tests of the grid, the
// control collection and the dialog base working together. The system's own reference
// form is the units-of-measure list of the master data (docs/forms.md).
// (The two classes need no signals of their own, so they go without Q_OBJECT.)
#include <QDialog>
#include <functional>
#include "ui/syformdialog.h"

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

class ex_e_part1 : public SyFormDialog {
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
  void Confirm() override { save(); }
  void LookUp(QWidget* ctrl) override;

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
