#pragma once
#include <QString>
#include <QStringList>

// One column of a list grid: what the grid shows and what a stored layout keeps of it.
struct SyGridColumn {
  // Alignment codes as the layouts store them.
  enum Align : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2, AlignGeneral = 3 };

  SyGridColumn() = default;
  SyGridColumn(const QString& caption, const QString& dataField, double width = 1500)
      : caption(caption), dataField(dataField), width(width) {}

  QString caption;
  QString dataField;    // empty: bound to no field
  double width = 1500;  // twips
  bool visible = true;
  int alignment = AlignGeneral;  // general: numbers to the right, everything else to the left
  QString numberFormat;          // a Windows format string; empty shows the value as it is
  int foreColor = 0;             // kept by the layout editor, not applied
  int backColor = 16777215;
  QString filterText;      // what the filter row holds for this column
  QStringList valueItems;  // when set, the cell is edited with a list of these values
  QString tag;
  bool locked = false;  // not changed in the grid even where the grid allows updates

  bool operator==(const SyGridColumn&) const = default;
};
