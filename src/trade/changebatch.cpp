#include "trade/changebatch.h"

#include "company/dblater.h"

namespace tradedb {

bool ChangeBatch::add(const QString& update, const QVariantList& updateParams, const QString& table,
                      const QString& keyCondition, const QVariantList& keyParams, RowValues values,
                      QString* error) {
  const size_t at = rows_.size();
  rows_.push_back({update, updateParams, table, keyCondition, keyParams, std::move(values)});
  changed_->push_back(0);
  if (update.isEmpty()) return true;
  const auto changed = changed_;
  if (dblater::ExecLater(c_, update, updateParams,
                         [changed, at](qint64 rows, qint64) { (*changed)[at] = rows > 0; }))
    return true;
  if (error) *error = c_.lastError();
  return false;
}

bool ChangeBatch::finish(QString* error) {
  if (!dblater::Settle(c_)) {
    if (error) *error = c_.lastError();
    return false;
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    if (!(*changed_)[i] && !insertOrChange(c_, r.update, r.updateParams, r.table, r.keyCondition,
                                           r.keyParams, r.values, error))
      return false;
  }
  rows_.clear();
  changed_->clear();
  return true;
}

}  // namespace tradedb
