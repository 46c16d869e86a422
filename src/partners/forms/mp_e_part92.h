#pragma once
#include "ui/syformdialog.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class Recordset;
class SyLibClsDataBase;
class TdbNumber;
class TdbText;

// The change of a partner's code in every table, or the merge into the partner that already has
// the new code; one pair typed on the first tab or the pairs of a text file on the second.
class mp_e_part92 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_part92(QWidget* parent, Recordset& prsPART);
  static void Form_Init(Recordset& prsPART);
  static bool Tables(SyLibClsDataBase& db);

  // The pair of the first tab (batch false) with its questions and the list moved to the new
  // code.
  void ChangeCode(bool batch);
  // "&Učitaj": the file's rows with what is wrong with each.
  void Preview();
  // "&U redu" of the file tab: every pair of the file in one change, or none.
  void FileOk();

  QTabWidget* TabOne1;
  TdbText* tdbt_krit_oldsif;
  TdbText* tdbt_krit_newsif;
  TdbNumber* tdbn_krit_godine;
  QProgressBar* pbar_proc;
  QLabel* label_proc;
  QPushButton* cmdb_uredu;
  TdbText* tdbt_tabela_ascii_file;
  QComboBox* cbox_tabela_importfile_delimiter;
  QTreeWidget* lview_tabela_ascii_file;
  QPushButton* cmdb_tabela_ascii_file_ucitaj;
  QPushButton* cmdb_tabela_uredu;
  QPushButton* cmdb_tabela_odustani;

 protected:
  void Confirm() override {}

 private:
  QWidget* firstPage();
  QWidget* filePage();
  QString separator() const;
  bool run(const QStringList& olds, const QStringList& news, QString* note);
  Recordset& list_;
  bool running_ = false;
};
