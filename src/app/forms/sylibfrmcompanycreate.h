#pragma once
#include <QDialog>
#include <QVector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace company_create {
struct NewCompany;
}

// The new-company wizard "Kreiranje nove firme": company data, VAT, the place of the
// database, then the company folder, its files and its list entry.
class SyLibFrmCompanyCreate : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmCompanyCreate(const QString& strPath, QWidget* parent = nullptr);

  // The name of the company created in the list of strPath, or an empty text.
  static QString dwCompanyCreate(const QString& strPath);

  QString Result() const { return result_; }
  int Step() const { return step_; }

  void cmdNaprijed_Click();
  void cmdNatrag_Click();

 protected:
  void reject() override;

 private:
  void showStep(int step);
  void providerChanged(int index);
  void fullPathChanged();
  company_create::NewCompany input() const;
  QLineEdit* line(QWidget* page, const char* name);

  QString listFolder_;
  QStackedWidget* fraStep;
  QPushButton* cmdNaprijed;
  QPushButton* cmdNatrag;
  QLineEdit *txtFirma_Naz, *txtFirma_Opi, *txtFirma_Uli, *txtFirma_Drz, *txtFirma_Ptt,
      *txtFirma_Mje, *txtFirma_Tel, *txtFirma_Fax, *txtFirma_Mbr, *txtFirma_Oib, *txtFirma_Sdj,
      *txtFirma_Ban, *txtFirma_Rac, *txtFirma_Iban, *txtFirma_Bic, *txtFirma_Mail, *txtFirma_Web;
  QLabel* labelOib;
  QLabel* labelMbr;
  QButtonGroup* optOrac;
  QButtonGroup* optPdv;
  QComboBox* cboxCompanyProvider;
  QLineEdit *txtCompanyPath, *txtCompanyFolder, *txtCompanyFullPath, *txtMSSQLServer,
      *txtMSSQLInitCatalog, *txtMSSQLUserName, *txtMSSQLPassword, *txtMSSQLSslRootCert;
  QComboBox* cboxMSSQLSslMode;
  QVector<QWidget*> serverInputs_;
  int step_ = 0;
  QString result_;
  bool closingFromCode_ = false;
};

// "Kreiranje baze podataka": a progress bar that TableCreate moves on by one.
class SyLibFrmDatabaseCreate : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmDatabaseCreate(QWidget* parent = nullptr);
  void TableCreate();
  QProgressBar* bar() const { return bar_; }

 private:
  QProgressBar* bar_;
};
