#pragma once
#include <memory>
#include "dbtools/forms/filechoice.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class Recordset;
class SyGrid;

// The structure tool "Baza podataka": the tables of the catalogue with their code, name,
// description, database and record count; ticking, counting, print of the list, and the
// check and repair of the ticked tables; export of a table and the XML import into it. Modal;
// refuses to close while the check runs.
class sy_dbstr : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_dbstr(QWidget* parent = nullptr);
  ~sy_dbstr() override;

  // Mode 1: the catalogue of the company (earlier years included); 2: the catalogue given;
  // 3: as 2, and the check runs at once without asking and the form then closes. Refuses
  // silently without the administrator right (the check has told the user).
  static void Form_Init(int pvar_call, Recordset* pvar_tmprs = nullptr);
  // The form on the catalogue, shown modally.
  void Show(int mode, Recordset* catalogue);

  void cmdb_recno_Click();
  void cmdb_select_Click();
  void cmdb_unselect_Click();
  void cmdb_filter_Click();
  void cmdb_print_Click();
  void cmdb_export_Click();
  void cmdb_import_Click();
  void cmdb_change_structure_Click();
  void cmdb_prekid_Click();
  bool Running() const { return running_; }

  QTabWidget* TabOne1;
  QWidget* Frame_tab0;
  QWidget* Frame_tab1;
  SyGrid* TDBGrid1;
  QProgressBar* pbar_prstr;
  QPushButton* cmdb_prekid;
  QLabel* label_baza_naziv;
  QLabel* label_oldver;
  QLabel* label_newver;
  QLabel* label_brojtabela;
  QLabel* label_brojslogova;
  QCheckBox* chkb_check_droptable;
  QCheckBox* chkb_check_value;
  QPushButton* cmdb_print;
  QPushButton* cmdb_filter;
  QPushButton* cmdb_import;
  QPushButton* cmdb_export;
  QPushButton* cmdb_recno;
  QPushButton* cmdb_unselect;
  QPushButton* cmdb_select;
  QPushButton* cmdb_change_structure;
  QPushButton* cmdb_zatvori;
  QPushButton* cmdb_pomoc;
  // The open dialog of the XML import.
  filechoice::Chooser cdlg_xml;

 public Q_SLOTS:
  void reject() override;

 protected:
  void Confirm() override {}
  void firstActivation() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void sortBy(int column);
  void toggleTick(const QModelIndex& index);
  void setButtonsEnabled(bool on);
  void showVersions();

  int mode_ = 0;
  Recordset* rs_ = nullptr;
  std::unique_ptr<Recordset> own_;
  bool running_ = false;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
};
