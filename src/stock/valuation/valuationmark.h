#pragma once
#include <QDate>
#include <QString>
#include "company/dbconnection.h"

// The date up to which a business unit's purchase values are calculated (PJED_ONV), as the
// cost-of-goods run moves it.
//
// A save of a stock-moving document moves the mark back to its date only when the mark is
// later. So that a save made while a run over the whole unit works is never lost, the run
// first moves the mark past its end date; every save of the run's period then moves it back
// to the save's date, and the run's end sets its own date only when nothing moved the mark
// meanwhile. A run that is broken off or fails moves the mark back to where it was (or
// leaves the earlier date of a save).
namespace stock {

struct MarkState {
  bool exists = false;  // the unit has a row
  QDate onv;            // invalid when no calculation is recorded
  QString onv2;
};

MarkState ReadMark(DbConnection& conn, const QString& unit);
// Sets the mark when it is still as expected; false when it was moved meanwhile or the
// statement failed (*failed then set).
bool SetMarkIfUnchanged(DbConnection& conn, const QString& unit, const QDate& date,
                        const QString& reference, const MarkState& expected, bool* failed);
// Moves a later mark back to the date, with the reference; an empty mark stays empty.
bool LowerMark(DbConnection& conn, const QString& unit, const QDate& date,
               const QString& reference);

class RunMark {
 public:
  // callMode 0 and 1 claim the unit's whole period; call mode 2 only lowers the mark at the
  // end. reference: call mode 2's unit/kind/number.
  RunMark(DbConnection& conn, int callMode, const QString& unit, const QDate& periodTo,
          const QString& reference);
  // Before the lines are read. False when the database refused.
  bool Begin();
  // After the run: completed or not. False when the database refused.
  bool Finish(bool completed);
  // Whether the run's end date became the mark (false when a save moved it meanwhile).
  bool declared() const { return declared_; }

 private:
  DbConnection& conn_;
  int callMode_;
  QString unit_;
  QDate periodTo_;
  QString reference_;
  MarkState before_;
  MarkState claimed_;
  bool claimedOk_ = false;
  bool declared_ = false;
};

}  // namespace stock
