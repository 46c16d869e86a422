#pragma once
#include "masterdata/forms/codelistform.h"
#include "weighbridge/forms/registers/vaga_e_dart1.h"

// The list of weighed goods (VAGADART), modal: the keys and commands of every code list and
// the grid's filter row (Shift+F7). Goods that notes, standards or settlements name are not
// deleted.
class vaga_e_dart0 : public CodeListFormOf<vaga_e_dart1> {
  Q_OBJECT
 public:
  explicit vaga_e_dart0(QWidget* parent = nullptr);

  static void Form_Init();

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;

 protected:
  void toolAction(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;
};
