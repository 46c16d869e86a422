#include "ui/sy_gridutil.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>
#include <cmath>
#include "company/recordset.h"
#include "company/rsfilter.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "ui/sy_gridlayout.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "ui/twips.h"

namespace sy_util {
namespace {
// The stored rows of a key, after making sure the table exists; false when there are none.
bool storedRows(const QString& key, QVector<sy_gridlayout::Row>& rows) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table004(*db)) return false;
  return sy_gridlayout::Read(db->Connection(), key, rows) && !rows.isEmpty();
}
}  // namespace

QString FilterCriteria(const QVector<SyGridColumn>& columns,
                       const std::function<int(const QString&)>& fieldType, int textMode) {
  QStringList parts;
  for (const SyGridColumn& c : columns) {
    const QString text = c.filterText;
    if (text.trimmed().isEmpty()) continue;
    const QString& f = c.dataField;
    const int type = fieldType(f);
    switch (type) {
      case AdoType::Date:
      case AdoType::DBTimeStamp: {
        QDate d;
        if (text.size() >= 10 && sy_format::ParseDate(text, d))
          parts << f + QStringLiteral(" = ") + RsFilter::Literal(d, type);
        break;
      }
      case AdoType::VarWChar:
        parts << f + QStringLiteral(" LIKE ") +
                     RsFilter::Literal(textMode == 1 ? text + QLatin1Char('*')
                                                     : QLatin1Char('%') + text + QLatin1Char('%'),
                                       type);
        break;
      case AdoType::LongVarWChar:
        parts << f + QStringLiteral(" LIKE ") +
                     RsFilter::Literal(QLatin1Char('%') + text + QLatin1Char('%'), type);
        break;
      default:
        parts << f + QStringLiteral(" = ") + RsFilter::Literal(text, type);
        break;
    }
  }
  return parts.join(QStringLiteral(" AND "));
}

QString GridFilterText(const SyGrid* grid, Recordset* rs, int mode) {
  if (!grid || !rs) return QString();
  const int textMode = (mode == 0 || mode == 1) ? mode : app().options.FilterText;
  return FilterCriteria(
      grid->columns(), [rs](const QString& f) { return rs->Fields(f).Type(); }, textMode);
}

QString GridNextSort(const QString& currentSort, const QString& field) {
  const QString ascending = field + QStringLiteral(" ASC");
  return currentSort.compare(ascending, Qt::CaseInsensitive) == 0 ? field + QStringLiteral(" DESC")
                                                                  : ascending;
}

void GridSortByHeading(SyGrid* grid, Recordset* rs, int column) {
  if (!rs || column < 0 || column >= grid->columnCount()) return;
  const QString field = grid->columns()[column].dataField;
  const int scroll = grid->verticalScrollBar()->value();
  rs->AllRows();
  const QString sort = GridNextSort(rs->Sort(), field);
  if (!rs->SetSort(sort)) return;
  QHeaderView* header = grid->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(
      column, sort.endsWith(QLatin1String(" DESC")) ? Qt::DescendingOrder : Qt::AscendingOrder);
  grid->verticalScrollBar()->setValue(scroll);
  grid->viewport()->update();
}

bool GridToolbarCommand(QAction* action, SyGrid* grid, Recordset* rs) {
  const QString key = action ? action->objectName() : QString();
  if (key == QLatin1String("tbfilter_off")) {
    action->setObjectName(QStringLiteral("tbfilter_on"));
    grid->setFilterBar(true);
    grid->setFocus();
  } else if (key == QLatin1String("tbfilter_on")) {
    action->setObjectName(QStringLiteral("tbfilter_off"));
    grid->setFilterBar(false);
    GridClearFilter(grid, rs);
  } else if (key == QLatin1String("tbfirst") || key == QLatin1String("tbprevious") ||
             key == QLatin1String("tbnext") || key == QLatin1String("tblast")) {
    if (!rs || rs->RecordCount() == 0) return true;
    if (key == QLatin1String("tbfirst")) {
      rs->MoveFirst();
    } else if (key == QLatin1String("tbprevious")) {
      if (!rs->MovePrevious() || rs->Bof()) rs->MoveFirst();
    } else if (key == QLatin1String("tbnext")) {
      if (!rs->MoveNext() || rs->Eof()) rs->MoveLast();
    } else {
      rs->AllRows();
      rs->MoveLast();
    }
  } else {
    return false;
  }
  grid->viewport()->update();
  return true;
}

void GridClearFilter(SyGrid* grid, Recordset* rs) {
  if (grid)
    for (int i = 0; i < grid->columnCount(); ++i) grid->setFilterText(i, QString());
  if (!rs) return;
  const RsBookmark bm = rs->Bookmark();
  rs->SetFilter(QString());
  if (bm != 0) rs->SetBookmark(bm);
}

void GridRebind(SyGrid* grid, Recordset* rs, int mode) {
  if (!grid || !rs) return;
  const int column = grid->currentColumn();
  QWidget* typing = QApplication::focusWidget();
  if (!rs->SetFilter(GridFilterText(grid, rs, mode))) {
    app().msg.MsgBox(QStringLiteral("Recordset:\n") + rs->LastError(), SyLibClsMsg::OkOnly,
                     QString());
    GridClearFilter(grid, rs);
  }
  grid->setCurrentColumn(column);
  // The user goes on typing in the filter cell.
  if (typing && grid->isAncestorOf(typing)) typing->setFocus();
}

