#include "company/dbconnection.h"
#include "company/dbvalue.h"

bool DbConnection::execParams(const QString& sql, const DbParam* params, int count,
                              qint64* rowsAffected, qint64* newAutoId) {
  QVariantList values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values << dbvalue::paramValue(params[i]);
  return exec(sql, values, rowsAffected, newAutoId);
}
