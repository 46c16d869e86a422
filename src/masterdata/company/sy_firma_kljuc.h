#pragma once
#include "ui/syformdialog.h"

class QLineEdit;
class QPushButton;

// The administrator's two commands of the company key: the export to a file protected by a
// passphrase (typed twice) on a workstation that has the key, and the import of such a file
// on another workstation of the company.
class sy_firma_kljuc : public SyFormDialog {
  Q_OBJECT
 public:
  sy_firma_kljuc(QWidget* parent, bool exporting);

  // Each opens its dialog modally for an administrator of an open company.
  static void Izvoz_Init();
  static void Uvoz_Init();

  QLineEdit* tdbt_datoteka = nullptr;
  QPushButton* cmdb_datoteka = nullptr;
  QLineEdit* tdbt_lozinka = nullptr;
  QLineEdit* tdbt_lozinka2 = nullptr;  // export only
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 protected:
  void Confirm() override;

 private:
  static void open(bool exporting);
  void chooseFile();

  bool exporting_;
};
