#pragma once
#include "masterdata/forms/codelistform.h"

// The list of the users (SUSR), for administrators only once the company has users. Opening
// it writes the rights catalogue anew; add and edit open the user dialog, delete removes the
// user with its rights and business units.
class mp_e_user0 : public CodeListForm {
  Q_OBJECT
 public:
  explicit mp_e_user0(QWidget* parent = nullptr);

  // Makes sure of the user tables, refuses a user who is no administrator while users exist,
  // refreshes the rights catalogue and shows the list.
  static void Form_Init();

  void Stavka_Add() override;
  void Stavka_Edit() override;
  void Stavka_Del() override;

  SyGrid* tdbg_susr;
  QToolBar* tbar_susr;
};
