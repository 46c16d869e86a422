#pragma once
#include "procurement/forms/procforms.h"
#include "procurement/reckoning/shrinkage.h"
#include "ui/syokcanceldialog.h"

class QPushButton;
class TdbNumber;

// "Unos kala": the shrinkage of a line (rate, quantity, amount) on a copy of its figures; a
// changed rate gives the quantity. OK hands the three back; Cancel leaves the line as it was.
class na_e_ur5 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit na_e_ur5(QWidget* parent = nullptr);

  // Shows the dialog modally; true, with k changed, on OK.
  bool Stavka_Kalo(const procforms::Pozicija& p, shrinkage::Kalo& k);

  TdbNumber* tdbn_poz_skalo;
  TdbNumber* tdbn_poz_kkalo;
  TdbNumber* tdbn_poz_ikalo;

 protected:
  void Confirm() override { Stavka_Zapisi(); }

 private:
  void Stavka_Zapisi();

  double kol_ = 0;
  bool ok_ = false;
};
