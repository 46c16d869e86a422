#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

#include "company/recordset.h"
#include "core/currency.h"
#include "support/db/testcompanydb.h"

// A company of the given business year with the tables of the procurement documents made from
// their definitions and a small set of master data:
//   units 01 (wholesale, type 4) and 05 (retail, type 5);
//   kinds KAL (receiving note, 111, in), PS (opening, 110, numbering from 100), STK (storno of a
//   receiving note, 111, direction 3) and OTP (delivery note, 120, not a procurement kind);
//   tax groups P25, P13, P05, P10 and P00;
//   supplier 1 (domestic, 30 payment days), 2 (Austria, an EU country), 3 (inactive);
//   commercial agents K1 "Ana" and K2 (inactive); kind KOM (111) with commissions, its default
//   KP1 (of supplier 2), and KP2 of supplier 1;
//   articles A1 (P25), A2 (P13), A3 (P05), A4 (P00), A5 (P25, minimum margin 20), A6 (P25),
//   A7 (P05), all goods R, without price-list rows but A6 and A7; U1 (service U), X1
//   (inactive), K1 (composite K of 50 x A6 and 100 x A7 per 100);
//   price-list rows of A6 in unit 01 (BFC 12.00, NFC 10.80, NC 11.00, CBP 13.00, CSP 16.25,
//   stock 40) and of A6 and A7 in unit 05 (CSP 30.00 and 5.00).
class ProcDb : public TestCompanyDb {
 public:
  explicit ProcDb(const std::string& provider);
  bool prepare(int year);
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
};

class ProcTest : public EngineTest<ProcDb> {
 protected:
  void SetUp() override { SetUp(2024); }
  void SetUp(int year);
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  // The list of the year's headers, as the procurement list opens it.
  Recordset& list();
  std::unique_ptr<Recordset> list_;
};

Currency money(double v);

// A trigger that fails every insert into, update of or delete from the table (op), and its removal.
bool failOn(TestDatabase& d, const QString& table, const char* op);
bool dropFail(TestDatabase& d, const QString& table);
