#pragma once
#include <memory>
#include "docfamily/forms/doclistform.h"

class QProgressBar;
class QPushButton;
class QToolBar;
class Recordset;
class syLibClsPopUpMenu;

// "Evidencija isprava robno-materijalnog knjigovodstva": the headers of the year's stock
// ledger, narrowed by unit, kind and period, and every command on a stock document: add (F9),
// edit (F4), view (F3), clone (F2), delete (F8), print (F5), the cost of goods (F6), the time
// correction (Shift+F4), lock and unlock, the price-list update, labels and the generators.
// A command whose form is not built yet is disabled. Esc and Shift+F10 close.
class rk_e_is0 : public DocListForm {
  Q_OBJECT
 public:
  explicit rk_e_is0(QWidget* parent = nullptr);
  ~rk_e_is0() override;

  // Read right, the tables the list needs, then the list, shown modally.
  static void Form_Init(int callMode);
  void Show(int callMode);

  void Isprava_Add();
  // anyOrigin: Ctrl+Shift+F4, also a document made by another document family.
  void Isprava_Edit(bool anyOrigin = false);
  void Isprava_View();
  void Isprava_Clone();
  void Isprava_Del();
  void Isprava_Print();
  void Isprava_Onv();
  void Isprava_AzurDcij();
  void Isprava_Korekcija();
  // state 1 lock, 0 unlock: the selected rows, else the current one.
  void Isprava_Stanje(int state);
  void PopUpMenu1_ItemClick(const QString& key);

  QToolBar* Toolbar1;
  QProgressBar* pbar_isprava;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_clone;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_print;
  QPushButton* cmdb_isprava_onv;
  QPushButton* cmdb_isprava_azur_dcij;
  QPushButton* cmdb_isprava_ecij;
  QPushButton* cmdb_isprava_edek;
  QPushButton* cmdb_isprava_lock;
  QPushButton* cmdb_isprava_unlock;
  QPushButton* cmdb_isprava_isprava;
  QPushButton* cmdb_isprava_kalo;
  QPushButton* cmdb_isprava_povrat;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool hasForm(const char* name) const;
  void runForm(const char* name, const QVariantList& args);
  void filterBar(bool on);
  void openHeader(int mode);

  int callMode_ = 5;
  std::unique_ptr<Recordset> lines_;
};
