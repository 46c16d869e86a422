#pragma once
#include <memory>

#include "company/recordset.h"
#include "ui/syformdialog.h"

class QComboBox;
class QPushButton;
class QTabBar;
class QToolBar;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// "EVIDENCIJA OBRAČUNA...": the purchase settlements of one business unit under the tabs in
// ("&ULAZ", kind 1) and out ("&IZLAZ", kind 2), optionally of one goods. Add, edit and view
// open the settlement editor on this list's recordset; delete frees the settlement's notes;
// lock and unlock work on the selected rows. The prints and the procurement document are
// the forms registered under their names, disabled while none is.
class vaga_e_obrotkupa0 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa0(QWidget* parent = nullptr);
  ~vaga_e_obrotkupa0() override;

  static void Form_Init();

  // The settlements of the chosen unit, tab and goods, on the newest one.
  void Reload();
  void PopUpMenu1_ItemClick(const QString& key);

  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_View();
  void Isprava_Del();
  void Isprava_Lock(bool locked);
  void Refresh();

  Recordset& list() { return list_; }
  QString unit() const;
  QString kind() const;

  QToolBar* Toolbar1;
  QComboBox* cbox_filter_jed;
  TdbText* tdbt_filter_art;
  TdbText* tdbt_filter_nart;
  QTabBar* TabOne1;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_print_obracun;
  QPushButton* cmdb_isprava_print_otkblok;
  QPushButton* cmdb_isprava_create_kal;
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
  void fillUnits();
  void goodsFilter(bool leaving);
  void toolAction(const QString& key);
  bool hasSettlement() const;
  void runForm(const QString& name, const QVariantList& args);
  void openEditor(int mode);

  Recordset list_;
  std::unique_ptr<Recordset> rows_;
};
