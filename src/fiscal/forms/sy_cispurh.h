#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QLineEdit;
class QPushButton;
class QToolBar;
class SyLibFiskalizacija;

// "CIS - Centralni informacijski sustav Ministarstva financija, Porezne uprave ": whether the
// workstation can fiscalise: the internet, the application certificate of the generation and
// an echo of the tax authority's service, each test with its own button.
class sy_cispurh : public SyFormDialog {
  Q_OBJECT
 public:
  // pvar_fiskalizacija: 1 receipts, 2 fiscalisation 2.0.
  static void Form_Init(int pvar_fiskalizacija);

  sy_cispurh(int generacija, std::unique_ptr<SyLibFiskalizacija> client, QWidget* parent = nullptr);
  ~sy_cispurh() override;

  bool TestInternet();
  bool TestCertifikat();
  bool TestEcho();

  QPushButton *cmdb_internet, *cmdb_aplcert, *cmdb_cisecho;
  QLineEdit *tdbt_internet_status, *tdbt_cert_nositelj, *tdbt_cert_oib, *tdbt_cert_vrijedido,
      *tdbt_echo_zahtjev, *tdbt_echo_odgovor, *tdbt_echo_url, *tdbt_echo_vrijeme, *tdbt_echo_status;
  QToolBar* Toolbar1;

 protected:
  void Confirm() override {}
  void firstActivation() override;

 private:
  bool run(QPushButton* button, bool (sy_cispurh::*test)());

  int generacija_;
  std::unique_ptr<SyLibFiskalizacija> client_;
};
