#pragma once
#include "stock/valuation/linkeddocuments.h"
#include "stock/valuation/runcontext.h"

// Purchase values through production: a work order (ZRNL/PRNL) learns the value of the
// components issued for it and its product's receiving stock line gets that value; the two
// kinds of production record (PRZZRNL with PRZPRNLS and PRZPRNLP) share or sum the issued
// values into their received lines. Part of the second phase of the cost-of-goods run; each
// stops at its next line when the run flag is cleared.
namespace stock {

class WorkOrders {
 public:
  explicit WorkOrders(RunContext& ctx) : ctx_(ctx) {}

  // The work order of a stock document's reference. False when the run flag was found clear
  // or a statement failed.
  bool RadniNalog(const DocumentKey& key);
  // Call mode 2 met components without purchase price on the work order's last line: the
  // run stops after the message box.
  bool stopped() const { return stopped_; }

  // The issued value of each record line shared over its received lines by their values with
  // tax.
  bool NalogPRZRRNL_NV(const QString& unit, const QString& kind, qint32 number);
  // The issued lines of each record line summed into its single received line.
  bool NalogPRZSRNL_NV(const QString& unit, const QString& kind, qint32 number);

 private:
  struct Keys {
    QString iJed, iIsp, uJed, uIsp;
    qint32 iRbr = 0, uRbr = 0;
  };
  bool componentValue(const Rows& lines, int i, Currency& value, bool reportZeroPrice,
                      bool& zeroPrice);
  bool recordKeys(const QString& unit, const QString& kind, qint32 number, Keys& k, Rows& rows);
  bool recordLinesFor(const QString& unit, const QString& kind, qint32 number, Rows& out);
  int matchRecordLine(const Rows& p, const QString& trid, const QString& article, double quantity);
  bool dobrChanv(int& out);

  RunContext& ctx_;
  bool stopped_ = false;
};

}  // namespace stock
