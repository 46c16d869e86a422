#pragma once
#include "company/recordset.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookup/lookupfield.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QToolBar;
class SyGrid;
class syLibClsPopUpMenu;

// The transaction picker: the modal window in which an entry form chooses one row of a list
// it built itself (open items, stock entries, batches, documents). It shares the lookup
// browser's grid, cells, filter bar, sort and layouts; unlike the browser it adds and edits
// no rows, marks rows in SLOG_SEL, and on a choice writes the row's fields into the caller's
// controls without sending the caller a key. For the ledger's open items ("FOSTXXXX") it
// also offers the correction of a payment's invoice number.
class sy_brtra : public QDialog {
  Q_OBJECT
 public:
  // The call: modal; returns when the picker has closed. The recordset stays the caller's,
  // left on the row, sort, filter and marks the user left it with. Pairs name the caller's
  // controls exactly (letter case counts); every control of that name takes the field.
  static void LookUpTra(const QString& pvarLookUpID, Recordset* pvarRS, QWidget* pvarForm,
                        const LookupFields& pvarArrVarField);
  // The picker that is open, nullptr when none.
  static sy_brtra* Current();

  // The context menu's choice; other keys are ignored.
  void PopUpMenu1_ItemClick(const QString& sItemKey);

  const GridLayout& Layout() const { return layout_; }
  Recordset* List() const { return list_.data(); }
  int FilterState() const { return filterState_; }
  int FilterMode() const { return filterMode_; }
  syLibClsPopUpMenu* PopUpMenu1() const { return menu_; }

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  sy_brtra(const QString& id, Recordset* rs, QWidget* form, const LookupFields& fields);
  ~sy_brtra() override;

  void opening();
  void buildToolbar();
  void buildMenu();
  void placeWindow();
  void toolbarClick(const QString& key);
  void move(const QString& key);
  void confirm();
  void sortColumn(int column);
  void cellClicked(const QModelIndex& index);
  void mark(bool marked, bool all);
  void filterOn();
  void filterOff();
  void focusGrid();
  void correctInvoiceNumber();

  QString id_;
  QPointer<Recordset> list_;
  QPointer<QWidget> form_;
  LookupFields fields_;
  int filterState_ = 0;
  int filterMode_ = 0;
  bool firstShow_ = true;
  LayoutSettings settings_;
  GridLayout layout_;
  syLibClsPopUpMenu* menu_;
  QAction* filterAction_ = nullptr;
};
