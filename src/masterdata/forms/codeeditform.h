#pragma once
#include <QApplication>
#include <QHash>
#include <functional>

#include "company/recordset.h"

#include "masterdata/reckoning/choices.h"
#include "masterdata/reckoning/codelist.h"
#include "ui/syformdialog.h"

class FormBinder;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;
class QTabWidget;
class TdbText;
class SyLibClsDataBase;

// What the edit dialogs of the code lists share: one row of a list's table, added to or
// changed in the list's recordset (the code is fixed once written). OK, PgDn and Shift+F2
// save, Esc, Shift+F10 and "Odustani" leave without saving, F2 on a code field opens its
// lookup. A dialog lays out and binds its named controls and hands the row to its list's
// reckoning; the checks and the unit of work are the reckoning's.
class CodeEditForm : public SyFormDialog {
  Q_OBJECT
 public:
  // The save: the write right (for a changed row also over its last writer), then the save
  // of the list's reckoning; a refusal is told and its field gets the focus.
  void Pohrani();

  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

 protected:
  // right: the right of the save (the code lists' by default).
  CodeEditForm(QWidget* parent, const QString& module, const QString& table,
               const char* right = codelist::Right);

  // Binds a control to a field of the table; a text box takes its column's width as its
  // maximum length, and text, number, date and list boxes join the Enter chain.
  void bind(QWidget* control, const char* field);
  // A list of coded items (item data) bound to a field.
  void bindItems(QComboBox* control, const char* field);
  // A named control bound to a field, on a row of the form with its caption.
  TdbText* addText(QFormLayout* form, const char* name, const char* field, const QString& caption);
  QCheckBox* addCheck(QFormLayout* form, const char* name, const char* field,
                      const QString& caption);
  // A list of fixed choices, with an empty first one (choosing none) when blank is set.
  QComboBox* addItems(QFormLayout* form, const char* name, const char* field,
                      const QString& caption, const choices::Choices& items, bool blank);
  // OK and Cancel at the bottom of the box.
  void addButtons(QBoxLayout* box);
  // The code box, enabled only while adding, and the box that gets the focus when changing.
  void setCodeBoxes(QWidget* code, QWidget* firstWhenEditing);
  // F2 on the control opens the lookup browser on that list and query; the choice writes
  // the field of the chosen row into the control, and each further field into its control.
  void addLookup(QWidget* control, const char* id, const QString& sql, const char* field,
                 const QList<std::pair<QWidget*, const char*>>& further = {});

  // Shows the dialog modally on the list: a new row, or the list's current row. True when
  // the row was saved.
  bool run(Recordset& list, bool adding, const QString& caption);
  // The save of the list's reckoning.
  virtual codelist::Result save(const codelist::Record& row) = 0;
  // After the row was loaded into the controls.
  virtual void loaded() {}
  // The right to save: the write right of the code lists, for a changed row also over its
  // last writer. Shows its own refusal.
  virtual bool mayWrite();

  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

  // The control bound to a field, by the names of the conventions; nullptr for none.
  QWidget* control(const QString& field) const;
  // Tells a refusal and puts the focus on its field (showing the page the field is on).
  void tell(const codelist::Refusal& r);

  FormBinder* binder_;
  Recordset* list_ = nullptr;
  bool adding_ = false;
  bool saved_ = false;
  const QString module_;
  const QString table_;
  const char* const right_;

 private:
  struct Lookup {
    QString id, sql, field;
    QList<std::pair<QWidget*, QString>> further;
  };
  QHash<QWidget*, Lookup> lookups_;
  QWidget* code_ = nullptr;
  QWidget* first_ = nullptr;
  bool chained_ = false;
};

namespace codelist_forms {

// Fills a list with fixed choices, after an empty one (choosing nothing) when blank is set.
void FillItems(QComboBox* list, const choices::Choices& items, bool blank);
// Puts the focus on a control of a form, bringing the tab page it is on to the front first.
void FocusField(QWidget* form, QWidget* control);
// A new page of the tabs with a form of caption and control rows.
QFormLayout* Page(QTabWidget* tabs, const QString& caption);

// Makes sure the tables exist on the company database; "Otvaranje baze podataka nije
// uspjelo!" and false when one cannot be made ready.
bool TablesReady(const std::function<bool(SyLibClsDataBase&)>& tables);

// Makes sure the tables exist ("Otvaranje baze podataka nije uspjelo!" when one cannot be
// made ready) and opens the list's recordset on the company database, with the parameters
// bound (a failure is logged under the module and procedure). False when the list cannot be
// shown.
bool OpenList(Recordset& list, const QString& sql, const QString& module, const QString& procedure,
              const std::function<bool(SyLibClsDataBase&)>& tables,
              const QVariantList& params = {});

// Stavka_BrSif_Add of a dialog: adds on a recordset of the dialog's own (Dialog::ListSql),
// after making sure of its tables (Dialog::Tables).
template <class Dialog>
void AddOnOwnList(const QString& module) {
  Recordset own;
  if (!OpenList(own, Dialog::ListSql(), module, QStringLiteral("Stavka_BrSif_Add"), Dialog::Tables))
    return;
  Dialog dlg(QApplication::activeWindow());
  dlg.Stavka_Add(own);
}

}  // namespace codelist_forms
