#pragma once
#include "masterdata/forms/codelistform.h"
#include "masterdata/forms/mp_e_pjed1.h"

// The list of the business units (PJED). The toolbar's "Zadana PJ" makes the current unit the
// company's default unit.
class mp_e_pjed0 : public CodeListFormOf<mp_e_pjed1> {
  Q_OBJECT
 public:
  explicit mp_e_pjed0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the unit tables and the fiscalisation logs of the year
  // exist, opens the list and shows it.
  static void Form_Init();

  // The current unit becomes the default unit, after the write right.
  void Stavka_Default();

  SyGrid* tdbg_pjed;
  QToolBar* tbar_pjed;

 protected:
  void toolAction(const QString& key) override;
  std::function<bool(DbConnection&)> alsoOnDelete() override;
};
