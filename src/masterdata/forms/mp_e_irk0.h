#pragma once
#include "masterdata/forms/codelistform.h"
#include "masterdata/forms/mp_e_irk1.h"

// The list of the document kinds (RISP).
class mp_e_irk0 : public CodeListFormOf<mp_e_irk1> {
  Q_OBJECT
 public:
  explicit mp_e_irk0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the tables exist, opens the list and shows it.
  static void Form_Init();

  SyGrid* tdbg_risp;
  QToolBar* tbar_risp;
};
