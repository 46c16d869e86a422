#pragma once
#include <QDate>
#include <QString>
#include <vector>
#include "core/currency.h"

// The valuation of the stock movements of one article in one business unit, over plain
// values: the lines come in in the order of the ledger (date, [time,] direction, AUTOID) and
// each gets its purchase price and value by the unit's method. Prices and values are
// currency; quantities are doubles (a grain store holds tens of millions of kilograms).
namespace stock {

enum class ValuationMethod { Pros, Fifo, Plan, None };

// The method of a PJED_MNV code as the form shows it: "PROS" (1 and any other value),
// "FIFO" (2), "PLAN" (3).
QString MethodText(int pjedMnv);
// The method of the first four characters of the method text; None for any other text.
ValuationMethod MethodFromText(const QString& text);

// Directions of a stock line (PDOK_XX).
enum Direction : int { In = 1, Out = 2, StornoIn = 3, StornoOut = 4 };

// One stock line as the valuation reads it.
struct StockMove {
  qint64 autoId = 0;
  QDate date;
  int direction = 0;    // PDOK_XX
  double quantity = 0;  // PDOK_KOL, positive; the direction gives the sign
  Currency price;       // PDOK_NC (0 when empty)
  Currency value;       // PDOK_NV (0 when empty)
  bool priceEmpty = false;
  bool valueEmpty = false;
  QString articleType;     // PDOK_VP
  bool notPosted = false;  // its kind has RISP_NOKUR 1 or 2: not valued, not counted
};

// A FIFO layer: what came in, and how much of it the outputs have taken.
struct FifoLayer {
  double quantity = 0;
  Currency value;
  double usedQuantity = 0;
  Currency usedValue;
  double remainingQuantity() const;
  Currency remainingValue() const;
};

struct LineValue {
  bool valued = false;  // false: the line was passed over (not posted, or no method)
  Currency price;
  Currency value;
};

// What a group of lines starts with: the last input price (the first priced input of the
// group, else the price list's DCIJ_NC, else 0), the planned price (DCIJ_NC2, else 0), and
// whether the price list's purchase price is to be cleared (normative and composite articles).
struct GroupStart {
  Currency lastInputPrice;
  Currency plannedPrice;
  bool clearPriceListPrice = false;
};
struct PriceListRow {
  bool exists = false;
  Currency DCIJ_NC;
  Currency DCIJ_NC2;
};
GroupStart StartGroup(const std::vector<StockMove>& lines, const PriceListRow& priceList);

// The running state of one group.
class ArticleValuation {
 public:
  // priceDecimals: 2 before business year 2023, 4 from it.
  ArticleValuation(ValuationMethod method, int priceDecimals, const GroupStart& start);

  // Values the next line and moves the group's totals.
  LineValue Value(const StockMove& line);
  // Whether a valued line is written back: every line but the inputs of PROS and FIFO,
  // which keep their own price and value.
  bool WritesBack(const StockMove& line) const;

  double stockQuantity() const { return stockQty_; }
  Currency stockValue() const { return stockVal_; }
  Currency lastInputPrice() const { return lastInputPrice_; }
  const std::vector<FifoLayer>& layers() const { return layers_; }

 private:
  LineValue pros(const StockMove& line);
  LineValue fifo(const StockMove& line);
  LineValue plan(const StockMove& line) const;
  Currency fifoTake(double quantity);
  Currency fifoGiveBack(double quantity);
  Currency priceRounded(double v) const;

  ValuationMethod method_;
  int priceDecimals_;
  Currency lastInputPrice_;
  Currency plannedPrice_;
  double inQty_ = 0, outQty_ = 0, stockQty_ = 0;
  Currency inVal_, outVal_, stockVal_;
  std::vector<FifoLayer> layers_;
};

}  // namespace stock
