#include "ui/sy_gridlayout.h"
#include "company/dbconnection.h"
#include "core/sy_util_text.h"

namespace sy_gridlayout {
namespace {
const QString kSelect = QStringLiteral(
    "SELECT SFRM_POZ, SFRM_CAP, SFRM_FLD, SFRM_WIDTH, SFRM_ALIGN, SFRM_NFORMAT, SFRM_FCOLOR, "
    "SFRM_BCOLOR "
    "FROM SFRM WHERE SFRM_SIF = ? ORDER BY SFRM_SIF, SFRM_POZ");
constexpr int kTextLength = 125;

QString paddedKey(const QString& key) {
  return sy_util::FixLen(key, KeyLength);
}

void apply(SyGridColumn& c, const Row& r) {
  c.caption = r.caption.toString();
  c.dataField = r.field.toString();
  c.width = r.width.toDouble();
  c.visible = c.width > HiddenWidth;
  c.alignment = r.align.isNull() ? SyGridColumn::AlignGeneral : r.align.toInt();
  c.numberFormat = r.numberFormat.toString();
  if (!r.foreColor.isNull()) c.foreColor = int(r.foreColor.toDouble());
  if (!r.backColor.isNull()) c.backColor = int(r.backColor.toDouble());
}
}  // namespace

bool Read(DbConnection& conn, const QString& key, QVector<Row>& rows) {
  rows.clear();
  DbResult r;
  if (!conn.query(kSelect, {paddedKey(key)}, r)) return false;
  for (const QVector<QVariant>& v : r.rows)
    rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  return true;
}

bool Delete(DbConnection& conn, const QString& key) {
  return conn.exec(QStringLiteral("DELETE FROM SFRM WHERE SFRM_SIF = ?"), {paddedKey(key)});
}

bool Write(DbConnection& conn, const QString& key, const QVector<Row>& rows) {
  DbTransaction tx(conn);
  if (!tx.ok() || !Delete(conn, key)) return false;
  const QString insert = QStringLiteral(
      "INSERT INTO SFRM (SFRM_SIF, SFRM_POZ, SFRM_CAP, SFRM_FLD, SFRM_WIDTH, SFRM_ALIGN, "
      "SFRM_NFORMAT, "
      "SFRM_FCOLOR, SFRM_BCOLOR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (int i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const QVariantList params = {key,
                                 QVariant(float(i)),
                                 r.caption.isNull() ? QString("") : r.caption.toString(),
                                 r.field.isNull() ? QString("") : r.field.toString(),
                                 r.width,
                                 r.align,
                                 r.numberFormat,
                                 r.foreColor,
                                 r.backColor};
    if (!conn.exec(insert, params)) return false;
  }
  return tx.commit();
}

QVector<SyGridColumn> Columns(const QVector<Row>& rows) {
  QVector<SyGridColumn> cols;
  for (const Row& r : rows) {
    SyGridColumn c;
    apply(c, r);
    cols.push_back(c);
  }
  return cols;
}

QVector<SyGridColumn> ColumnsKeeping(const QVector<SyGridColumn>& existing,
                                     const QVector<Row>& rows) {
  QVector<bool> used(existing.size(), false);
  QVector<SyGridColumn> cols;
  for (const Row& r : rows) {
    const QString field = r.field.toString();
    SyGridColumn c;
    for (int i = 0; i < existing.size(); ++i) {
      if (!used[i] && existing[i].dataField == field) {
        used[i] = true;
        c = existing[i];
        break;
      }
    }
    apply(c, r);
    cols.push_back(c);
  }
  return cols;
}

QVector<Row> RowsOf(const QVector<SyGridColumn>& columns) {
  QVector<Row> rows;
  for (int i = 0; i < columns.size(); ++i) {
    const SyGridColumn& c = columns[i];
    rows.push_back({float(i + 1), c.caption.left(kTextLength), c.dataField.left(kTextLength),
                    float(c.visible ? c.width : 0), c.alignment, c.numberFormat, float(c.foreColor),
                    float(c.backColor)});
  }
  return rows;
}

}  // namespace sy_gridlayout
