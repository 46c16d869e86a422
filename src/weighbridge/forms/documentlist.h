#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "company/recordset.h"
#include "ui/sygriddelegate.h"

class QComboBox;
class QDialog;
class QToolBar;
class QWidget;
class SyGrid;
class TdbText;

// What the settlement lists (purchase and drying) share beyond the filter row.
namespace document_list {

// The state column ("..._STA") shown as "u obradi" (green) or "zaključan" (red).
class StateDelegate : public SyGridDelegate {
 public:
  StateDelegate(SyGrid* grid, const QString& field);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  SyGrid* grid_;
  QString field_;
};

// The goods filter box changed or left: the name of the goods, true when the code exists
// (the list then reloads); a code that does not exist is cleared when the box is left.
bool GoodsFilter(TdbText* code, TdbText* name, bool leaving);
// The goods lookup placed just below the box; module names the form in the error log.
void GoodsLookUp(QWidget* form, TdbText* code, const QString& module);

// The unit box's entry of the form settings' default unit (DOBR of the form code) chosen.
void ChooseDefaultUnit(QComboBox* units, const QString& form);

// The guards of the list commands, each telling its own refusal: a unit chosen and the write
// right (no owner); for the list's current settlement (columns prefix + "USR", "STA") also
// the right over its last writer and, to edit, that it is not locked; to delete, the delete
// right and the user's Yes.
bool MayAdd(const QString& unit, const char* right);
bool MayEdit(Recordset& list, const QString& prefix, const char* right, const QString& unit);
bool MayDelete(Recordset& list, const QString& prefix, const char* right, const QString& unit);
// The bookmarks of the grid's selected rows when more than one is selected, else none.
QList<RsBookmark> Selected(SyGrid* grid, Recordset& list);

struct Toolbar {
  QDialog* list;
  QToolBar* bar;
  SyGrid* grid;
  Recordset* rows;
  QString form;        // the form settings' code ("VAGAOBR")
  QString exportName;  // the table named to the export ("VAGAZOBR")
  QComboBox* units;
  std::function<void()> reload;
};
// The toolbar's keys: moves, close, filter row (reloading when it goes off), export, form
// settings (then the default unit), print form.
void ToolAction(const Toolbar& t, const QString& key);

}  // namespace document_list
