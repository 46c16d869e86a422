#include "company/dbconnection.h"
#include "company/dblater.h"
#include "company/dbvalue.h"

bool DbConnection::execParams(const QString& sql, const DbParam* params, int count,
                              qint64* rowsAffected, qint64* newAutoId) {
  QVariantList values;
  values.reserve(count);
  for (int i = 0; i < count; ++i) values << dbvalue::paramValue(params[i]);
  return exec(sql, values, rowsAffected, newAutoId);
}

namespace dblater {

bool ExecLater(DbConnection& c, const QString& sql, const QVariantList& params, Answer answer) {
  if (auto* p = dynamic_cast<Pipeline*>(&c)) return p->execLater(sql, params, std::move(answer));
  qint64 rows = 0, id = 0;
  const bool insert = answer && dbvalue::startsWithKeyword(sql, "INSERT");
  if (!c.exec(sql, params, answer ? &rows : nullptr, insert ? &id : nullptr)) return false;
  if (answer) answer(rows, id);
  return true;
}

bool ExecParamsLater(DbConnection& c, const QString& sql, const DbParam* params, int count,
                     Answer answer) {
  if (auto* p = dynamic_cast<Pipeline*>(&c))
    return p->execParamsLater(sql, params, count, std::move(answer));
  qint64 rows = 0, id = 0;
  const bool insert = answer && dbvalue::startsWithKeyword(sql, "INSERT");
  if (!c.execParams(sql, params, count, answer ? &rows : nullptr, insert ? &id : nullptr))
    return false;
  if (answer) answer(rows, id);
  return true;
}

bool Settle(DbConnection& c) {
  auto* p = dynamic_cast<Pipeline*>(&c);
  return !p || p->settle();
}

}  // namespace dblater

bool DbRowSink::row(const DbCells& cells) {
  const int n = cells.count();
  values_.resize(n);
  for (int i = 0; i < n; ++i) values_[i] = cells.value(i);
  return row(values_);
}

bool DbRowSink::row(const QVector<QVariant>&) {
  return false;
}
