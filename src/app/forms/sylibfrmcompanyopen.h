#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;
class TdbText;

// "Otvaranje firme": adds an existing company folder to the known-company list.
class SyLibFrmCompanyOpen : public QDialog {
  Q_OBJECT
 public:
  explicit SyLibFrmCompanyOpen(const QString& strPath, QWidget* parent = nullptr);

  // The name of the company added to the list of strPath, or an empty text.
  static QString dwCompanyOpen(const QString& strPath);

  QString Result() const { return result_; }
  void cmdUredu_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void list();

  QString folder_;
  TdbText* tdbt_path;
  QListWidget* lbxCompany;
  QPushButton* cmdUredu;
  QString result_;
  bool listing_ = false;
};
