#pragma once
#include <QComboBox>
#include <functional>
#include <initializer_list>
#include <memory>

#include "docfamily/documents/doclist.h"
#include "ui/syformdialog.h"

class QFrame;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolBar;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// The kind filter of the journal-entry list: the counts of the year's entries are read each
// time its list drops down.
class JournalKindCombo : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  std::function<void()> beforePopup;
  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

// "Evidencija isprava financijskog knjigovodstva": the journal entries of the business year,
// narrowed by kind and status (the recordset's filter), with the commands that add, edit,
// view, delete, lock, unlock, clone, copy and renumber entries. Commands whose forms are not
// built stay disabled; Export and Import do nothing. Esc and Shift+F10 close.
class gk_e_is0 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit gk_e_is0(QWidget* parent = nullptr);
  ~gk_e_is0() override;

  // Access right, the tables of the list and its dialogs, then the list shown modally.
  static void Form_Init();
  Recordset& List() { return *list_; }

  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_View();
  void Isprava_Del();
  void Isprava_Print();
  void Isprava_Copy();
  // pomak 0: the current business year, 1: the next; ask: the question comes first.
  void Isprava_Clone(int pomak, bool ask);
  // state 1 lock, 0 unlock: the selected rows, else the current one.
  void Isprava_Stanje(int state);
  void Isprava_Nzp();
  void Isprava_Renumber();
  void Filtriraj();
  void Lista_Osvjezi();
  void PopUpMenu1_ItemClick(const QString& key);
  void PopUpMenu_Clone_ItemClick(const QString& key);

  QToolBar* Toolbar1;
  JournalKindCombo* cbox_filter_isp;
  QFrame* Frame_filter_status;
  QRadioButton* obtn_filter_status_all;
  QRadioButton* obtn_filter_status_lock;
  QRadioButton* obtn_filter_status_unlock;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_shema_add;
  QPushButton* cmdb_isprava_edok_add;
  QPushButton* cmdb_isprava_mnizvod_add;
  QPushButton* cmdb_isprava_copy_add;
  QPushButton* cmdb_isprava_clone;
  QPushButton* cmdb_isprava_clone_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_print;
  QPushButton* cmdb_isprava_lock;
  QPushButton* cmdb_isprava_unlock;
  SyGrid* TDBGrid1;
  QProgressBar* pbar_isprava;
  syLibClsPopUpMenu* PopUpMenu1;
  syLibClsPopUpMenu* PopUpMenu_Clone;

 protected:
  void Confirm() override {}
  void firstActivation() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void build();
  void toolbar();
  void popUpMenus();
  bool guards(std::initializer_list<doclist::Guard> which);
  bool hasForm(const char* name) const;
  void runForm(const char* name, const QVariantList& args);
  void filterBar(bool on);
  QString kind() const;
  qint32 number() const;

  std::unique_ptr<Recordset> list_;
  std::unique_ptr<Recordset> lines_;
  bool busy_ = false;
};
