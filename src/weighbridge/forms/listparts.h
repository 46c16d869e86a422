#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <initializer_list>

#include "ui/sygridcolumn.h"

class QBoxLayout;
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

// A command button of that name and caption, added to the box.
QPushButton* Button(QWidget* parent, QBoxLayout* box, const char* name, const QString& text);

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
