#pragma once
#include <QDate>
#include <memory>
#include "ui/syformdialog.h"

class QGroupBox;
class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// "Unos stvarnih stanja inventure": the header of one inventory, read-only, and its lines;
// lines are added and changed through the line editor and deleted here, each saved at once.
class inv_e_isp1 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit inv_e_isp1(QWidget* parent = nullptr);
  ~inv_e_isp1() override;

  // Call mode, the inventory's unit, number and date; shown modally.
  void Isprava_Edit(int callMode, const QString& jed, qint32 rbr, const QDate& dat);

  void Stavka_Add();
  void Stavka_Edit(bool shift = false);
  void Stavka_Del();
  Recordset& Lines() { return *lines_; }

  QGroupBox* frame_zaglavlje;
  QGroupBox* frame_pozicije;
  TdbText* tdbt_zinv_jed;
  TdbNumber* tdbn_zinv_rbr;
  TdbDate* tdbd_zinv_dat;
  TdbText* tdbt_work_isp;
  TdbText* tdbt_work_dat;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_poz_add;
  QPushButton* cmdb_poz_edit;
  QPushButton* cmdb_poz_del;
  QToolBar* Toolbar1;
  syLibClsPopUpMenu* PTMenu1;

 protected:
  void Confirm() override { accept(); }
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool hasLines() const;
  int callMode_ = 5;
  std::unique_ptr<Recordset> lines_;
};
