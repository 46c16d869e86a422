#include "company/dbconnectionbase.h"

bool DbConnectionBase::fail(const QString& message, int number) {
  error_ = message;
  errorNumber_ = number;
  if (depth_ > 0 && !doomed_) {
    doomed_ = true;
    doomReason_ = message;
  }
  return false;
}

bool DbConnectionBase::begin() {
  if (!isOpen()) return fail(QStringLiteral("The database connection is not open."), -1);
  if (depth_ == 0) {
    if (!control("BEGIN")) return false;
    doomed_ = false;
  }
  ++depth_;
  return true;
}

bool DbConnectionBase::commit() {
  if (depth_ == 0) return fail(QStringLiteral("Commit without a transaction."), -1);
  if (depth_ > 1) {
    --depth_;
    return !doomed_;
  }
  if (doomed_) {
    const QString why = doomReason_;
    const int number = errorNumber_;
    control("ROLLBACK");
    forgetTransaction();
    return fail(QStringLiteral("The transaction was rolled back: ") + why, number);
  }
  const bool ok = control("COMMIT");
  // A failed COMMIT may leave the transaction open (SQLite when the file is busy).
  if (!ok) control("ROLLBACK");
  forgetTransaction();
  return ok;
}

bool DbConnectionBase::rollback() {
  if (depth_ == 0) return fail(QStringLiteral("Rollback without a transaction."), -1);
  if (depth_ > 1) {
    --depth_;
    if (!doomed_) {
      doomed_ = true;
      doomReason_ = QStringLiteral("a nested transaction was rolled back.");
    }
    return true;
  }
  const bool ok = control("ROLLBACK");
  forgetTransaction();
  return ok;
}
