#include "ui/rk_e_sfrm_logic.h"
#include "company/recordset.h"
#include "core/appcontext.h"

namespace rk_e_sfrm_logic {
namespace {
// The values that move with a column; the position stays with its row.
const char* const kMoving[] = {"SFRM_CAP",     "SFRM_FLD",    "SFRM_WIDTH", "SFRM_ALIGN",
                               "SFRM_NFORMAT", "SFRM_FCOLOR", "SFRM_BCOLOR"};

QVariantList movingValues(Recordset& list) {
  QVariantList v;
  for (const char* f : kMoving) v << list.Fields(QString::fromLatin1(f)).Value();
  return v;
}

bool setMoving(Recordset& list, const QVariantList& v) {
  for (int i = 0; i < v.size(); ++i) list.Fields(QString::fromLatin1(kMoving[i])).SetValue(v[i]);
  return list.Update();
}

bool exchange(Recordset& list, int step) {
  const int pos = list.AbsolutePosition();
  const int other = pos + step;
  if (pos < 1 || other < 1 || other > list.RecordCount()) return false;
  const QVariantList mine = movingValues(list);
  if (!list.SetAbsolutePosition(other)) return false;
  const QVariantList theirs = movingValues(list);
  if (!setMoving(list, mine)) return false;
  if (!list.SetAbsolutePosition(pos) || !setMoving(list, theirs)) return false;
  return list.SetAbsolutePosition(other);
}
}  // namespace

std::unique_ptr<Recordset> TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  auto f = rs->Fields();
  const bool ok = f.Append(QStringLiteral("SFRM_POZ"), AdoType::Single) &&
                  f.Append(QStringLiteral("SFRM_CAP"), AdoType::VarWChar, 125) &&
                  f.Append(QStringLiteral("SFRM_FLD"), AdoType::VarWChar, 125) &&
                  f.Append(QStringLiteral("SFRM_WIDTH"), AdoType::Single) &&
                  f.Append(QStringLiteral("SFRM_ALIGN"), AdoType::Integer) &&
                  f.Append(QStringLiteral("SFRM_NFORMAT"), AdoType::VarWChar, 20) &&
                  f.Append(QStringLiteral("SFRM_FCOLOR"), AdoType::Single) &&
                  f.Append(QStringLiteral("SFRM_BCOLOR"), AdoType::Single) && rs->Open();
  if (!ok) {
    app().err.Log(rs->LastErrorNumber(), rs->LastError(), app().appTitle,
                  QStringLiteral("TmpRs991"), QStringLiteral("rk_e_sfrm"), true);
    return nullptr;
  }
  return rs;
}

void Fill(Recordset& list, const QVector<SyGridColumn>& columns) {
  for (const sy_gridlayout::Row& r : sy_gridlayout::RowsOf(columns)) {
    if (!list.AddNew()) return;
    // Every field starts from its type's default.
    list.Fields(QStringLiteral("SFRM_CAP")).SetValue(QString(""));
    list.Fields(QStringLiteral("SFRM_FLD")).SetValue(QString(""));
    list.Fields(QStringLiteral("SFRM_NFORMAT")).SetValue(QString(""));
    for (const char* f : {"SFRM_POZ", "SFRM_WIDTH", "SFRM_ALIGN", "SFRM_FCOLOR", "SFRM_BCOLOR"})
      list.Fields(QString::fromLatin1(f)).SetValue(0);
    list.Fields(QStringLiteral("SFRM_POZ")).SetValue(r.pos);
    list.Fields(QStringLiteral("SFRM_CAP")).SetValue(r.caption);
    list.Fields(QStringLiteral("SFRM_FLD")).SetValue(r.field);
    list.Fields(QStringLiteral("SFRM_WIDTH")).SetValue(r.width);
    list.Fields(QStringLiteral("SFRM_ALIGN")).SetValue(r.align);
    list.Fields(QStringLiteral("SFRM_NFORMAT")).SetValue(r.numberFormat);
    list.Fields(QStringLiteral("SFRM_FCOLOR")).SetValue(r.foreColor);
    list.Fields(QStringLiteral("SFRM_BCOLOR")).SetValue(r.backColor);
    if (!list.Update()) {
      list.CancelUpdate();
      return;
    }
  }
  list.MoveFirst();
}

bool MoveUp(Recordset& list) {
  return exchange(list, -1);
}
bool MoveDown(Recordset& list) {
  return exchange(list, +1);
}

QVector<sy_gridlayout::Row> Rows(Recordset& list) {
  QVector<sy_gridlayout::Row> rows;
  const int f = list.FieldIndex(QStringLiteral("SFRM_POZ"));
  auto at = [&list](int row, const char* name) {
    return list.ValueAt(row, list.FieldIndex(QString::fromLatin1(name)));
  };
  for (int row = 0; row < list.VisibleRowCount(); ++row)
    rows.push_back({list.ValueAt(row, f), at(row, "SFRM_CAP"), at(row, "SFRM_FLD"),
                    at(row, "SFRM_WIDTH"), at(row, "SFRM_ALIGN"), at(row, "SFRM_NFORMAT"),
                    at(row, "SFRM_FCOLOR"), at(row, "SFRM_BCOLOR")});
  return rows;
}

}  // namespace rk_e_sfrm_logic
