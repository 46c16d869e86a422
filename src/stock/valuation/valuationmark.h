#pragma once
#include <QDate>
#include <QString>
#include "trade/purchasevaluemark.h"

// The date up to which a business unit's purchase values are calculated (PJED_ONV), as the
// cost-of-goods run moves it with the trade library's conditional statements.
//
// A save of a stock-moving document dated on or before the mark moves it back to the day
// before its date, so a save made during a run over the whole unit, of a document dated after
// the mark the run started from, would leave no trace. The run therefore first claims its
// period: it sets the mark to its end date, with a reference of its own. Every save dated
// inside the period (its end day included) then moves it back before the save's date, and the
// run's end sets its own date only when nothing moved the mark meanwhile, so the next run
// values that document. A run that is broken off or fails moves the mark back to where it was
// (or leaves the earlier date of a save).
namespace stock {

class RunMark {
 public:
  // callMode 0 and 1 claim the unit's whole period; call mode 2 only lowers the mark at the
  // end. reference: call mode 2's unit/kind/number.
  RunMark(int callMode, const QString& unit, const QDate& periodTo, const QString& reference);
  // Before the lines are read. False when the database refused.
  bool Begin();
  // After the run: completed or not. False when the database refused.
  bool Finish(bool completed);
  // Whether the run's end date became the mark (false when a save moved it meanwhile).
  bool declared() const { return declared_; }

 private:
  int callMode_;
  QString unit_;
  QDate periodTo_;
  QString reference_;
  sy_utrg::OznakaObracunaNV before_;
  sy_utrg::OznakaObracunaNV claimed_;
  bool claimedOk_ = false;
  bool declared_ = false;
};

}  // namespace stock
