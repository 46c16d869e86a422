#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QLineEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class SyLibFiskalizacija;

// "Zahtjev za dostavu podataka o poslovnom prostoru...": reports the data of one business unit
// as a business premises to the tax authority's service; an accepted request is logged in SFPP.
class sy_cispurh_trg : public SyFormDialog {
  Q_OBJECT
 public:
  static void Form_Init(const QString& pvar_jed);

  sy_cispurh_trg(const QString& jed, std::unique_ptr<SyLibFiskalizacija> client,
                 QWidget* parent = nullptr);
  ~sy_cispurh_trg() override;

  void cmdb_krit_ok_Click();

  QLineEdit *tdbt_oznaka, *tdbt_ulica, *tdbt_kucnibroj, *tdbt_kucnibrojdodatak, *tdbt_brojposte,
      *tdbt_naselje, *tdbt_opcina, *tdbt_radnovrijeme, *tdbt_datumpocetka, *tdbt_oznakazatvaranja,
      *tdbt_specnamj, *tdbt_cert_nositelj, *tdbt_cert_oib, *tdbt_cert_vrijedido;
  QPushButton *cmdb_krit_ok, *cmdb_proc_prekid;
  QTreeWidget* lvw_proc;
  QToolBar* Toolbar1;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void firstActivation() override;

 private:
  void fill();
  bool refuse(QLineEdit* field, const QString& text);

  QString jed_;
  std::unique_ptr<SyLibFiskalizacija> client_;
  bool busy_ = false;
};
