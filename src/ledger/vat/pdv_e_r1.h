#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "ledger/vat/vatamounts.h"
#include "ledger/vat/vatrecord.h"
#include "ui/syformdialog.h"

class DregPanel;
class FormBinder;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class Recordset;

// The EU VAT-number check of a partner's tax number, behind an interface: the check itself
// belongs to the web services; the form only hands it the number.
class ViesProvjera {
 public:
  virtual ~ViesProvjera() = default;
  virtual void Provjeri(const QString& pdvBroj, QWidget* parent) = 0;
};
// The check as the shell has it registered ("sy_vies_validation.Form_Init"); without it the
// user is told that it is not available.
ViesProvjera& ViesIzRegistra();

// F2 on a key field of the VAT-book forms: the lookup of the journal kinds, the partners or
// the accounts, opened just below the field.
void PdvkPopis(QWidget* form, QWidget* ctrl);

// The VAT-book record form: one record of PDVK<year>, kept in the journal line's working row
// (caller kind 1) or in a PDVK recordset (other callers). Its reckoning is pdvk:: (vatrecord.h);
// the widget binds the controls, the keys and the field handlers.
class pdv_e_r1 : public SyFormDialog {
  Q_OBJECT
 public:
  // What an entry point hands over. For caller kind 1 the journal entry's kind and number
  // (shown on the journal form) come with the line's working set.
  struct Otvaranje {
    int poziv = 1;
    int knjiga = pdvk::Ura;
    Recordset* knjigaRs = nullptr;
    Recordset* linija = nullptr;
    bool naplata = false;  // opens on the payments tab
    QString isp;
    qint32 rbr = 0;
  };
  // The entries: modal; true when the record was saved.
  static bool Stavka_Add(const Otvaranje& o);
  static bool Stavka_Edit(const Otvaranje& o);
  static bool Stavka_View(const Otvaranje& o);

  pdv_e_r1(const Otvaranje& o, pdvk::Nacin nacin, QWidget* parent = nullptr);
  ~pdv_e_r1() override;

  // The key of the record last saved.
  QString SpremljenaIsp;
  qint32 SpremljenRbr = 0, SpremljenaPoz = 0;

  // Replaceable in tests: the VIES check.
  ViesProvjera* Vies = nullptr;

  QTabWidget* TabOne1 = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;
  QPushButton* cmdb_pdvk_par = nullptr;
  DregPanel* Prilozi = nullptr;
  // Every named control of the record, by name.
  QWidget* Kontrola(const QString& name) const { return ctl_.value(name); }

 protected:
  void Confirm() override;
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void build();
  QWidget* buildRacun();
  QWidget* buildKontiranje();
  QWidget* buildNaplata();
  QWidget* buildPpom();
  void formLoad();
  void pripremi();
  void prikazi(const pdvk::Kontrole& k);
  pdvk::Kontrole kontrole() const;
  QString naslov() const;

  void ispChanged();
  void parChanged();
  void zActivated(int index);
  void viesClicked();
  void ppomOmoguci();
  void armVies(bool on);
  // The amount frames: the handlers run on the user's leave of a changed field.
  pdvk::Okolnosti okolnosti() const;
  pdvk::Kontrole iznosi() const;
  void prikaziIznose(const pdvk::Kontrole& prije, const pdvk::Kontrole& k);
  void iznosNapusten(const QString& name);
  void dodatniRedovi(int vrsta);
  void prikaziDodatni();
  void vrstaUra();
  void dodatniRed(int index);
  void obracunaj();
  void vrstaIra();
  void prikaziVrstuIra();
  void postavi(const QString& name, const QVariant& v);
  void naplataOtvorena();
  void naplateZbroji();
  void naplataGumb(int slot);
  void kontiranjeOtvoreno();
  void kontiranjeZbroji();
  void kontiranjeGumb(int red);
  void kontoPromijenjen(int red);
  void analitikaPromijenjena(int red);
  void show(const QString& field, int tab);

  template <class T>
  T* named(QWidget* parent, const QString& name);

  Otvaranje o_;
  pdvk::Nacin nacin_;
  pdvk::Postavke p_;
  bool preparing_ = false;
  bool slobodno_ = false;  // free correction: nothing recomputed
  pdvk::Kontrole pamti_;   // the amounts as last loaded or recomputed
  QHash<QString, QWidget*> ctl_;
  FormBinder* binder_ = nullptr;
  std::unique_ptr<Recordset> dreg_;
  QGroupBox* fram_ura = nullptr;
  QGroupBox* fram_ira = nullptr;
};
