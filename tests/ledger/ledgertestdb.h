#pragma once
#include <gtest/gtest.h>
#include <QDateTime>
#include <QStringList>
#include <memory>

#include "company/recordset.h"
#include "core/currency.h"
#include "ledger/documents/journalentry.h"
#include "support/db/testcompanydb.h"
#include "support/qtprint.h"

// A company of business year 2024 (booking period the whole year) with the ledger's tables
// made from their definitions: journal kinds TEM (journal voucher), PS (opening balance) and
// STA (inactive); accounts 1200 (analytic kind 1: partners) "Kupci", 4000 "Troškovi" and 2200
// (kind 2) "Dobavljači"; partner 100 "Kupac d.o.o."; analytic code 7 of kind 2 "Posebni".
// Every link is on: the VAT books, payments into them, the KPI books (main and additional),
// the turnover book, work orders and the audit log. The session user is "marko".
class LedgerDb : public TestCompanyDb {
 public:
  explicit LedgerDb(const std::string& provider);
  bool prepare();
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
};

class LedgerTest : public EngineTest<LedgerDb> {
 protected:
  void SetUp() override;
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  // An empty working set of the company's settings.
  std::unique_ptr<Recordset> lines();
  // A line appended to the working set: position, kind of turnover, account, debit, credit.
  void addLine(Recordset& rs, int poz, int vpr, const char* kon, double dug, double pot,
               const QVector<QPair<QString, QVariant>>& more = {});
  // Stored rows of a table as "a:b:c" texts of the given columns, in AUTOID order.
  QStringList rows(const QString& table, const QString& columns);
};

QVariant day(int y, int m, int d);

Currency money(double v);
