#pragma once
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookup/lookupfield.h"
#include "lookup/sy_brsif_commands.h"

#include "company/recordset.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QToolBar;
class SyGrid;
class sy_find;
class syLibClsPopUpMenu;

// The lookup browser: the modal code-list picker that entry forms open on a code field. It
// shows the caller's recordset in a grid laid out for the list id, lets the user sort,
// filter, find, and add or edit rows through the list's own dialog, and on a choice writes
// the row's fields into the caller's controls and sends the caller's field one Enter.
// One browser is open at a time.
class sy_brsif : public QDialog {
  Q_OBJECT
 public:
  // The call: modal; the recordset stays the caller's, left on the row, sort and filter
  // the user left it with. left and top are twips on the screen.
  static void LookUpSif(const QString& pvarLookUpID, Recordset* pvarRS, QWidget* pvarForm,
                        const LookupFields& pvarArrVarField, bool pvarAddEdit, float pvarLeft,
                        float pvarTop, const QString& pvarFilterText);
  // Opens the list a lookup of the id shows, from the caller's query, as LookUpSif wants it:
  // a "SELECT * FROM <table> ..." reads only the columns of the list's layout (or of the
  // layout the user saved for it), the fields the caller takes back and AUTOID, where no
  // dialog of the browser writes through the list (the partner dialog reads and writes its
  // own row). Filter, sort and find still see every row. Any other query opens as given.
  static bool OpenList(Recordset& rs, const QString& id, const QString& sql, DbConnection& conn,
                       const QVariantList& params, const LookupFields& fields,
                       RsLock lock = RsLock::Optimistic);
  // The browser that is open, nullptr when none.
  static sy_brsif* Current();

  // The context menu's choice.
  void PopUpMenu1_ItemClick(const QString& sItemKey);

  const GridLayout& Layout() const { return layout_; }
  const LayoutSettings& Settings() const { return settings_; }
  Recordset* List() const;
  // 1 while the filter bar is shown; 0 contains, 1 begins with.
  int FilterState() const { return filterState_; }
  int FilterMode() const { return filterMode_; }
  int SearchColumn() const { return searchColumn_; }
  syLibClsPopUpMenu* PopUpMenu1() const { return menu_; }

  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;
  QLabel* lblCaption;  // the grid's caption

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  sy_brsif(const QString& id, Recordset* rs, QWidget* form, const LookupFields& fields,
           bool addEdit, float left, float top, const QString& filterText);
  ~sy_brsif() override;

  void opening();
  void applyLayout();
  void placeWindow();
  void toolbarClick(const QString& key);
  bool keyReleased(QKeyEvent* e);
  bool typedInGrid(QKeyEvent* e);
  void fitHeaders();
  QString listTitle() const;
  // The list on the first row at least the value of the caller's field (the last entry of
  // the field map that names a control of the caller counts).
  void goToCallersValue();
  // Waits for the rows of a long list still being read (find, refresh and the dialogs need
  // them all).
  void allRows();

  void choose();
  void sortColumn(int column, bool search);
  void filterOn();
  void filterOff();
  void toggleFilter();
  void filterMode(int mode);
  bool filterHasFocus() const;
  void focusGrid();
  void find();
  void refresh();
  void view(sy_brsif_commands::Command command);
  void command(sy_brsif_commands::Command command);
  bool confirmDelete();
  void runModal(const std::function<void()>& f);

  QString id_;
  QPointer<Recordset> list_;
  std::unique_ptr<Recordset> own_;  // the chart the balance refresh opened in its place
  QPointer<QWidget> form_;
  LookupFields fields_;
  bool addEdit_;
  float left_, top_;
  QString filterText_;
  int filterState_ = 1;
  int searchColumn_ = 0;
  bool notFound_ = false;
  bool chosen_ = false;
  bool firstActivation_ = true;
  int filterMode_ = 0;
  int ownModal_ = 0;
  LayoutSettings settings_;
  GridLayout layout_;
  sy_find* find_ = nullptr;
  syLibClsPopUpMenu* menu_;
  QAction* filterAction_ = nullptr;
};
