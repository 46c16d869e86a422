#pragma once
#include <memory>

#include "company/recordset.h"
#include "ui/syformdialog.h"

class QComboBox;
class QPushButton;
class QToolBar;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// "EVIDENCIJA OBRAČUNA SUŠENJA...": the drying settlements of one business unit, optionally of
// one issued goods. Add, edit and view open the drying editor on this list's recordset; delete
// takes a settlement with its rows; lock and unlock work on the selected rows. No print of a
// drying settlement exists, so its command stays disabled.
class vaga_e_obrsusenja0 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja0(QWidget* parent = nullptr);
  ~vaga_e_obrsusenja0() override;

  static void Form_Init();

  void Reload();
  void PopUpMenu1_ItemClick(const QString& key);

  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_View();
  void Isprava_Del();
  void Isprava_Lock(bool locked);

  Recordset& list() { return list_; }
  QString unit() const;
  // The issued goods of a new settlement: the goods filter, else the current settlement's.
  QString newGoods();

  QToolBar* Toolbar1;
  QComboBox* cbox_filter_jed;
  TdbText* tdbt_filter_art;
  TdbText* tdbt_filter_nart;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_print_obracun;
  QPushButton* cmdb_isprava_print_report_art;
  QPushButton* cmdb_isprava_print_report_par;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void layOut();
  void buildPopUp();
  void toolAction(const QString& key);
  bool hasSettlement() const;
  void openEditor(int mode);

  Recordset list_;
  std::unique_ptr<Recordset> rows_;
};
