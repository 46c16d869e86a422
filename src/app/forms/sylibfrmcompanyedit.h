#pragma once
#include <QDialog>

#include "company/sylibclscompany.h"

class QComboBox;
class QLineEdit;

// "Podaci o firmi": the header data of one company, edited in its "Details.stf".
class SyLibFrmCompanyEdit : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmCompanyEdit(const QString& strPath, QWidget* parent = nullptr);

  // Shows the dialog for the company folder; true in every case.
  static bool dwCompanyEdit(const QString& strPath);

  void cmdUredu_Click();

 private:
  QLineEdit* line(const char* name);

  QString folder_;
  SyLibClsCompany company_;
  QLineEdit *txtFirma_Naz, *txtFirma_Opi, *txtFirma_Uli, *txtFirma_Drz, *txtFirma_Ptt,
      *txtFirma_Mje, *txtFirma_Tel, *txtFirma_Fax, *txtFirma_Ban, *txtFirma_Rac, *txtFirma_Sdj,
      *txtFirma_Oib, *txtFirma_Mbr, *txtFirma_Mail, *txtFirma_Web, *txtFirma_Npu;
  QComboBox* cboFirma_Orac;
  QComboBox* cboFirma_Pdv;
};
