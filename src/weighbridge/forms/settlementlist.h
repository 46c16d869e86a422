#pragma once
#include <QList>
#include <QVector>
#include <functional>
#include <memory>

#include "company/recordset.h"
#include "ui/syformdialog.h"
#include "ui/sygridcolumn.h"
#include "weighbridge/forms/listparts.h"

class QComboBox;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// The list of a unit's settlements (purchase or drying), optionally of one goods: the filter
// row, the grid with its state column, the command buttons, the pop-up menu, the toolbar and
// the keys. Add, edit and view open the list's own editor (openEditor); delete and lock go
// through the settlement's own procedures.
class SettlementList : public SyFormDialog {
  Q_OBJECT
 public:
  // What tells one kind of settlement list from another.
  struct Setup {
    QString module;        // the form's name ("vaga_e_obrotkupa0")
    QString title;         // the window's caption
    QString table;         // the header table: column prefix, export and grid layout key
    const char* form;      // the form settings' code ("VAGAOBR")
    const char* right;     // the right over the settlements
    QString printCaption;  // the caption of the F5 button
    QString printForm;     // the form F5 prints; empty: none exists, F5 does nothing here
    QVector<SyGridColumn> (*columns)();
    QString (*headerTable)();
    QString (*listSql)(bool withGoods, bool descending);
    std::unique_ptr<Recordset> (*tmpRows)();
    bool (*remove)(Recordset& list, QString* error);
    bool (*lock)(Recordset& list, const QList<RsBookmark>& selected, bool locked, QString* error);
  };

  SettlementList(QWidget* parent, const Setup& setup);
  ~SettlementList() override;

  // The grid bound to the list and its columns, the rows loaded, the goods filter focused.
  void start();

  // The settlements of the chosen unit, kind and goods, on the newest one.
  void Reload();
  void PopUpMenu1_ItemClick(const QString& key);

  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_View();
  void Isprava_Del();
  void Isprava_Lock(bool locked);
  void Refresh();

  Recordset& list() { return list_; }
  QString unit() const;
  virtual QString kind() const = 0;

  QToolBar* Toolbar1;
  QComboBox* cbox_filter_jed;
  TdbText* tdbt_filter_art;
  TdbText* tdbt_filter_nart;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_print_obracun;
  QPushButton* cmdb_isprava_print_report_art;
  QPushButton* cmdb_isprava_print_report_par;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  // What a list adds to the common layout: widgets above the grid, buttons after the print
  // button, menu entries after the print entry.
  struct Extras {
    std::function<void(QVBoxLayout*)> aboveGrid;
    std::function<void(QVBoxLayout*)> buttons;
    QList<list_parts::MenuItem> menu;
  };
  // Called once by the list's constructor.
  void build(const Extras& extras);

  // The commands a list has beyond the common ones; true when the key was one of them.
  virtual bool command(const QString&) { return false; }
  // mode: the editor's Mode (View 0, Edit 1, Add 2).
  virtual void openEditor(int mode) = 0;
  // The list's editor opened modally in that mode; added: what a new settlement takes besides
  // the unit (the purchase kind, the drying goods).
  template <class Editor>
  void openIn(int mode, const QString& added) {
    Editor form(this);
    if (mode == 2)
      form.Isprava_Add(list_, *rows_, unit(), added);
    else if (mode == 1)
      form.Isprava_Edit(list_, *rows_);
    else
      form.Isprava_View(list_, *rows_);
    focusGrid();
  }
  void focusGrid();
  bool hasSettlement() const;
  // A registered form run, then the focus back on the grid.
  void runForm(const QString& name, const QVariantList& args);

  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

  Recordset list_;
  std::unique_ptr<Recordset> rows_;

 private:
  void layOut(const Extras& extras);
  void buildPopUp(const QList<list_parts::MenuItem>& extra);
  void fillUnits();
  void goodsFilter(bool leaving);
  void toolAction(const QString& key);

  const Setup& setup_;
};
