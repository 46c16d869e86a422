#pragma once
#include <QHash>
#include <QString>

#include "ledger/vat/pdv_e_r1.h"
#include "ledger/vat/vatrecord.h"
#include "ui/syformdialog.h"

class FormBinder;
class QComboBox;
class QGroupBox;
class QPushButton;

// The VAT-book record form of Bosnia and Herzegovina: one rate (DCFG_PDV_STOPA), six amounts
// per book, no tabs. The record lives where pdv_e_r1's does (a journal line's working row or a
// PDVK row) and is saved by the same save with its own checks (pdvk::Zahtjev::jednaStopa).
class pdvbih_e_r1 : public SyFormDialog {
  Q_OBJECT
 public:
  using Otvaranje = pdv_e_r1::Otvaranje;
  static bool Stavka_Add(const Otvaranje& o);
  static bool Stavka_Edit(const Otvaranje& o);
  static bool Stavka_View(const Otvaranje& o);

  pdvbih_e_r1(const Otvaranje& o, pdvk::Nacin nacin, QWidget* parent = nullptr);

  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;
  QWidget* Kontrola(const QString& name) const { return ctl_.value(name); }

 protected:
  void Confirm() override;
  void firstActivation() override;
  void LookUp(QWidget* ctrl) override { PdvkPopis(this, ctrl); }
  void CtrlArray_LostFocus(QWidget* ctrl) override;

 private:
  void build();
  void formLoad();
  void pripremi();
  void izStavke(const QHash<QString, QVariant>& line, pdvk::Kontrole& k);
  void prikazi(const pdvk::Kontrole& k);
  pdvk::Kontrole kontrole() const;
  void iznosNapusten(const QString& name);
  void parChanged();
  void zActivated(int index);
  int pocetniOdbitak() const;
  template <class T>
  T* named(QWidget* parent, const char* name);

  Otvaranje o_;
  pdvk::Nacin nacin_;
  int orac_ = 1;
  double stopa_ = 25;
  bool preparing_ = false;
  pdvk::Kontrole pamti_;
  QHash<QString, QWidget*> ctl_;
  FormBinder* binder_ = nullptr;
  QGroupBox* fram_ura = nullptr;
  QGroupBox* fram_ira = nullptr;
};
