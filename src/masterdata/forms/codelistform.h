#pragma once
#include <QApplication>
#include <QVector>
#include <functional>
#include <utility>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "masterdata/forms/codeeditform.h"
#include "ui/syformdialog.h"
#include "ui/sygridcolumn.h"

class DbConnection;
class QProgressBar;
class QPushButton;
class QToolBar;
class SyGrid;
class syLibClsPopUpMenu;

// What the code lists share, modal: add with F9 (or "+" of the numeric pad), edit with F4 or a
// double click, delete with F8, each also from the buttons and the context menu; Esc and
// Shift+F10 close, as does the toolbar's "Zatvori". A row whose code documents or other master
// data use is not deleted: the user is told where it is used.
class CodeListForm : public SyFormDialog {
  Q_OBJECT
 public:
  // The list on the recordset, shown modally.
  void Show(Recordset& list);

  virtual void Stavka_Add() = 0;
  virtual void Stavka_Edit() = 0;
  // The delete right (over the row's last writer), the question, then the row deleted unless
  // its code is in use.
  virtual void Stavka_Del();

  QPushButton* cmdb_dodaj;
  QPushButton* cmdb_ispravi;
  QPushButton* cmdb_obrisi;
  syLibClsPopUpMenu* PopUpMenu1;
  QProgressBar* ProgressBar1 = nullptr;  // a long command's progress (addProgressBar)

  // The grid's filter bar. The toolbar's "Filter" button turns it on and off (its key
  // becomes "tbfilter_on" while the bar shows); its texts narrow the rows on the client,
  // matched anywhere (mode 0) or from the start (mode 1). A mode chosen from the button's
  // drop-down starts the bar afresh. Shift+F7 toggles the bar by a state of its own and
  // leaves the button as it is.
  void FilterBarOn();
  void FilterBarOff();
  void FilterBarToggle();
  void SetFilterMode(int mode);
  int FilterMode() const { return filterMode_; }

 protected:
  struct Names {
    QString module;
    QString title;
    QString table;        // the list's table
    const char* toolbar;  // the toolbar's name
    const char* grid;     // the grid's name
    QString what;         // the row in the context menu: "označenu jedinicu mjere"
    QString whatNew;      // "novu jedinicu mjere"
    QVector<SyGridColumn> columns;
    // Toolbar buttons after "Zatvori": key and caption.
    QVector<std::pair<const char*, QString>> tools;
    // The right of the list's delete.
    const char* right = codelist::Right;
  };
  CodeListForm(QWidget* parent, Names names, int width, int height);

  // A toolbar button other than "Zatvori", the filter button and the move buttons.
  virtual void toolAction(const QString& key) {}
  // What the list does besides when the toolbar turns the filter bar on or off.
  virtual void filterBarSwitched(bool on) {}
  // The drop-down of the toolbar's "tbfilter_off" button: the captions of its two modes.
  void addFilterModes(const QString& contains, const QString& beginsWith);
  // The toolbar's move buttons "tbfirst", "tbprevious", "tbnext" and "tblast" (the previous
  // of the first row is the first, the next of the last the last); false for another key.
  bool moveByTool(const QString& key);
  // The toolbar of the article and partner lists after "Zatvori": filter, status columns,
  // print, the four moves, code change, export, import and help.
  static QVector<std::pair<const char*, QString>> MasterListTools();
  // ProgressBar1 under the grid, hidden.
  void addProgressBar();
  // A command over every row that asks first (Yes/No); then the work with the hourglass and
  // the progress bar showing its share done, a failure logged under proc, and what follows
  // (the list read again) before the pointer comes back. False when the user said No.
  using Work = std::function<bool(const std::function<void(int)>& progress, QString* error)>;
  bool askAndRun(const QString& question, const QString& proc, const Work& work,
                 const std::function<void()>& then);
  // The grid's columns of these fields shown, at that width (twips) when it is not 0.
  void showColumns(const QStringList& fields, double width = 0);
  // The XML export ("tbexport") or import ("tbimport") wizard of the database tools over
  // whole rows of the list's table; an import skips rows whose key field is stored. False
  // when the wizard is not there.
  bool exchange(const QString& key, Recordset& whole, const QString& keyField);
  // What the delete of a row also does in its transaction; none by default.
  virtual std::function<bool(DbConnection&)> alsoOnDelete() { return {}; }

  bool hasRow() const;
  void setFocusToGrid();
  // A list has nothing to confirm; PgDn pages its grid.
  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;

  SyGrid* grid_;
  QToolBar* toolbar_;
  Recordset* list_ = nullptr;
  const Names names_;
  int filterMode_ = 0;
  bool filterBarFlag_ = false;  // Shift+F7's own state

 private:
  void PopUpMenu1_ItemClick(const QString& key);
};

// A list whose rows are added and changed by its edit dialog (Dialog::Stavka_Add and
// Dialog::Stavka_Edit on the list's recordset).
template <class Dialog>
class CodeListFormOf : public CodeListForm {
 public:
  using CodeListForm::CodeListForm;

  void Stavka_Add() override {
    Dialog dlg(this);
    dlg.Stavka_Add(*list_);
    setFocusToGrid();
  }
  void Stavka_Edit() override {
    if (!hasRow()) return;
    Dialog dlg(this);
    dlg.Stavka_Edit(*list_);
    setFocusToGrid();
  }

  // The Form_Init of a list: the read right, the tables and the recordset of the dialog
  // (Dialog::Tables, Dialog::ListSql), then the list shown modally.
  template <class List>
  static void Open(const QString& module) {
    if (!sy_util::CheckPravoPristup(QLatin1String(codelist::Right))) return;
    Recordset list;
    if (!codelist_forms::OpenList(list, Dialog::ListSql(), module, QStringLiteral("Form_Init"),
                                  Dialog::Tables))
      return;
    List form(QApplication::activeWindow());
    form.Show(list);
  }
};
