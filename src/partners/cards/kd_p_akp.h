#pragma once
#include <memory>
#include "partners/cards/cardscreen.h"

class QComboBox;
class QLabel;
class Recordset;
class TdbDate;
class TdbText;

// "Analitička kartica partnera - pregled": the journal lines of one partner on one account in
// a period of a business year, in date order, with the debit and credit totals and the
// balance in the footer.
class kd_p_akp : public CardScreen {
  Q_OBJECT
 public:
  // Mode 1 shows the card at once.
  static void Form_Init(int mode, const QString& partner, const QString& account);
  static bool Tables();

  kd_p_akp(int mode, const QString& partner, const QString& account, QWidget* parent = nullptr);

  QComboBox* cbox_krit_god;
  QLabel* lcbox_krit_god;
  TdbText* tdbt_krit_par;
  TdbText* tdbt_krit_npar;
  TdbText* tdbt_krit_kon;
  TdbText* tdbt_krit_nkon;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;

  void Prikazi() override;
  // The choice of a year: the period of that business year.
  void cbox_krit_god_Click();
  // An empty card list with the card's fields.
  static std::unique_ptr<Recordset> TmpRs991();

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
};
