#pragma once
#include "company/dbconnection.h"

// PostgreSQL statements. Text is citext (compares without regard to case); a 202 column
// of size n is the domain kv_text_n over citext with a length check, so the catalogue
// gives the size back; a 7 date is the domain kv_date over timestamp, 135 is timestamp; a
// Single held in double precision is the domain kv_single_double over double precision.
class PgDialect : public Dialect {
 public:
  bool isServer() const override { return true; }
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
  QStringList columnTypeSetup(int adoType, int size, bool wide = false) const override;
  QString tableStorage(int fillFactor) const override;
  QString autoIdDefinition() const override;
  QString autoIdResync(const QString& table) const override;
  QString transactionLock() const override;
  bool isUniqueViolation(int errorNumber) const override;
  QString convertTo(const QString& expr, int fromType, int adoType, int size,
                    bool wide = false) const override;
  QString lockTable(const QString& table) const override;
  QString commitsWaitForDisk(bool each) const override {
    return each ? QStringLiteral("SET synchronous_commit = on")
                : QStringLiteral("SET synchronous_commit = off");
  }

  // ADO code (and text size) of a catalogue type name (pg_type.typname, domains included)
  // with its type modifier; wide (when asked) is set for a Single held in double precision.
  static int adoTypeOf(const QString& typname, int typmod, int* size, bool* wide = nullptr);
};
