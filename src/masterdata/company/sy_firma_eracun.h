#pragma once
#include <QHash>

#include "masterdata/company/companysettingsdialog.h"

class QLineEdit;

// The company's e-invoice settings: a tab per intermediary with its switch and account
// data, the certificate file of the state service, and the further switches.
class sy_firma_eracun : public CompanySettingsDialog {
  Q_OBJECT
 public:
  explicit sy_firma_eracun(QWidget* parent);

  static void Form_Init();

  QTabWidget* tab_eracun = nullptr;

 protected:
  bool load(SettingsForm::Values* values, QString* error) override;
  codelist::Result save(const SettingsForm::Values& values) override;

 private:
  QGroupBox* service(QWidget* page, const char* key, const QString& caption);
  void field(QGroupBox* f, const char* key, const QString& label);
  void password(QGroupBox* f, const char* key, const QString& label);

  QHash<QString, QLineEdit*> secrets_;  // by key
};
