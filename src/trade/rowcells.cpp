#include "trade/rowcells.h"

#include "company/currencyvalue.h"
#include "trade/tradedb.h"

namespace rowcells {

QString textAt(const DbCells& c, int col) {
  if (col < 0 || c.isNull(col)) return QString();
  const char* data = nullptr;
  qsizetype size = 0;
  if (c.bytes(col, &data, &size)) return QString::fromUtf8(data, size);
  return c.value(col).toString();
}

int wholeAt(const DbCells& c, int col) {
  if (col < 0 || c.isNull(col)) return 0;
  int64_t w = 0;
  if (c.integer(col, &w)) return int(w);
  return c.value(col).toInt();
}

double realAt(const DbCells& c, int col) {
  if (col < 0 || c.isNull(col)) return 0;
  double d = 0;
  if (c.real(col, &d)) return d;
  int64_t w = 0;
  if (c.integer(col, &w)) return double(w);
  return c.value(col).toDouble();
}

Currency moneyAt(const DbCells& c, int col) {
  if (col < 0 || c.isNull(col)) return Currency();
  int64_t raw = 0;
  if (c.currency(col, &raw)) return Currency::fromRaw(raw);
  double d = 0;
  if (c.real(col, &d)) return Currency::fromDouble(d);
  if (c.integer(col, &raw)) return Currency::fromInt(raw);
  return dbvalue::toCurrency(c.value(col));
}

QDate dateAt(const DbCells& c, int col) {
  if (col < 0 || c.isNull(col)) return QDate();
  QDate d;
  int ms = 0;
  if (c.dateTime(col, &d, &ms)) return d;
  return tradedb::date(c.value(col));
}

}  // namespace rowcells
