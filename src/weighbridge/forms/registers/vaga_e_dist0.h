#pragma once
#include "masterdata/forms/codelistform.h"
#include "weighbridge/forms/registers/vaga_e_dist1.h"

// The list of unloading places (VAGADIST), modal: the keys and commands of every code list
// and the grid's filter row (Shift+F7). A place that weighing notes name is not deleted.
class vaga_e_dist0 : public CodeListFormOf<vaga_e_dist1> {
  Q_OBJECT
 public:
  explicit vaga_e_dist0(QWidget* parent = nullptr);

  static void Form_Init();

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;
  QPushButton* cmdb_sta_add;
  QPushButton* cmdb_sta_edit;
  QPushButton* cmdb_sta_del;

 protected:
  void toolAction(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;
};
