#include "report/reporttable.h"
#include <algorithm>
#include <cmath>
#include <limits>

ReportFont ReportFontOverride::apply(ReportFont f) const {
  if (!name.isEmpty()) f.name = name;
  if (size > 0) f.size = size;
  if (bold >= 0) f.bold = bold != 0;
  if (italic >= 0) f.italic = italic != 0;
  if (color.isValid()) f.color = color;
  return f;
}

ReportTable::ReportTable(const QString& format, TableBorder b) : border(b) {
  setFormat(format);
}

std::vector<ReportColumn> ReportTable::parseFormat(const QString& format) {
  // A list builds a table of the same format for each of its rows.
  thread_local QString lastFormat;
  thread_local std::vector<ReportColumn> lastColumns;
  if (format == lastFormat && !format.isEmpty()) return lastColumns;
  std::vector<ReportColumn> cols;
  if (format.isEmpty()) return cols;
  for (const QString& part : format.split(QLatin1Char('|'))) {
    ReportColumn c;
    int i = 0;
    const QString s = part.trimmed();
    for (; i < s.size(); ++i) {
      const QChar ch = s.at(i);
      if (ch == QLatin1Char('<'))
        c.align = Qt::AlignLeft;
      else if (ch == QLatin1Char('>'))
        c.align = Qt::AlignRight;
      else if (ch == QLatin1Char('^'))
        c.align = Qt::AlignHCenter;
      else if (ch == QLatin1Char('+') || ch == QLatin1Char('=') || ch == QLatin1Char('~') ||
               ch == QLatin1Char('-') || ch.isSpace())
        continue;
      else
        break;
    }
    int j = i;
    while (j < s.size() &&
           (s.at(j).isDigit() || s.at(j) == QLatin1Char('.') || s.at(j) == QLatin1Char(',')))
      ++j;
    QString num = s.mid(i, j - i);
    num.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = num.toDouble();
    const QString unit = s.mid(j).trimmed().toLower();
    if (unit == QLatin1String("%")) {
      c.width = v;
    } else {
      c.percent = false;
      if (unit == QLatin1String("in"))
        c.width = v * 1440;
      else if (unit == QLatin1String("cm"))
        c.width = v * 1440 / 2.54;
      else if (unit == QLatin1String("mm"))
        c.width = v * 144 / 2.54;
      else if (unit == QLatin1String("pt"))
        c.width = v * 20;
      else
        c.width = v;
    }
    cols.push_back(c);
  }
  lastFormat = format;
  lastColumns = cols;
  return cols;
}

ReportRow& ReportTable::addRow(const QStringList& cells) {
  ReportRow r;
  const size_t n = std::max<size_t>(columns_.size(), size_t(cells.size()));
  r.cells.resize(n);
  for (int i = 0; i < cells.size(); ++i) r.cells[size_t(i)].text = cells.at(i);
  rows_.push_back(std::move(r));
  return rows_.back();
}

ReportRow& ReportTable::addRow(const QString& format, const QStringList& cells) {
  ReportRow& r = addRow(cells);
  r.columns = parseFormat(format);
  if (r.cells.size() < r.columns.size()) r.cells.resize(r.columns.size());
  return r;
}

void ReportTable::setRows(int rows) {
  rows_.resize(size_t(std::max(rows, 0)));
  for (ReportRow& r : rows_)
    if (r.cells.size() < columns_.size()) r.cells.resize(columns_.size());
}

ReportCell& ReportTable::cell(int r, int c) {
  if (r >= rowCount()) setRows(r + 1);
  ReportRow& row = rows_.at(size_t(r));
  if (c >= int(row.cells.size())) row.cells.resize(size_t(c) + 1);
  return row.cells[size_t(c)];
}

BorderLines BorderLines::of(TableBorder b) {
  BorderLines l;
  l.box = b == TableBorder::Box || b == TableBorder::All || b == TableBorder::BoxRows ||
          b == TableBorder::BoxColumns;
  l.columns = b == TableBorder::Columns || b == TableBorder::ColTopBottom ||
              b == TableBorder::All || b == TableBorder::BoxColumns;
  l.outerColumns = b == TableBorder::Columns || b == TableBorder::ColTopBottom;
  l.rows = b == TableBorder::All || b == TableBorder::BoxRows || b == TableBorder::Rows;
  l.top = b == TableBorder::Top || b == TableBorder::TopBottom || b == TableBorder::ColTopBottom;
  l.bottom =
      b == TableBorder::Bottom || b == TableBorder::TopBottom || b == TableBorder::ColTopBottom;
  l.belowHeader = b == TableBorder::BelowHeader;
  return l;
}

