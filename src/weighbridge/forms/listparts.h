#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "ui/sygridcolumn.h"

class QBoxLayout;
class QComboBox;
class Recordset;
class SyLibClsDataBase;
class QPushButton;
class QWidget;
class SyGrid;
class syLibClsPopUpMenu;

// Pieces the weighbridge lists lay out alike.
namespace list_parts {

// A grid column: caption (UTF-8), field, width in twips and display format ("" for none).
struct Column {
  const char* caption;
  const char* field;
  double width;
  const char* format;
};
QVector<SyGridColumn> Columns(std::initializer_list<Column> columns);

// A command button of that name and caption, added to the box; a click runs command (when
// given) with the key.
using Command = std::function<void(const QString&)>;
QPushButton* Button(QWidget* parent, QBoxLayout* box, const char* name, const QString& text,
                    const Command& command = {}, const char* key = nullptr);
// A document list's "&Dodaj [F9]", "&Ispravi [F4]", "&Uvid [F3]" and "&Obriši [F8]"
// (cmdb_isprava_add, _edit, _view, _del) into the box, running command with "add", "edit",
// "view" and "del"; the four in that order.
using DocumentButtons = std::tuple<QPushButton*, QPushButton*, QPushButton*, QPushButton*>;
DocumentButtons AddDocumentButtons(QWidget* parent, QBoxLayout* box, const Command& command);

// The box holds the items, on the chosen one, else on the first (none when there are none).
void FillChoices(QComboBox* box, const QStringList& items, int chosen);

// The list's rows loaded again by the query (a failure logged under the module, false), the
// grid's filter row applied, the current row the newest: the first when the rows come
// newest first (descending), else the last.
bool Load(Recordset& list, SyGrid* grid, SyLibClsDataBase& db, const QString& sql,
          const QVariantList& params, bool descending, const QString& module);

// A pop-up menu entry, greyed unless on; {} is a separator.
struct MenuItem {
  const char* key = nullptr;
  const char* caption = nullptr;
  bool on = true;
};
// The grid's pop-up menu on its right button, with those entries; a choice runs click with its
// key.
syLibClsPopUpMenu* PopUpMenu(QWidget* form, SyGrid* grid, const QList<MenuItem>& items,
                             const std::function<void(const QString&)>& click);

}  // namespace list_parts
