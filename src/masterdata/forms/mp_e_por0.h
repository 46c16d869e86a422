#pragma once
#include "masterdata/forms/codelistform.h"
#include "masterdata/forms/mp_e_por1.h"

// The list of the tax groups (DPOR).
class mp_e_por0 : public CodeListFormOf<mp_e_por1> {
  Q_OBJECT
 public:
  explicit mp_e_por0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the table exists, opens the list and shows it.
  static void Form_Init();

  SyGrid* tdbg_dpor;
  QToolBar* tbar_dpor;
};
