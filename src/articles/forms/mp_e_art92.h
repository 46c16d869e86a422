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

// The change of an article's code in every table (mode "A"), or the merge into the article that
// already has the new code; one pair typed on the first tab or the pairs of a text file on the
// second. Mode "P" moves the list's current article to another tax group.
class mp_e_art92 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art92(QWidget* parent, const QString& mode, Recordset& prsDART);
  static void Form_Init(const QString& mode, Recordset& prsDART);
  static bool Tables(SyLibClsDataBase& db);

  void ChangeArticleCode();
  void ChangeTaxCode();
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
  void showProgress(bool on);
  bool tax_;
  Recordset& list_;
  bool running_ = false;
};
