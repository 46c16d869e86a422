#pragma once
#include "codes/codechange.h"
#include "ui/syformdialog.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class Recordset;
class TdbNumber;
class TdbText;

// What the code changes of the master lists share: the old and the new code on the first tab
// with its progress, the years field, and the code file on the second tab with its preview and
// its run of every pair in one change. The list's own form asks its questions and runs OK.
class CodeChangeForm : public SyFormDialog {
  Q_OBJECT
 public:
  struct Texts {
    QString oldCaption, newCaption;
    QString failed;    // "Promjena šifre partnera nije uspjela!"
    QString fileDone;  // after a code file's run
  };
  CodeChangeForm(QWidget* parent, Recordset& list, code_change::Owner owner, Texts texts,
                 int years);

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
  // "&U redu" of the first tab.
  virtual void Ok() = 0;
  // The pairs changed in one transaction with the progress shown; a failure is told.
  bool run(const QStringList& olds, const QStringList& news, QString* note);
  void showProgress(bool on);
  void progress(int percent, const QString& table);

  Recordset& list_;
  const code_change::Owner owner_;
  const Texts texts_;
  bool running_ = false;

 private:
  QWidget* firstPage();
  QWidget* filePage();
  QString separator() const;
};
