#pragma once
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>
#include "trade/tradedb.h"

namespace tradedb {

// changeOrInsert over a run of rows (the articles of a document), waiting for the database
// once instead of once a row: each update goes out as it is added, without waiting for its
// answer (company/dblater.h); finish() takes the answers and sends the rows an update did not
// change through changeOrInsert, in the order added. The rows' values are asked for in
// finish(), so they must not refer to what is gone by then.
class ChangeBatch {
 public:
  explicit ChangeBatch(DbConnection& c) : c_(c) {}
  // False, with the reason, when the update could not be sent.
  bool add(const QString& update, const QVariantList& updateParams, const QString& table,
           const QString& keyCondition, const QVariantList& keyParams, RowValues values,
           QString* error);
  bool finish(QString* error);

 private:
  struct Row {
    QString update;
    QVariantList updateParams;
    QString table, keyCondition;
    QVariantList keyParams;
    RowValues values;
  };
  DbConnection& c_;
  std::vector<Row> rows_;
  // Whether each row's update changed it, written by the answers.
  std::shared_ptr<std::vector<char>> changed_ = std::make_shared<std::vector<char>>();
};

// changeOrInsert of a row whose update already ran and changed nothing.
bool insertOrChange(DbConnection& c, const QString& update, const QVariantList& updateParams,
                    const QString& table, const QString& keyCondition,
                    const QVariantList& keyParams, const RowValues& values, QString* error);

}  // namespace tradedb
