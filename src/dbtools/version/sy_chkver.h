#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class Recordset;

// "Provjera tabela baze podataka...": compares the company's tables with the program's
// definitions, lists what needs updating, and offers the structure update (the structure
// tool with just those tables) and the compact. Refuses to close while the check runs.
class sy_chkver : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_chkver(QWidget* parent = nullptr);
  ~sy_chkver() override;

  static void Form_Init();

  void cmdb_krit_uredu_Click();
  void cmdb_proc_structure_Click();
  void cmdb_proc_compact_Click();
  void cmdb_proc_prekid_Click();
  bool Running() const { return running_; }

  QGroupBox* Frame_Krit;
  QLabel* label_oldver;
  QLabel* label_newver;
  QLabel* label_chkver;
  QPushButton* cmdb_krit_uredu;
  QPushButton* cmdb_krit_odustani;
  QGroupBox* Frame_Proc;
  QLabel* label_chkver_database;
  QListWidget* lbox_chkver;
  QProgressBar* pbar_chkver;
  QLabel* label_chkver_table;
  QPushButton* cmdb_proc_structure;
  QPushButton* cmdb_proc_compact;
  QPushButton* cmdb_proc_prekid;

 public Q_SLOTS:
  void reject() override;

 protected:
  void Confirm() override {}
  void closeEvent(QCloseEvent* e) override;

 private:
  void log(const QString& line);
  void setCriteriaEnabled(bool on);

  std::unique_ptr<Recordset> catalogue_;
  bool running_ = false;
  bool structureUpdate_ = false;
};
