#pragma once
#include <gtest/gtest.h>
#include <QStringList>

#include "support/db/testcompanydb.h"

// A company of business year 2024 with the tables of the sales invoices made from their
// definitions and a small set of master data:
//   units 01 (wholesale, type 4), 05 (retail, type 5, no price basis) and 09 (wholesale);
//   kinds R1 (invoice 121), R2 (register 122, B2C, described "Maloprodaja"), R3 (121,
//   numbering from 100, the VAT row I.8, currency USD), RX (121, inactive), OT (delivery note
//   120) and RP (121, automatic re-charge into unit 02);
//   partners 1 (domestic, 15 payment days, delivery address A1, two contracts), 2 (DE, an EU
//   country), 3 (CH), 4 (inactive), 5 ("hrv" in small letters), 6 (foreign currency USD);
//   salesmen K1 "Ana" and K2 (inactive); currency USD at 0.92; text T1; colour mark 2;
//   the field-sales order 0001/300/15 of 4 March 2024.
class SalesDb : public TestCompanyDb {
 public:
  explicit SalesDb(const std::string& provider);
  bool prepare();
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
  // An invoice of the year with the given further values.
  bool invoice(const char* jed, const char* isp, int rbr, const QDate& dat,
               const QVector<QPair<QString, QVariant>>& more = {});
};

class SalesTest : public EngineTest<SalesDb> {
 protected:
  void SetUp() override {
    EngineTest<SalesDb>::SetUp();
    ASSERT_TRUE(d->prepare());
  }
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
};
