#pragma once
#include "company/dbconnection.h"

// SQLite statements. Declared types are chosen so that each ADO code reads back as
// itself; text columns compare without regard to case (COLLATE NOCASE).
class SqliteDialect : public Dialect {
 public:
  bool isServer() const override { return false; }
  QString left(const QString& expr, int n) const override;
  QString substr(const QString& expr, int start, int n) const override;
  QString limit(const QString& select, int n) const override;
  QString castInt(const QString& expr) const override;
  QString year(const QString& dateExpr) const override;
  QString month(const QString& dateExpr) const override;
  QString day(const QString& dateExpr) const override;
  QString concat(const QStringList& parts) const override;
  QString ifNull(const QString& expr, const QString& fallback) const override;
  QString round(const QString& expr, int n) const override;
  QString columnDefinition(const QString& name, int adoType, int size, bool nullable,
                           bool wide = false) const override;
  QStringList columnTypeSetup(int, int, bool = false) const override { return {}; }
  QString tableStorage(int) const override { return {}; }
  QString autoIdDefinition() const override;
  QString autoIdResync(const QString&) const override { return {}; }
  QString transactionLock() const override { return {}; }
  bool isUniqueViolation(int errorNumber) const override;
  // The column's affinity converts what it takes.
  QString convertTo(const QString& expr, int, int, int, bool = false) const override {
    return expr;
  }
  QString lockTable(const QString&) const override { return {}; }
  QString commitsWaitForDisk(bool each) const override {
    return each ? QStringLiteral("PRAGMA synchronous = FULL")
                : QStringLiteral("PRAGMA synchronous = NORMAL");
  }

  // ADO code (and text size) of a declared type as the catalogue reports it; 0 when the
  // declared type is empty (an expression). wide (when asked) is set for a Single held in
  // double precision.
  static int adoTypeOf(const QString& declaredType, int* size, bool* wide = nullptr);
};
