#pragma once
#include <QString>
#include <QVariant>
#include "stock/valuation/runcontext.h"

// What the stock update, the year closing and the data check share while they run: the run
// context of the cost-of-goods run (message list, progress, the run flag that "&Prekid"
// clears, the report of a failed statement) under their own form's module.
namespace stock::yearend {

class RunLog : public RunContext {
 public:
  // These runs name their year tables themselves; the context's year is not used.
  RunLog(DbConnection& c, RunView& v, const QString& formModule) : RunContext(c, 0, v) {
    module = formModule;
  }
};

// A stored key as the database compares it: without trailing blanks, in capitals.
inline QString Key(const QVariant& v) {
  return KeyOf(v);
}
// A quantity in thousandths, as stock quantities are compared.
qint64 Milli(double quantity);

}  // namespace stock::yearend
