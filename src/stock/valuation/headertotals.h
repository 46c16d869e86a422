#pragma once
#include "stock/valuation/runcontext.h"

// The third phase of the cost-of-goods run: the purchase-value total of every stock-document
// header (ZDOK_NV) becomes the exact sum of its lines' PDOK_NV, on both engines. The server
// sums, in whole ten-thousandths, so nothing is lost to rounding; only differing headers are
// written, a few thousand per transaction. A header whose total is empty stays as it is.
namespace stock {

class HeaderTotals {
 public:
  explicit HeaderTotals(RunContext& ctx) : ctx_(ctx) {}
  // False when the run was broken off or failed.
  bool Run();

 private:
  RunContext& ctx_;
};

}  // namespace stock
