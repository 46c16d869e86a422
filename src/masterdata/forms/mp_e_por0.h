#pragma once
#include "masterdata/forms/codelistform.h"

// The list of the tax groups (DPOR).
class mp_e_por0 : public CodeListForm {
  Q_OBJECT
 public:
  explicit mp_e_por0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the table exists, opens the list and shows it.
  static void Form_Init();

  void Stavka_Add() override;
  void Stavka_Edit() override;

  SyGrid* tdbg_dpor;
  QToolBar* tbar_dpor;
};
