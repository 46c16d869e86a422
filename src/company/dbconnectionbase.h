#pragma once
#include "company/dbconnection.h"

// What both engines share: the nesting of transactions and the last error.
class DbConnectionBase : public DbConnection {
 public:
  bool begin() override;
  bool commit() override;
  bool rollback() override;
  int transactionDepth() const override { return depth_; }
  QString lastError() const override { return error_; }
  int lastErrorNumber() const override { return errorNumber_; }

 protected:
  // Runs "BEGIN", "COMMIT" or "ROLLBACK" on the engine; true when it took effect.
  virtual bool control(const char* statement) = 0;
  // Records a failure and returns false. Inside a transaction it dooms the transaction.
  bool fail(const QString& message, int number);
  // The engine ended the transaction on its own (connection lost, closed).
  void forgetTransaction() {
    depth_ = 0;
    doomed_ = false;
  }

 private:
  int depth_ = 0;
  bool doomed_ = false;
  QString doomReason_;
  QString error_;
  int errorNumber_ = 0;
};
