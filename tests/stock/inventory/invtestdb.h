#pragma once
#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>
#include <QVariantMap>

#include "core/currency.h"
#include "support/db/testcompanydb.h"

// A company in business year 2024 (or another year) with the tables of the inventories, the
// stock ledger and their master data made from the definitions:
//   unit 01 (wholesale, type 4) and 05 (retail, type 5); tax group P25 (25 %);
//   articles A1, A2 (goods R, tax P25, group G1/G2, bar codes 3850001 and 3850002).
class InvDb : public TestCompanyDb {
 public:
  InvDb(const std::string& provider, int year = 2024);
  bool define(std::initializer_list<const char*> codes);
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
  // A stock movement of unit 01 (unless jed): kind, number, date, direction, article,
  // quantity and purchase value; prices (nc, cbp, csp) of an input.
  bool move(const char* isp, int rbr, const QDate& dat, int xx, const char* art, double kol,
            const char* nv, const char* nc = "0", const char* cbp = "0", const char* csp = "0",
            const char* jed = "01");
  bool priceList(const char* art, const char* nc, const char* cbp, const char* csp, double zal = 0,
                 const QVariant& dat = QVariant(), const char* jed = "01");
  // A header of an inventory (number, date, state).
  bool inventory(const char* jed, int rbr, const QDate& dat, int sta = 0);
  // The line of an inventory at a position, by upper-case column name.
  QVariantMap line(int rbr, int poz, const char* jed = "01");
  QStringList articles(int rbr, const char* jed = "01");
  int year;
};

Currency money(const char* text);
double amount(const QVariant& v);

class InvTest : public EngineTest<InvDb> {
 protected:
  void SetUp() override;
  SessionSettings& settings() { return ctx().session.settings; }
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
};
