#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class SyRichTextBox;
class TdbNumber;

// The text line of an auxiliary document: a paragraph among the lines, of kind "T", with no
// article and no amounts, at the position of the line before it. Customer profile 51 keeps
// it as rich text with bold, italic and underline. It writes the header form's working line
// set only.
class pr_e_pis3 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit pr_e_pis3(QWidget* parent = nullptr);

  // True when the line was written.
  bool Stavka_AddTxt(int kind, Recordset& lines);
  bool Stavka_EditTxt(int kind, Recordset& lines);

  TdbNumber* tdbn_ppis_poz;
  SyRichTextBox* rtxt_ppis_nart;
  QPushButton *cmdb_uredu, *cmdb_odustani;

 protected:
  void Confirm() override { cmdStavkaUredu(); }
  void firstActivation() override;

 private:
  bool open(bool adding, Recordset& lines);
  void cmdStavkaUredu();

  bool adding_ = true;
  Recordset* lines_ = nullptr;
  bool written_ = false;
};
