#pragma once
#include "masterdata/company/companysettingsdialog.h"

// The company data form: identity, address and bank, the tax data, the contact person, the
// business entity and the tax representative of the open company.
class sy_firma : public CompanySettingsDialog {
  Q_OBJECT
 public:
  explicit sy_firma(QWidget* parent);

  static void Form_Init();

  QTabWidget* tab_firma = nullptr;

 protected:
  bool load(SettingsForm::Values* values, QString* error) override;
  codelist::Result save(const SettingsForm::Values& values) override;

 private:
  // Text boxes of DCFG columns, each as wide as its column.
  void fields(QGroupBox* f, const QList<std::pair<const char*, QString>>& columns);
};
