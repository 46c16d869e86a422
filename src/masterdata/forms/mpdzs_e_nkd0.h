#pragma once
#include "masterdata/forms/classificationform.h"

// The browser of the national classification of activities, NKD 2025 (DZSNKD).
class mpdzs_e_nkd0 : public ClassificationForm {
  Q_OBJECT
 public:
  explicit mpdzs_e_nkd0(QWidget* parent = nullptr);

  static const classification::Source& Source() { return classification::Nkd(); }
  // Checks the read right, makes sure the table exists and has rows, shows the browser.
  static void Form_Init() { Open<mpdzs_e_nkd0>(); }
};
