#pragma once
#include "masterdata/company/companysettingsdialog.h"

class QLineEdit;

// The company's fiscalisation settings: the receipt service (tab "FISKALIZACIJA10") and the
// e-invoice service (tab "FISKALIZACIJA20"), each with its switch, its address and the
// PKCS#12 certificate file it signs with.
class sy_firma_fiskalizacija : public CompanySettingsDialog {
  Q_OBJECT
 public:
  explicit sy_firma_fiskalizacija(QWidget* parent);

  static void Form_Init();

  QTabWidget* tab_fiskalizacija = nullptr;
  QLineEdit* tdbt_cert_fpc_filekey = nullptr;
  QLineEdit* tdbt_cert_fpc20_filekey = nullptr;

 protected:
  bool load(SettingsForm::Values* values, QString* error) override;
  codelist::Result save(const SettingsForm::Values& values) override;

 private:
  QLineEdit* addCertificate(QWidget* page, const QString& prefix);
};
