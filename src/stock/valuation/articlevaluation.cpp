#include "stock/valuation/articlevaluation.h"
#include "core/format.h"

namespace stock {
namespace {

double round3(double v) {
  return Round(v, 3);
}
Currency round2(Currency v) {
  return v.roundTo(2);
}
// A product or quotient of the Windows arithmetic (a double) to two decimals as currency.
Currency round2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

}  // namespace

QString MethodText(int pjedMnv) {
  switch (pjedMnv) {
    case 2:
      return QStringLiteral("FIFO");
    case 3:
      return QStringLiteral("PLAN");
    default:
      return QStringLiteral("PROS");
  }
}

ValuationMethod MethodFromText(const QString& text) {
  const QString m = text.left(4);
  if (m == QLatin1String("PROS")) return ValuationMethod::Pros;
  if (m == QLatin1String("FIFO")) return ValuationMethod::Fifo;
  if (m == QLatin1String("PLAN")) return ValuationMethod::Plan;
  return ValuationMethod::None;
}

double FifoLayer::remainingQuantity() const {
  return round3(quantity - usedQuantity);
}
Currency FifoLayer::remainingValue() const {
  return round2(value - usedValue);
}

GroupStart StartGroup(const std::vector<StockMove>& lines, const PriceListRow& priceList) {
  GroupStart s;
  bool found = false;
  for (const auto& l : lines)
    if (l.direction == In && l.price != Currency()) {
      s.lastInputPrice = l.price;
      found = true;
      break;
    }
  if (!found && priceList.exists) s.lastInputPrice = priceList.DCIJ_NC;
  if (priceList.exists) s.plannedPrice = priceList.DCIJ_NC2;
  // Normatives and composite articles carry no purchase price of their own.
  if (!lines.empty() && (lines.front().articleType == QLatin1String("N") ||
                         lines.front().articleType == QLatin1String("S"))) {
    if (s.lastInputPrice != Currency()) {
      s.lastInputPrice = Currency();
      s.clearPriceListPrice = priceList.exists && priceList.DCIJ_NC != Currency();
    }
  }
  return s;
}

ArticleValuation::ArticleValuation(ValuationMethod method, int priceDecimals,
                                   const GroupStart& start)
    : method_(method),
      priceDecimals_(priceDecimals),
      lastInputPrice_(start.lastInputPrice),
      plannedPrice_(start.plannedPrice) {}

Currency ArticleValuation::priceRounded(double v) const {
  return Currency::fromDouble(Round(v, priceDecimals_));
}

bool ArticleValuation::WritesBack(const StockMove& line) const {
  if (method_ == ValuationMethod::Plan) return true;
  return line.direction != In;
}

LineValue ArticleValuation::Value(const StockMove& line) {
  if (line.notPosted) return {};
  switch (method_) {
    case ValuationMethod::Pros:
      return pros(line);
    case ValuationMethod::Fifo:
      return fifo(line);
    case ValuationMethod::Plan:
      return plan(line);
    case ValuationMethod::None:
      break;
  }
  return {};
}

LineValue ArticleValuation::pros(const StockMove& l) {
  LineValue r{true, l.price, l.value};
  if (l.direction == In) {
    if (l.price != Currency()) lastInputPrice_ = l.price;
    inQty_ = round3(l.quantity + inQty_);
    inVal_ = round2(l.value + inVal_);
    stockQty_ = round3(l.quantity + stockQty_);
    stockVal_ = round2(l.value + stockVal_);
    return r;
  }
  const double q = round3(l.quantity);
  if (q == round3(stockQty_)) {
    // The whole stock leaves: it takes the whole value, so nothing is left behind by rounding.
    r.value = stockVal_;
    r.price = q != 0 ? priceRounded(r.value / q) : lastInputPrice_.roundTo(priceDecimals_);
  } else if (stockQty_ > q && stockQty_ > 0) {
    r.price = priceRounded(stockVal_ / stockQty_);
    r.value = round2(q * r.price);
  } else {
    r.value = round2(q * lastInputPrice_);
    r.price = lastInputPrice_.roundTo(priceDecimals_);
  }
  switch (l.direction) {
    case Out:
      outQty_ = round3(outQty_ + q);
      outVal_ = round2(outVal_ + r.value);
      stockQty_ = round3(stockQty_ - q);
      stockVal_ = round2(stockVal_ - r.value);
      break;
    case StornoIn:
      inQty_ = round3(inQty_ - q);
      inVal_ = round2(inVal_ - r.value);
      stockQty_ = round3(stockQty_ - q);
      stockVal_ = round2(stockVal_ - r.value);
      break;
    case StornoOut:
      outQty_ = round3(outQty_ - q);
      outVal_ = round2(outVal_ - r.value);
      stockQty_ = round3(stockQty_ + q);
      stockVal_ = round2(stockVal_ + r.value);
      break;
    default:
      break;
  }
  return r;
}

// Takes a quantity from the layers, oldest first; a shortfall is charged at the last input
// price and left as a deficit layer, which the next output settles from the later inputs.
Currency ArticleValuation::fifoTake(double quantity) {
  double need = round3(quantity);
  Currency value;
  if (need == 0) return value;
  for (auto& layer : layers_) {
    const double rest = layer.remainingQuantity();
    if (rest == 0) continue;
    if (rest > need) {
      const double unit = layer.quantity != 0 ? layer.value / layer.quantity : layer.value / 1.0;
      const Currency part = round2(need * unit);
      value = round2(part + value);
      layer.usedQuantity = round3(need + layer.usedQuantity);
      layer.usedValue = round2(part + layer.usedValue);
      need = 0;
    } else if (rest == need) {
      value = round2(layer.remainingValue() + value);
      if (round3(stockQty_) == need) value = stockVal_;
      layer.usedQuantity = round3(layer.quantity);
      layer.usedValue = round2(layer.value);
      need = 0;
    } else {
      value = round2(layer.remainingValue() + value);
      need = round3(need - rest);
      layer.usedQuantity = round3(layer.quantity);
      layer.usedValue = round2(layer.value);
    }
    if (need == 0) break;
  }
  if (need != 0) {
    const Currency charged = round2(need * lastInputPrice_);
    value = round2(charged + value);
    layers_.push_back({0, Currency(), round3(need), charged});
  }
  return value;
}

// A customer return undoes the latest takings first: walking the layers from the newest, it
// gives back to each what was taken from it, at the value it was taken at (a deficit layer's
// shortfall is cancelled at the price it was charged). What exceeds every taking comes back
// as a new layer at the last input price.
Currency ArticleValuation::fifoGiveBack(double quantity) {
  double need = round3(quantity);
  Currency value;
  if (need == 0) return value;
  if (need < 0) return -fifoTake(-need);
  for (auto it = layers_.rbegin(); it != layers_.rend() && need > 0; ++it) {
    FifoLayer& layer = *it;
    if (layer.usedQuantity <= 0) continue;
    Currency part;
    if (layer.usedQuantity <= need) {
      part = layer.usedValue;
      need = round3(need - layer.usedQuantity);
      layer.usedQuantity = 0;
      layer.usedValue = Currency();
    } else {
      part = round2(need * (layer.usedValue / layer.usedQuantity));
      layer.usedQuantity = round3(layer.usedQuantity - need);
      layer.usedValue = round2(layer.usedValue - part);
      need = 0;
    }
    value = round2(part + value);
  }
  if (need > 0) {
    const Currency part = round2(need * lastInputPrice_);
    layers_.push_back({need, part, 0, Currency()});
    value = round2(part + value);
  }
  return value;
}

LineValue ArticleValuation::fifo(const StockMove& l) {
  LineValue r{true, l.price, l.value};
  if (l.direction == In) {
    const double q = round3(l.quantity);
    const Currency v = round2(l.value);
    if (layers_.empty() || q >= 0) {
      layers_.push_back({q, v, 0, Currency()});
    } else {
      // A negative input (a return to the supplier) shrinks the newest layer; what was taken
      // from it stays taken, so the layers still add up to the stock.
      FifoLayer& last = layers_.back();
      last.quantity = round3(q + last.quantity);
      last.value = round2(v + last.value);
    }
    if (l.price != Currency()) lastInputPrice_ = l.price;
    inQty_ = round3(q + inQty_);
    inVal_ = round2(v + inVal_);
    stockQty_ = round3(inQty_ - outQty_);
    stockVal_ = round2(inVal_ - outVal_);
    return r;
  }
  if (l.direction == Out || l.direction == StornoIn)
    r.value = fifoTake(l.quantity);
  else if (l.direction == StornoOut)
    r.value = fifoGiveBack(l.quantity);
  else
    r.value = Currency();
  r.price = l.quantity != 0 ? priceRounded(r.value / l.quantity) : lastInputPrice_;
  switch (l.direction) {
    case Out:
      outQty_ = round3(outQty_ + l.quantity);
      outVal_ = round2(outVal_ + r.value);
      break;
    case StornoIn:
      inQty_ = round3(inQty_ - l.quantity);
      inVal_ = round2(inVal_ - r.value);
      break;
    case StornoOut:
      outQty_ = round3(outQty_ - l.quantity);
      outVal_ = round2(outVal_ - r.value);
      break;
    default:
      break;
  }
  stockQty_ = round3(inQty_ - outQty_);
  stockVal_ = round2(inVal_ - outVal_);
  return r;
}

LineValue ArticleValuation::plan(const StockMove& l) const {
  return {true, plannedPrice_, round2(plannedPrice_ * l.quantity)};
}

}  // namespace stock
