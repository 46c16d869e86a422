#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class SyGrid;
class TdbText;
class TdbTextMulti;

// The further contract numbers of a partner, one a row of the working list (PART_BUGO): rows
// deleted here, or the whole list rewritten by the editor as lines of text.
class mp_e_part_bugo0 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_part_bugo0(QWidget* parent, const QString& p_par, Recordset& p_rs);
  static void Form_Init(QWidget* parent, const QString& p_par, Recordset& p_rs);

  void Stavka_Edit();
  void Stavka_Del();
  void Pohrani();

  TdbText* tdbt_krit_par;
  TdbText* tdbt_krit_npar;
  SyGrid* TDBGrid1;

 protected:
  void Confirm() override { Pohrani(); }
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString par_;
  Recordset& rs_;
};

// The further contract numbers as multi-line text, one number a line.
class mp_e_part_bugo1 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_part_bugo1(QWidget* parent, Recordset& p_rs);
  void Pohrani();

  TdbTextMulti* rtxt_krit_txt;

 protected:
  void Confirm() override { Pohrani(); }

 private:
  Recordset& rs_;
};
