#pragma once
#include "ui/syformdialog.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TdbDate;
class TdbText;

// The change of business year "Promjena (izbor) poslovne godine...": the year and its
// period for the session, remembered for the company on request, and the opening of a
// year that has no tables yet.
class sy_godina : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_godina(QWidget* parent = nullptr);

  // Checks the read right and the year's tables, then shows the dialog modally.
  static void Form_Init();

  void cmdb_uredu_Click();
  void step(int delta);

 protected:
  void Confirm() override { cmdb_uredu_Click(); }
  void Cancel() override;
  void showEvent(QShowEvent* e) override;

 private:
  void showYear(const QString& year);
  void yearEdited();

  TdbText* tdbt_dcfg_firma_god;
  QPushButton* cmdb_dcfg_firma_god_minus;
  QPushButton* cmdb_dcfg_firma_god_plus;
  QCheckBox* chkb_krit_save;
  TdbText* tdbt_fgod_god;
  TdbDate* tdbd_fgod_godrod;
  TdbDate* tdbd_fgod_godrdo;
  QProgressBar* ProgressBar1;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  QTabWidget* tabs_;

  QString shownYear_;
  // The session's period when the dialog opened, given back on cancel.
  QString savedFrom_, savedTo_;
  bool activated_ = false;
};
