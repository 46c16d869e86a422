#pragma once
#include <memory>
#include "ui/sy_gridlayout.h"
#include "ui/sygridcolumn.h"

class Recordset;

// The working list of the layout editor: one row per column of the calling grid.
namespace rk_e_sfrm_logic {

// A new, open, empty working list; nullptr after an error, which is logged and shown.
std::unique_ptr<Recordset> TmpRs991();
// One row per column, in column order (see sy_gridlayout::RowsOf); a value the list
// refuses (a format longer than 20 characters) keeps the field's default.
void Fill(Recordset& list, const QVector<SyGridColumn>& columns);
// Exchanges the column values of the current row with the row above (below); the
// positions stay with their rows and the moved column stays current. Nothing happens
// on the first (last) row.
bool MoveUp(Recordset& list);
bool MoveDown(Recordset& list);
// The rows to store, in list order.
QVector<sy_gridlayout::Row> Rows(Recordset& list);

}  // namespace rk_e_sfrm_logic
