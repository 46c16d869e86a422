#pragma once
#include <QVariant>
#include <QVector>
#include "ui/sygridcolumn.h"

class DbConnection;

// The column layouts of the list grids, kept in SFRM: one row per column under a grid key,
// in the order of SFRM_POZ. Reading and writing here; laying a grid out in sy_util.
namespace sy_gridlayout {

// A column narrower than this many twips is laid out hidden.
constexpr double HiddenWidth = 99;
constexpr int KeyLength = 20;

// One stored row; Null where the row holds Null.
struct Row {
  QVariant pos, caption, field, width, align, numberFormat, foreColor, backColor;
};

// The rows of a key in order of position; false when the query fails.
bool Read(DbConnection& conn, const QString& key, QVector<Row>& rows);
// Replaces the rows of the key by these, with positions 0, 1, 2 ... in one transaction.
bool Write(DbConnection& conn, const QString& key, const QVector<Row>& rows);
bool Delete(DbConnection& conn, const QString& key);

// The grid columns of stored rows: caption, field, width, hidden at 99 twips or less,
// alignment and format; colours are kept but not applied.
QVector<SyGridColumn> Columns(const QVector<Row>& rows);
// The same layout laid over existing columns: a column the layout names (the first one
// with that field not yet used) keeps its other settings and moves to its place; fields
// the grid lacks get new columns; columns the layout does not name go.
QVector<SyGridColumn> ColumnsKeeping(const QVector<SyGridColumn>& existing,
                                     const QVector<Row>& rows);
// The rows a grid's columns give: positions from 1, captions and fields cut to 125
// characters, the width of a hidden column 0.
QVector<Row> RowsOf(const QVector<SyGridColumn>& columns);

}  // namespace sy_gridlayout
