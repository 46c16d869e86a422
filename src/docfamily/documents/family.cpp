#include "docfamily/documents/family.h"

#include "trade/tradedb.h"

namespace docfamily {

QString Family::HeaderTable() const {
  return tradedb::yearTable(header);
}

QString Family::LineTable() const {
  return tradedb::yearTable(lines);
}

QString Veza(const QString& jed, const QString& isp, qint32 rbr) {
  return jed.trimmed() + QLatin1Char('/') + isp.trimmed() + QLatin1Char('/') + QString::number(rbr);
}

}  // namespace docfamily
