#pragma once
#include "stock/valuation/runcontext.h"

class SyLibClsDataBase;

// The cost-of-goods run of one business unit (the form rk_o_onv starts it): (1/3) the
// purchase value of every stock line by the unit's method, (2/3) the values carried into
// the documents the stock documents mirror, (3/3) the header totals, then the unit's mark.
namespace stock {

enum class RunEnd {
  Completed,  // "Kraj obračuna." and the mark
  BrokenOff,  // the cancel button cleared the run flag
  Stopped,    // a work order of call mode 2 has components without purchase price
  Failed,     // a statement failed; reported through the error log
};

class ObracunNV {
 public:
  // year: the business year of the tables; view: the form's list, bar and events.
  ObracunNV(DbConnection& conn, int year, RunView& view);

  RunEnd ObracunNabavneVrijednosti(const RunCriteria& criteria);
  // The cancel button: the run stops at its next test of the flag.
  void Cancel() { ctx_.Cancel(); }
  bool running() const { return ctx_.running; }
  // Rows of one transaction of phase 1 (tests make it small to see several).
  void setRowsPerCommit(int rows) { ctx_.rowsPerCommit = rows; }

 private:
  RunEnd phases();
  RunContext ctx_;
};

}  // namespace stock
