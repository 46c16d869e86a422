#pragma once
#include "masterdata/forms/classificationform.h"

// The browser of the national classification of products, KPD 2025 (DZSKPD).
class mpdzs_e_kpd0 : public ClassificationForm {
  Q_OBJECT
 public:
  explicit mpdzs_e_kpd0(QWidget* parent = nullptr);

  static const classification::Source& Source() { return classification::Kpd(); }
  // Checks the read right, makes sure the table exists and has rows, shows the browser.
  static void Form_Init() { Open<mpdzs_e_kpd0>(); }
};
