#pragma once
#include <QHash>
#include "docfamily/forms/doclistform.h"

class QProgressBar;
class QPushButton;
class QToolBar;
class syLibClsPopUpMenu;

// "Evidencija popisa robe (inventura)": the inventories of the year by unit and period, and
// every command on the current one. A command whose form is not built yet is disabled; the
// others open their form by its registered name for the current inventory.
class inv_e_isp0 : public DocListForm {
  Q_OBJECT
 public:
  explicit inv_e_isp0(QWidget* parent = nullptr);
  ~inv_e_isp0() override;

  // Read right, the tables, then the register shown modally.
  static void Form_Init(int callMode);
  void Show(int callMode);

  // A command by its popup key ("create", "del", "refresh", "edit", "lock", ...).
  void Command(const QString& key);

  QToolBar* Toolbar1;
  QProgressBar* ProgressBar1;
  syLibClsPopUpMenu* PopUpMenu1;
  QHash<QString, QPushButton*> buttons;  // by popup key

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool locked();  // check L on the stored header
  void run(const char* form, const QVariantList& args);
  void setState(int state);
  void filterBar(bool on);

  int callMode_ = 5;
  int shrinkage_ = 0;
};
