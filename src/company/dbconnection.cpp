#include "company/dbconnection.h"
#include "company/dbvalue.h"

bool DbConnection::execParams(const QString& sql, const DbParam* params, int count,
                              qint64* rowsAffected, qint64* newAutoId) {
  QVariantList values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values << dbvalue::paramValue(params[i]);
  return exec(sql, values, rowsAffected, newAutoId);
}

bool DbRowSink::row(const DbCells& cells) {
  const int n = cells.count();
  values_.resize(n);
  for (int i = 0; i < n; ++i) values_[i] = cells.value(i);
  return row(values_);
}

bool DbRowSink::row(const QVector<QVariant>&) {
  return false;
}
