#pragma once
#include "ui/syokcanceldialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;

// "Napomena..." / "Ispravak...": the note of the list's current procurement document, with the
// payment when the company tracks payments, and in the correction mode also the posting mark,
// written to that row alone. The list checks the rights before it opens the dialog.
class na_e_ur9 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit na_e_ur9(QWidget* parent = nullptr);

  // Note mode, modal; true when the row was written.
  bool Isprava_Napomena(Recordset& list);
  // Correction mode (the posting mark as well), modal; true when the row was written.
  bool Isprava_Shift_Edit(Recordset& list);

  TdbText* tdbt_znab_nap;
  TdbText* tdbt_znab_fin;
  TdbNumber* tdbn_znab_iznpla;
  TdbDate* tdbd_znab_datpla;
  QLabel* lcbox_znab_vrspla;
  QComboBox* cbox_znab_vrspla;

 protected:
  void Confirm() override;
  void firstActivation() override;

 private:
  bool open(Recordset& list, bool correction);

  Recordset* list_ = nullptr;
  qint64 autoId_ = 0;
  bool correction_ = false;
  bool payments_ = false;
  bool saved_ = false;
};
