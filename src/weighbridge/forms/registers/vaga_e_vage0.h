#pragma once
#include "masterdata/forms/codelistform.h"
#include "weighbridge/forms/registers/vaga_e_vage1.h"

// The list of the scales (VAGADVAG), modal: the keys and commands of every code list, a new
// scale as a copy of the marked one (Shift+F9), the grid's filter row (Shift+F7). A scale that
// weighing notes name is not deleted.
class vaga_e_vage0 : public CodeListFormOf<vaga_e_vage1> {
  Q_OBJECT
 public:
  explicit vaga_e_vage0(QWidget* parent = nullptr);

  static void Form_Init();

  void Stavka_Clone();

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;

 protected:
  void toolAction(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;
};
