#pragma once
#include "ui/syokcanceldialog.h"

class QPushButton;
class Recordset;
class TdbNumber;
class TdbText;
class TdbTime;

// "Ispravak...": the document time and the corrections of the book of inventory of the list's
// current document. A changed time goes into every line too, with the header, in one
// transaction. PgDn and Shift+F2 confirm, Esc and Shift+F10 leave.
class rk_e_is9 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit rk_e_is9(QWidget* parent = nullptr);

  // Shown modally on the list's current row; true when confirmed and written.
  bool Isprava_Shift_Edit(Recordset& list);
  void cmdStavkaUredu();

  TdbNumber* tdbn_zdok_advzkp;
  TdbNumber* tdbn_zdok_advrkp;
  TdbText* tdbt_zdok_advcod;
  TdbTime* tdbt_zdok_time;

 protected:
  void Confirm() override { cmdStavkaUredu(); }
  void firstActivation() override;

 private:
  Recordset* list_ = nullptr;
  bool saved_ = false;
};
