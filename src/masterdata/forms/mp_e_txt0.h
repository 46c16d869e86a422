#pragma once
#include "masterdata/forms/codelistform.h"
#include "masterdata/forms/mp_e_txt1.h"

// The list of the texts (DTXT) that documents take over.
class mp_e_txt0 : public CodeListFormOf<mp_e_txt1> {
  Q_OBJECT
 public:
  explicit mp_e_txt0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the table exists, opens the list and shows it.
  static void Form_Init();

  SyGrid* tdbg_dtxt;
  QToolBar* tbar_dtxt;
};
