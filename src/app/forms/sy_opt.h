#pragma once
#include "ui/settingsform.h"
#include "ui/syformdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TdbNumber;

// The workstation options "Korisničke postavke": the options of "Options.dat" for this
// computer, every user and every company. OK takes them into the run and writes the file.
class sy_opt : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_opt(QWidget* parent = nullptr);

  static void Form_Init();

  void cmdURedu_Click();
  // The mail tests with the values typed into the dialog.
  void cmdb_email_test_Click();
  void cmdb_googlegmailapi_browserrequest_Click();
  void cmdb_googlegmailapi_testmail_Click();

 protected:
  void Confirm() override { cmdURedu_Click(); }

 private:
  void buildGeneral(QWidget* page);
  void buildInput(QWidget* page);
  void buildMail(QWidget* page);
  void buildGoogle(QWidget* page);
  void buildScanning(QWidget* page);
  void buildViewers(QWidget* page);
  void buildExport(QWidget* page);
  void buildPrint(QWidget* page);
  void resetButton(QGroupBox* f, const char* name, int frame);
  void loadNaps2();
  void gmailToggled(bool on);
  // The four Google boxes from the per-user store.
  void refillGoogle();

  SettingsForm* form_;
  SettingsForm::Values values_;
  QTabWidget* TabOne_opt;
  QLineEdit* tdbt_opt_curdir;
  QComboBox* cbox_zoommode;
  TdbNumber* tdbn_zoom;
  QComboBox* cbox_naps2_profil;
  QComboBox* cbox_naps2_driver;
  QLabel* label_naps2_profil;
  QList<QWidget*> google_;
};
