#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class Recordset;

// "Uredi": one entry of the company chooser's list, added to or changed in its recordset.
// No database is opened; a value with a line break or another control character is refused.
class SyLibFrmCompanyRecentEdit : public QDialog {
  Q_OBJECT
 public:
  enum Mode { Edit = 1, Add = 2 };
  SyLibFrmCompanyRecentEdit(Recordset& rs, Mode mode, QWidget* parent = nullptr);

  // True when the entry was changed (at the recordset's current row) or added.
  static bool dwCompanyRecentEdit(Recordset& prsTMPRECENT);
  static bool dwCompanyRecentAdd(Recordset& prsTMPRECENT);

  bool Result() const { return result_; }
  void cmdURedu_Click();

 private:
  void providerChanged(int index);
  void showConnectionText();

  Recordset& rs_;
  Mode mode_;
  QTabWidget* TabOne1;
  QLineEdit* txtFirma_Naz;
  QComboBox* cboxFirma_Provider;
  QLineEdit* txtFirma_Path;
  QLineEdit* txtFirma_DataSource;
  QLineEdit* txtFirma_InitCatalog;
  QLineEdit* txtFirma_UserName;
  QLineEdit* txtFirma_Password;
  QComboBox* cboxFirma_SslMode;
  QLineEdit* txtFirma_SslRootCert;
  QComboBox* cboxFirma_Arhiva;
  QCheckBox* chkFirma_Def;
  QPlainTextEdit* txt_udl;
  QString oldDriver_;
  bool result_ = false;
};
