#pragma once
#include <QVector>

#include "procurement/forms/procforms.h"
#include "procurement/reckoning/discounts.h"
#include "ui/syokcanceldialog.h"

class QPushButton;
class TdbNumber;

// "Unos rabata": the five chained discounts of a line on a copy of its figures. OK hands total
// and parts back; Cancel leaves the line as it was.
class na_e_ur2_rabati : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit na_e_ur2_rabati(QWidget* parent = nullptr);

  // Shows the dialog modally on the line's figures; true, with r changed, on OK.
  bool Stavka_Rabati(const procforms::Pozicija& p, discounts::Rabati& r);

  TdbNumber* tdbn_poz_bfv;
  TdbNumber* tdbn_poz_sr;
  TdbNumber* tdbn_poz_ir;
  QVector<TdbNumber*> tdbn_poz_srn;  // tdbn_poz_sr1 ... sr5
  QVector<TdbNumber*> tdbn_poz_irn;  // tdbn_poz_ir1 ... ir5

 protected:
  void Confirm() override { Stavka_Zapisi(); }
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Stavka_Zapisi();
  void fieldLeft(QObject* watched);
  void show(const discounts::Rabati& r);
  void read();

  discounts::Rabati r_;
  bool ok_ = false;
  bool loading_ = false;
};
