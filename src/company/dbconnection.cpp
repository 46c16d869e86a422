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

namespace {
// A write run at once, its answer given as soon as it returns.
template <class Run>
bool now(const QString& sql, const Answer& answer, const Run& run) {
  qint64 rows = 0, id = 0;
  const bool insert = answer && dbvalue::startsWithKeyword(sql, "INSERT");
  if (!run(answer ? &rows : nullptr, insert ? &id : nullptr)) return false;
  if (answer) answer(rows, id);
  return true;
}
}  // namespace

bool ExecNow(DbConnection& c, const QString& sql, const QVariantList& params,
             const Answer& answer) {
  return now(sql, answer, [&](qint64* rows, qint64* id) { return c.exec(sql, params, rows, id); });
}

bool ExecParamsNow(DbConnection& c, const QString& sql, const DbParam* params, int count,
                   const Answer& answer) {
  return now(sql, answer,
             [&](qint64* rows, qint64* id) { return c.execParams(sql, params, count, rows, id); });
}

bool ExecLater(DbConnection& c, const QString& sql, const QVariantList& params, Answer answer) {
  if (auto* p = dynamic_cast<Pipeline*>(&c)) return p->execLater(sql, params, std::move(answer));
  return ExecNow(c, sql, params, answer);
}

bool ExecParamsLater(DbConnection& c, const QString& sql, const DbParam* params, int count,
                     Answer answer) {
  if (auto* p = dynamic_cast<Pipeline*>(&c))
    return p->execParamsLater(sql, params, count, std::move(answer));
  return ExecParamsNow(c, sql, params, count, answer);
}

bool Settle(DbConnection& c) {
  auto* p = dynamic_cast<Pipeline*>(&c);
  return !p || p->settle();
}

bool SendsLater(DbConnection& c) {
  auto* p = dynamic_cast<Pipeline*>(&c);
  return p && p->sendsLater();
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
