#include "stock/valuation/batchupdate.h"
#include <algorithm>

namespace stock {
namespace {
constexpr qsizetype kRowsPerStatement = 400;
}

BatchUpdate::BatchUpdate(DbConnection& conn, const QString& table, const QStringList& columns)
    : conn_(conn), table_(table), columns_(columns) {}

void BatchUpdate::Add(qint64 autoId, const QVariantList& values) {
  QVariantList row;
  row.reserve(values.size() + 1);
  row << QVariant(autoId) << values;
  rows_.append(row);
}

bool BatchUpdate::writeChunk(qsizetype from, qsizetype count) {
  QString set;
  for (int i = 0; i < columns_.size(); ++i) {
    if (i) set += QStringLiteral(", ");
    set += columns_[i] + QStringLiteral(" = v.column") + QString::number(i + 2);
  }
  QString mark = QStringLiteral("(?");
  for (int i = 0; i < columns_.size(); ++i) mark += QStringLiteral(", ?");
  mark += QLatin1Char(')');
  QStringList marks;
  QVariantList params;
  params.reserve(count * (columns_.size() + 1));
  for (qsizetype r = from; r < from + count; ++r) {
    marks << mark;
    params << rows_[r];
  }
  const QString sql = QStringLiteral("UPDATE ") + table_ + QStringLiteral(" SET ") + set +
                      QStringLiteral(" FROM (VALUES ") + marks.join(QStringLiteral(", ")) +
                      QStringLiteral(") AS v WHERE ") + table_ +
                      QStringLiteral(".AUTOID = v.column1");
  return conn_.exec(sql, params);
}

bool BatchUpdate::Flush(const std::function<bool()>& between, bool* stopped) {
  if (stopped) *stopped = false;
  std::sort(rows_.begin(), rows_.end(), [](const QVariantList& a, const QVariantList& b) {
    return a.front().toLongLong() < b.front().toLongLong();
  });
  for (qsizetype from = 0; from < rows_.size(); from += kRowsPerStatement) {
    if (!writeChunk(from, std::min(kRowsPerStatement, rows_.size() - from))) return false;
    if (between && !between()) {
      if (stopped) *stopped = true;
      return false;
    }
  }
  rows_.clear();
  return true;
}

}  // namespace stock
