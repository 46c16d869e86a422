#pragma once
#include "masterdata/forms/codelistform.h"
#include "masterdata/forms/mp_e_jmj1.h"

// The list of the units of measure (DJMJ): the keys and commands of every code list; the
// toolbar's "Init" writes the fixed units again after the administrator password.
class mp_e_jmj0 : public CodeListFormOf<mp_e_jmj1> {
  Q_OBJECT
 public:
  explicit mp_e_jmj0(QWidget* parent = nullptr);

  // Checks the read right, makes sure the table exists, opens the list and shows it.
  static void Form_Init();

  void Stavka_Init();

  SyGrid* tdbg_djmj;
  QToolBar* tbar_djmj;

 protected:
  void toolAction(const QString& key) override;
};