void GridLoadLayout(const QString& key, SyGrid* grid) {
  QVector<sy_gridlayout::Row> rows;
  if (!grid || !storedRows(key, rows)) return;
  grid->setColumns(sy_gridlayout::Columns(rows));
}

void GridLoadLayoutKeepColumns(const QString& key, SyGrid* grid) {
  QVector<sy_gridlayout::Row> rows;
  if (!grid || !storedRows(key, rows)) return;
  grid->setColumns(sy_gridlayout::ColumnsKeeping(grid->columns(), rows));
}

QVector<double> FitWidths(const QVector<double>& widths, double gridWidth) {
  double sum = 0;
  for (double w : widths) sum = std::round(sum + w);
  if (sum + 480 >= gridWidth || gridWidth <= 0) return widths;
  const double factor = 1 + (gridWidth - sum + 480) / gridWidth;
  QVector<double> out;
  for (double w : widths) out << w * factor;
  return out;
}

void GridFitColumns(SyGrid* grid) {
  if (!grid) return;
  QVector<SyGridColumn> cols = grid->columns();
  QVector<double> widths;
  for (const SyGridColumn& c : cols) widths << c.width;
  const QVector<double> fitted = FitWidths(widths, sy_twips::FromPixels(grid, grid->width()));
  for (int i = 0; i < cols.size(); ++i) cols[i].width = fitted[i];
  grid->setColumns(cols);
}

QString RowsToText(Recordset& rs, const QVector<qint64>& bookmarks, int fieldCount) {
  // A clone, so the grid's current record stays where it is.
  std::unique_ptr<Recordset> clone = rs.Clone();
  QString text;
  for (qint64 bm : bookmarks) {
    if (!clone || !clone->SetBookmark(bm)) continue;
    for (int f = 0; f < fieldCount; ++f) {
      if (f < clone->FieldCount())
        text += SyGridDelegate::CellText(clone->Fields(f).Value(), QString());
      text += QLatin1Char('\t');
    }
    text += QLatin1Char('\n');
  }
  return text;
}

void GridToClipboard(SyGrid* grid, Recordset* rs) {
  if (!grid || !rs) return;
  QVector<qint64> bookmarks;
  for (int row : grid->selectedRowList()) bookmarks << rs->BookmarkAt(row);
  QGuiApplication::clipboard()->setText(RowsToText(*rs, bookmarks, grid->columnCount()));
}

void ListBoxToText(QListWidget* list) {
  if (!list) return;
  QString text;
  for (int i = 0; i < list->count(); ++i) text += list->item(i)->text() + QLatin1Char('\n');
  QGuiApplication::clipboard()->setText(text);
}

bool RecordsetNavigate(Recordset* rs, const QString& key) {
  const bool move = key == QLatin1String("tbfirst") || key == QLatin1String("tblast") ||
                    key == QLatin1String("tbprevious") || key == QLatin1String("tbnext");
  if (!move || !rs || rs->RecordCount() == 0) return move;
  if (key == QLatin1String("tbfirst")) {
    rs->MoveFirst();
  } else if (key == QLatin1String("tblast")) {
    rs->MoveLast();
  } else if (key == QLatin1String("tbprevious")) {
    rs->MovePrevious();
    if (rs->Bof()) rs->MoveFirst();
  } else {
    rs->MoveNext();
    if (rs->Eof()) rs->MoveLast();
  }
  return true;
}

QToolBar* CardToolbar(QWidget* parent, const std::function<void(const QString&)>& onKey) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(QStringLiteral("Toolbar1"));
  const std::pair<const char*, const char*> keys[] = {
      {"tbclose", "Zatvori"}, {"tbfilter_off", "Filter"},  {"tbprint", "Ispis"},
      {"tbfirst", "Početak"}, {"tbprevious", "Prethodni"}, {"tbnext", "Slijedeći"},
      {"tblast", "Kraj"},     {"tbexport", "Export"},      {"tbimport", "Import"},
      {"tbhelp", "Pomoć"}};
  for (const auto& [key, text] : keys)
    bar->addAction(QString::fromUtf8(text))->setObjectName(QLatin1String(key));
  QObject::connect(bar, &QToolBar::actionTriggered, parent,
                   [onKey](QAction* a) { onKey(a->objectName()); });
  return bar;
}

void GridSortBy(SyGrid* grid, Recordset& rs, int column) {
  if (!rs.IsOpen() || column < 0 || column >= grid->columnCount()) return;
  const QString field = grid->columns()[column].dataField;
  if (field.isEmpty()) return;
  const bool ascending =
      rs.Sort().compare(field + QStringLiteral(" ASC"), Qt::CaseInsensitive) == 0;
  if (!rs.SetSort(field + (ascending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")))) return;
  QHeaderView* header = grid->horizontalHeader();
  header->setSortIndicatorShown(true);
  header->setSortIndicator(column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool AskWithRowRed(QWidget* grid, const std::function<bool()>& ask) {
  if (!grid) return ask();
  const QPalette before = grid->palette();
  QPalette red = before;
  red.setColor(QPalette::Highlight, QColor(255, 0, 0));
  grid->setPalette(red);
  const bool yes = ask();
  grid->setPalette(before);
  return yes;
}

}  // namespace sy_util
