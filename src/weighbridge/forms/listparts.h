#pragma once
#include <QString>
#include <QVector>
#include <initializer_list>

#include "ui/sygridcolumn.h"

class QBoxLayout;
class QPushButton;
class QWidget;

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

}  // namespace list_parts
