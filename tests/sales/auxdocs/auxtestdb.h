#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

#include "company/recordset.h"
#include "core/currency.h"
#include "support/db/testcompanydb.h"

// A company of business year 2024 with the tables of the auxiliary documents made from their
// definitions and a small set of master data:
//   units 01 (wholesale, type 4, fiscal premises PP1), 05 (retail, type 5), 09 (type 4);
//   offer kinds P01 (191, reserves and orders, numbering from 1000), P02 (191, from 100,
//   payment "Virman", default text T1) and P03 (191, reserves with an automatic transfer
//   from unit 09), pro-forma kind R01 (192), and OTP (120, another family);
//   tax groups P25 and P13;
//   partners 1 (OIB, 15 days, terms "Odmah", a note, contracts U-1 and U-2, delivery
//   address 1 "Skladište"),
//   2 (VAT number, no OIB), 3 (neither), 4 (inactive);
//   articles A1, A2 (goods), U1 (service), P1 (packaging A), S1 (composite of 2 x A1 and
//   1 x A2), with price-list rows of A1 and A2 in unit 01;
//   texts T1 "Prvi", T2 "Drugi"; currency USD at 0.9.
class AuxDb : public TestCompanyDb {
 public:
  explicit AuxDb(const std::string& provider);
  bool prepare();
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
};

class AuxTest : public EngineTest<AuxDb> {
 protected:
  void SetUp() override;
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  // The year's headers, as the register opens them.
  Recordset& list();
  std::unique_ptr<Recordset> list_;
};

Currency money(double v);
