#pragma once
#include "ui/syformdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TdbText;

// "Kreiranje sigurnosne kopije (backup)": a backup of the open company's database
// (dbbackup) to a file the user may change, packed into a ZIP when the box is ticked; the
// last backup's date and file are shown and recorded in the company file.
class sy_dbbck : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_dbbck(QWidget* parent = nullptr);

  static void Form_Init();
  void cmdb_start_Click();
  void cmdb_bck_file_Click();
  void SetZipExtension();
  bool Busy() const { return busy_; }

  QGroupBox* frame_details;
  QLabel* Label_details_bckdate;
  QLabel* label_details_bckfile;
  QGroupBox* frame_bck;
  TdbText* tdbt_bck_file;
  QPushButton* cmdb_bck_file;
  QCheckBox* chkb_bck_zip;
  QLabel* label_poruka;
  QPushButton* cmdb_start;
  QPushButton* cmdb_zatvori;
  QPushButton* cmdb_pomoc;

 public Q_SLOTS:
  void reject() override;

 protected:
  void Confirm() override {}
  void closeEvent(QCloseEvent* e) override;

 private:
  QString defaultName_;
  bool busy_ = false;
};
