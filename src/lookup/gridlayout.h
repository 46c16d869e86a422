#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

class DbConnection;
class LayoutSettings;

// A stored value and the text a cell shows for it.
struct GridValueItem {
  QString value;
  QString text;
};

// One column of a list's grid as a layout leaves it. Widths are twips; alignments -1 the
// grid's default, 0 left, 1 right, 2 centre; colours 0x00BBGGRR, -1 none.
struct GridColumn {
  QString caption;
  QString field;  // empty: unbound
  int width = 0;
  int align = -1;
  int headerAlign = -1;
  QString format;  // number or date format; "FormatText Event": the list's cell-text hook
  bool visible = true;
  bool defaultDivider = false;
  bool checkBox = false;
  bool redNegatives = false;
  bool colorCell = false;  // painted in the colour its cells hold
  bool wrap = false;
  qint64 backColor = -1;
  QVector<GridValueItem> values;
  QString showAfter;  // shown right after the column of that field

  bool FormatEvent() const;
  // What a cell shows for a stored value: the text of a matching value item, else the
  // value in the column's format, else the value in its type's plain form.
  QString Text(const QVariant& value) const;
};

// The grid of one list id as the layout engine lays it out: columns, size and the grid's
// switches. The layouts are data (gridlayouts.inc); settings choose among their columns.
class GridLayout {
 public:
  static constexpr const char* FormatEventText = "FormatText Event";

  QString id;
  QString name;  // the layout read; empty when the id has none
  QVector<GridColumn> columns;
  int width = 0;  // twips, without the grid's record selectors; 0 for no layout
  int rows = 20;
  int rowHeight = 0;      // twips; 0: the grid's own
  bool rowStyle = false;  // rows take the colour of the row-style hook
  bool cellTips = false;
  bool editable = false;
  bool filterBeginsWith = false;
  bool lastRow = false;  // the list opens on its last row
  QString caption;
  qint64 captionColor = -1;
  QString formCaption;

  // The layout of a list id (compared exactly) under the settings. db serves the value
  // items read from tables; without it they are left out. An id without a layout gives the
  // grid's two empty, unbound columns.
  static GridLayout Build(const QString& id, const LayoutSettings& settings,
                          DbConnection* db = nullptr);
  // The name of the layout of an id, empty when none.
  static QString LayoutName(const QString& id);

  // The list's adjustments that follow its columns wherever they came from (the layout or a
  // saved layout that replaced them); they find their columns by field or caption.
  void Adjust(const LayoutSettings& settings);

  // Column indexes in the order shown.
  QVector<int> DisplayOrder() const;
  int ColumnOfField(const QString& field) const;  // letter case ignored; -1 when none
  int ColumnOfCaption(const QString& caption) const;
};
