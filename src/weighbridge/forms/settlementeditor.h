#pragma once
#include <functional>
#include <memory>
#include <optional>

#include <QVector>

#include "masterdata/forms/codeeditform.h"
#include "ui/sygridcolumn.h"

class DbConnection;
class QCheckBox;
class QFormLayout;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class SyGrid;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// What the settlement editors (purchase and drying) share: the rows page with its commands,
// the note page, the save toolbar, the change mark, the keys, cancel and the frame of the
// save. Each editor lays out its own header, checks, calculates and stores its own record.
class SettlementEditor : public CodeEditForm {
  Q_OBJECT
 public:
  ~SettlementEditor() override;

  // The list's current settlement opened to change, or only to see; true when it was saved.
  bool Isprava_Edit(Recordset& list, Recordset& rows);
  void Isprava_View(Recordset& list, Recordset& rows);

  // The commands of the rows and of the form.
  virtual void Odvage_Ucitaj() = 0;
  virtual void Stavka_Add() = 0;
  virtual void Stavka_Edit() = 0;
  virtual void Stavka_Del() = 0;
  // A view closes; otherwise the header checked (a refused field gets the focus), calculated
  // and stored with its rows; true when stored or closed.
  bool Pohrani();
  // With rows changed the user may save them first; then the editor closes.
  void Odustani();
  virtual void ObracunUkupno() = 0;
  void PopUpMenu1_ItemClick(const QString& key);

  Recordset& rows() { return *rows_; }
  // A check refused the field of this column (the row forms' too): its page shown, the focus
  // in it.
  void refused(const QString& column);

  QTabWidget* TabOne1;
  QToolBar* Toolbar1;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_poz_read;
  QPushButton* cmdb_poz_add;
  QPushButton* cmdb_poz_edit;
  QPushButton* cmdb_poz_del;
  QPushButton* cmdb_mtxt;
  QCheckBox* chkb_update;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  SettlementEditor(QWidget* parent, const QString& module, const QString& table,
                   const char* saveRight, std::unique_ptr<Recordset> rows);

  static DbConnection* connection();

  // Opens the editor modally on the list in the mode (View 0, Edit 1, Add 2) with header_
  // loaded; rows: the list's rows recordset. True when saved.
  virtual bool open(Recordset& list, Recordset& rows, int mode, const QString& caption) = 0;

  virtual bool viewing() const = 0;
  // The header as the controls hold it into header_, checked: the field refused, if any.
  virtual std::optional<QString> check() = 0;
  // The calculation before the save; false, after telling why, stops the save.
  virtual bool calculate() { return true; }
  // The unit of work; on success header_ holds what was stored.
  virtual bool store() = 0;

  // The page "&Odvage": above, the grid "TDBGrid1", below, and the row commands beside.
  void layOutRows(const std::function<void(QWidget* page, QVBoxLayout* left)>& above,
                  const std::function<void(QWidget* page, QVBoxLayout* left)>& below);
  // The page "&Napomena": the text code and the text with its editor button, bound to the
  // table's TXT and MTXT; the page's layout takes further rows.
  QFormLayout* layOutNote(const QString& table, TdbText** code, QPlainTextEdit** text);
  // The save toolbar and the hidden change mark at the bottom of the box.
  void layOutSaveBar(QVBoxLayout* box);
  // The grid shows the rows with its columns and saved layout, sorted by a heading's click.
  void bindRows(const QVector<SyGridColumn>& columns, const QString& layoutKey,
                const QString& rowsTable);

  // Shown modally, the rows' commands and the save enabled when writes; true when saved.
  bool runEditor(bool writes);
  // The number typed while adding is taken: told, and the next free one in its place.
  void numberLeft(TdbNumber* number, const std::function<bool(DbConnection&, qint64)>& taken,
                  const std::function<qint64(DbConnection&)>& next);

  bool hasRow() const;
  // A row added or changed in the row form; the totals again.
  template <class RowForm, class Editor>
  void editRow(Editor* editor, bool adding) {
    RowForm form(this);
    rowDone(adding ? form.Stavka_Add(*rows_, editor) : form.Stavka_Edit(*rows_, editor));
  }
  void rowDone(bool changed);
  void deleteRow();

  void keyPressEvent(QKeyEvent* e) override;
  void Confirm() override { Pohrani(); }
  void reject() override { Odustani(); }
  codelist::Result save(const codelist::Record&) override { return codelist::Result(); }

  codelist::Record header_;
  std::unique_ptr<Recordset> rows_;
  bool loading_ = false;

 private:
  void textCodeChanged(TdbText* code, QPlainTextEdit* text);
};
