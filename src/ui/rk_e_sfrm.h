#pragma once
#include <QPointer>
#include <functional>
#include <memory>
#include "ui/syformdialog.h"

class DbConnection;
class QComboBox;
class QPushButton;
class Recordset;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// The layout editor of a list grid: the grid's present columns in a list to change, move,
// add and delete; saving stores them under the grid key and lays the grid out again;
// "Inicijalizacija" deletes the stored layout.
class rk_e_sfrm : public SyFormDialog {
  Q_OBJECT
 public:
  explicit rk_e_sfrm(QWidget* parent = nullptr);
  ~rk_e_sfrm() override;

  // Shows the editor modally; an empty table takes the key as the table name.
  void Form_Init(const QString& key, SyGrid* grid, QString& table);

  TdbText* tdbt_sfrm_sif;
  QComboBox* cbox_table_field;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_up;
  QPushButton* cmdb_down;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  QPushButton* cmdb_obrisi;
  syLibClsPopUpMenu* PopUpMenu1;

  Recordset* workingList() const { return list_.get(); }

  void AddItem();
  void EditItem();
  void DeleteItem();
  void MoveUp();
  void MoveDown();
  void Save();
  void Reset();

 protected:
  void Confirm() override { Save(); }
  void firstActivation() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void fill();
  // Writes (or deletes) the stored rows, lays the calling grid out again and closes; a
  // failure is logged and shown and the editor stays open.
  bool writeLayout(const QString& proc, const std::function<bool(DbConnection&)>& write);
  void PopUpMenu1_ItemClick(const QString& key);

  QString key_, table_;
  QPointer<SyGrid> grid_;
  std::unique_ptr<Recordset> list_;
};