namespace {

struct PlacedRow {
  double top = 0, bottom = 0;
  double left = 0, right = 0;
  std::vector<double> innerLines;  // x of column lines not inside a span
  int index = 0;
};

}  // namespace

void ReportDocument::addTable(const ReportTable& t) {
  if (state_ != Building || t.rowCount() == 0) return;
  const ReportFont tableFont = t.hasFont ? t.font : font;
  const double left = pageSetup.marginLeft + t.indent;
  const double width = bodyWidth() - t.indent;
  std::vector<PlacedRow> segment;

  auto drawBorders = [&]() {
    if (segment.empty() || t.border == TableBorder::None) {
      segment.clear();
      return;
    }
    const double top = segment.front().top, bottom = segment.back().bottom;
    double l = segment.front().left, r = segment.front().right;
    for (const PlacedRow& p : segment) {
      l = std::min(l, p.left);
      r = std::max(r, p.right);
    }
    auto ln = [&](double x1, double y1, double x2, double y2) {
      line(x1, y1, x2, y2, t.borderWidth, t.borderColor);
    };
    const BorderLines b = BorderLines::of(t.border);
    if (b.box)
      rectangle(QRectF(l, top, r - l, bottom - top), QColor(), t.borderWidth, t.borderColor);
    if (b.top) ln(l, top, r, top);
    if (b.bottom) ln(l, bottom, r, bottom);
    // Column lines: a line that goes on at the same place in the next row is drawn once
    // through both (the square caps of two pieces would cover the same).
    std::vector<std::pair<double, std::pair<double, double>>> open, next;  // x, top, bottom
    auto column = [&](double x, const PlacedRow& p) {
      for (auto& [ox, run] : open)
        if (ox == x && run.second == p.top) {
          next.push_back({x, {run.first, p.bottom}});
          ox = std::numeric_limits<double>::quiet_NaN();
          return;
        }
      next.push_back({x, {p.top, p.bottom}});
    };
    auto close = [&](const std::vector<std::pair<double, std::pair<double, double>>>& runs) {
      for (const auto& [x, run] : runs)
        if (!std::isnan(x)) ln(x, run.first, x, run.second);
    };
    for (size_t i = 0; i < segment.size(); ++i) {
      const PlacedRow& p = segment[i];
      if (b.outerColumns || b.columns) {
        // Without a box the outer edges are drawn as column lines too.
        if (b.outerColumns) {
          column(p.left, p);
          column(p.right, p);
        }
        if (b.columns)
          for (double x : p.innerLines) column(x, p);
        close(open);
        open.swap(next);
        next.clear();
      }
      if (b.rows && i + 1 < segment.size()) ln(l, p.bottom, r, p.bottom);
      if (b.belowHeader && p.index == 0) ln(l, p.bottom, r, p.bottom);
    }
    close(open);
    segment.clear();
  };

  for (int ri = 0; ri < t.rowCount(); ++ri) {
    const ReportRow& row = t.row(ri);
    const std::vector<ReportColumn>& cols = row.columns.empty() ? t.columns() : row.columns;
    const size_t ncols = std::max(cols.size(), row.cells.size());
    std::vector<double> xs(ncols + 1, left);
    for (size_t c = 0; c < ncols; ++c) {
      double w = 0;
      if (c < cols.size()) w = cols[c].percent ? width * cols[c].width / 100.0 : cols[c].width;
      xs[c + 1] = xs[c] + w;
    }
    // Which cells start a span and where it ends.
    std::vector<size_t> spanEnd(ncols, 0);
    std::vector<bool> covered(ncols, false);
    for (size_t c = 0; c < ncols; ++c) {
      if (covered[c]) continue;
      const int span = c < row.cells.size() ? std::max(1, row.cells[c].span) : 1;
      const size_t e = std::min(ncols, c + size_t(span));
      spanEnd[c] = e;
      for (size_t k = c + 1; k < e; ++k) covered[k] = true;
    }
    auto cellFont = [&](size_t c) {
      ReportFont f = tableFont;
      if (c < cols.size()) f = cols[c].font.apply(f);
      f = row.font.apply(f);
      if (c < row.cells.size()) f = row.cells[c].font.apply(f);
      return f;
    };

    double h = std::max(row.minHeight, lineHeight(row.font.apply(tableFont)) + 2 * t.padY);
    for (size_t c = 0; c < ncols; ++c) {
      if (covered[c] || c >= row.cells.size()) continue;
      const ReportCell& cell = row.cells[c];
      const double cw = xs[spanEnd[c]] - xs[c] - 2 * t.padX;
      if (!cell.text.isEmpty() && cw > 0)
        h = std::max(h, textHeight(cell.text, cellFont(c), cw, true) + 2 * t.padY);
      if (!cell.pictureSize.isEmpty()) h = std::max(h, cell.pictureSize.height());
    }

    if (y_ + h > bodyBottom() && y_ > bodyTop() + 1 && !inHook_) {
      drawBorders();
      newPage();
    }

    const double top = y_;
    if (t.fill.isValid())
      rectangle(QRectF(xs[0], top, xs[ncols] - xs[0], h), t.fill, 0, Qt::transparent);
    if (row.fill.isValid())
      rectangle(QRectF(xs[0], top, xs[ncols] - xs[0], h), row.fill, 0, Qt::transparent);

    ReportFlowItem flow;
    flow.kind = ReportFlowItem::TableRow;
    flow.cells.reserve(ncols);
    flow.cellRight.reserve(ncols);
    flow.border = t.border;
    flow.firstRow = ri == 0;
    flow.lastRow = ri == t.rowCount() - 1;
    PlacedRow placed;
    placed.top = top;
    placed.bottom = top + h;
    placed.left = xs[0];
    placed.right = xs[ncols];
    placed.index = ri;

    for (size_t c = 0; c < ncols; ++c) {
      if (covered[c]) continue;
      const size_t e = spanEnd[c];
      if (c > 0) placed.innerLines.push_back(xs[c]);
      const QRectF cellRect(xs[c], top, xs[e] - xs[c], h);
      ReportFlowCell fc;
      fc.span = int(e - c);
      fc.font = cellFont(c);
      fc.align = c < cols.size() ? cols[c].align : Qt::AlignLeft;
      if (c < row.cells.size()) {
        const ReportCell& cell = row.cells[c];
        if (cell.align) fc.align = cell.align & Qt::AlignHorizontal_Mask;
        if (cell.fill.isValid()) rectangle(cellRect, cell.fill, 0, Qt::transparent);
        fc.fill = cell.fill.isValid() ? cell.fill : (row.fill.isValid() ? row.fill : t.fill);
        const QRectF inner = cellRect.adjusted(t.padX, t.padY, -t.padX, -t.padY);
        if (!cell.image.isNull() || cell.barcode) {
          QRectF pr = inner;
          if (!cell.pictureSize.isEmpty()) {
            pr.setSize(cell.pictureSize);
            pr.moveTop(top);
            if (fc.align & Qt::AlignRight)
              pr.moveRight(cellRect.right() - t.padX);
            else if (fc.align & Qt::AlignHCenter)
              pr.moveLeft(cellRect.center().x() - pr.width() / 2);
            if (cell.valign & Qt::AlignVCenter)
              pr.moveTop(top + (h - pr.height()) / 2);
            else if (cell.valign & Qt::AlignBottom)
              pr.moveBottom(top + h);
          }
          if (cell.barcode)
            barcode(*cell.barcode, pr);
          else
            picture(cell.image, pr);
        }
        if (!cell.text.isEmpty()) {
          ReportOp& op = add();
          op.kind = ReportOp::Text;
          op.rect = inner;
          op.text = cell.text;
          op.font = fc.font;
          op.flags = int(fc.align) | int(cell.valign) | wrapFlag(cell.text, fc.font, inner.width());
        }
        fc.text = cell.text;
      }
      flow.cells.push_back(fc);
      flow.cellRight.push_back(xs[e] - pageSetup.marginLeft);
    }
    if (overlay_ < 0) flow_.push_back(std::move(flow));
    segment.push_back(std::move(placed));
    y_ = top + h;
  }
  drawBorders();
}
