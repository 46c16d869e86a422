#pragma once
#include "partners/cards/cardscreen.h"

class QGroupBox;
class QRadioButton;
class TdbDate;
class TdbText;

// "Otvorene stavke partnera": the open (or due) items of one partner on one account as at a
// date, all or invoices only, with the totals and the balance in the footer.
class kd_p_osp : public CardScreen {
  Q_OBJECT
 public:
  // Mode 1 shows the list at once.
  static void Form_Init(int mode, const QString& partner, const QString& account);
  static bool Tables();

  kd_p_osp(int mode, const QString& partner, const QString& account, QWidget* parent = nullptr);

  TdbText* tdbt_krit_par;
  TdbText* tdbt_krit_npar;
  TdbText* tdbt_krit_kon;
  TdbText* tdbt_krit_nkon;
  TdbDate* tdbd_krit_dan;
  QGroupBox* fram_krit_otvdos;
  QRadioButton* optb_krit_otv;
  QRadioButton* optb_krit_dos;
  QGroupBox* fram_krit_starac;
  QRadioButton* optb_krit_sta;
  QRadioButton* optb_krit_rac;

  void Prikazi() override;

 protected:
  void Ispis() override;
  void Export() override;
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

 protected:
  QList<QWidget*> criteriaControls() const override;

 private:
  void showNames();
  int mode_;
  bool thisYearOnly_ = false;  // last year's lines are not read (see cards::PreviousYearMode)
};
