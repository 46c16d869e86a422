#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include "report/reportdocument.h"

// Which lines a border style draws.
struct BorderLines {
  bool box = false;           // the frame around the table
  bool top = false;           // a rule above
  bool bottom = false;        // a rule below
  bool columns = false;       // lines between the columns
  bool outerColumns = false;  // the outer edges drawn as column lines (no box)
  bool rows = false;          // lines between the rows
  bool belowHeader = false;   // a line under the first row
  static BorderLines of(TableBorder b);
};

// Font settings of a column, row or cell that replace the table's where they are set.
struct ReportFontOverride {
  QString name;
  double size = 0;  // 0: keep
  int bold = -1;    // -1: keep
  int italic = -1;
  QColor color;  // invalid: keep
  ReportFont apply(ReportFont f) const;
};

struct ReportColumn {
  double width = 0;  // percent of the table width, or twips when !percent
  bool percent = true;
  Qt::Alignment align = Qt::AlignLeft;
  ReportFontOverride font;
};

struct ReportCell {
  QString text;
  Qt::Alignment align = {};  // empty: the column's
  Qt::Alignment valign = Qt::AlignVCenter;
  int span = 1;  // columns covered from this one to the right
  QColor fill;
  ReportFontOverride font;
  QImage image;
  std::shared_ptr<const BarcodeSymbol> barcode;
  QSizeF pictureSize;  // twips; empty: the picture fills the cell
};

struct ReportRow {
  std::vector<ReportCell> cells;
  std::vector<ReportColumn> columns;  // empty: the table's
  double minHeight = 0;               // twips
  QColor fill;
  ReportFontOverride font;
};

// A table laid out from a column format string: columns separated by "|", each with
// "<" left, ">" right or "^" centred and a width, "%" of the table width or twips
// (also "in", "cm", "mm", "pt"); a "+" and other flags are accepted and have no effect.
// Rows are kept whole: a row that does not fit starts a new page.
class ReportTable {
 public:
  ReportTable() = default;
  explicit ReportTable(const QString& format, TableBorder border = TableBorder::None);

  static std::vector<ReportColumn> parseFormat(const QString& format);

  TableBorder border = TableBorder::None;
  QColor borderColor = Qt::black;
  double borderWidth = 15;  // twips
  double indent = 0;        // twips from the left margin
  QColor fill;              // background of the whole table
  double padX = 60;
  double padY = 25;
  // The table's font; unset: the document's font when the table is added.
  bool hasFont = false;
  ReportFont font;
  void setFont(const ReportFont& f) {
    font = f;
    hasFont = true;
  }

  void setFormat(const QString& format) { columns_ = parseFormat(format); }
  std::vector<ReportColumn>& columns() { return columns_; }
  const std::vector<ReportColumn>& columns() const { return columns_; }

  // A row in the table's format; the texts fill the cells from the left.
  ReportRow& addRow(const QStringList& cells);
  // "a|b|c" as one row.
  ReportRow& addRowText(const QString& cells) { return addRow(cells.split(QLatin1Char('|'))); }
  // A row in a format of its own.
  ReportRow& addRow(const QString& format, const QStringList& cells);
  // Rows x columns of empty cells in the table's format, set one by one afterwards.
  void setRows(int rows);

  int rowCount() const { return int(rows_.size()); }
  ReportRow& row(int r) { return rows_.at(size_t(r)); }
  const ReportRow& row(int r) const { return rows_.at(size_t(r)); }
  // Cell of a row; created when the row is shorter.
  ReportCell& cell(int r, int c);

 private:
  std::vector<ReportColumn> columns_;
  std::vector<ReportRow> rows_;
};
