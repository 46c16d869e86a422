#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// The list of the units of measure (DJMJ), modal: add with F9 (or "+" of the numeric pad),
// edit with F4 or a double click, delete with F8, each also from the buttons and the
// context menu; Esc and Shift+F10 close. The toolbar's "Init" writes the fixed units again
// after the administrator password.
class mp_e_jmj0 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_jmj0(QWidget* parent = nullptr);
  ~mp_e_jmj0() override;

  // Checks the read right, makes sure the table exists, opens the list and shows it.
  static void Form_Init();
  // The list on the recordset, shown modally.
  void Show(Recordset& list);

  void Stavka_Add();
  void Stavka_Edit();
  void Stavka_Del();
  void Stavka_Init();

  SyGrid* tdbg_djmj;
  QToolBar* tbar_djmj;
  QPushButton* cmdb_dodaj;
  QPushButton* cmdb_ispravi;
  QPushButton* cmdb_obrisi;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  // A list has nothing to confirm; PgDn pages its grid.
  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PopUpMenu1_ItemClick(const QString& key);
  bool hasRow() const;

  Recordset* list_ = nullptr;
};
