#pragma once
#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>
#include <memory>
#include "company/recordset.h"
#include "core/currency.h"
#include "core/format.h"
#include "stock/documents/stockdocument.h"
#include "support/db/testcompanydb.h"

// A company in business year 2024 (booking period the whole year) with the tables of the
// stock documents made from their definitions and a small set of master data:
//   units 01 (wholesale, type 4) and 05 (retail, type 5), each with the cost-of-goods mark on
//   31.12.2024;
//   kinds PRI (in, with partner), IZD (out), STU (storno in), and INA (inactive, in);
//   tax group P25 (25 %); partner 1 "Kupac d.o.o.";
//   articles A1, A2 (goods R, tax P25, unit "kg"), V1 (value line V), U1 (service U), and the
//   composite S1 (kind S) of 2 x A1 and 0.5 x A2.
class StockDocDb : public TestCompanyDb {
 public:
  explicit StockDocDb(const std::string& provider);
  // Creates the tables of the definitions with those codes, empty.
  bool define(std::initializer_list<const char*> codes);
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
  // The price-list stock of an article in a unit; NaN when it has no row.
  double stock(const QString& art, const QString& jed = "01");
  QDate mark(const QString& jed = "01");
  bool setMark(const QDate& d, const QString& jed = "01");
};

// An amount written as plain text ("12.50").
Currency money(const char* text);

// A trigger that makes every update of PJED fail: the cost-of-goods mark is written after
// header, lines and stock, so a save fails in its middle.
bool failMarkUpdates(TestDatabase& d, bool on);

class StockDocTest : public EngineTest<StockDocDb> {
 protected:
  void SetUp() override;
  // The list of the year's headers, as the stock document list opens it.
  Recordset& list();
  // A working line added to the lines (prices as plain text).
  void line(Recordset& lines, int poz, const char* vp, const char* art, double kol,
            const char* nc = "0", const char* cbp = "0", const char* csp = "0");
  // The header of a new document of the unit and kind dated d.
  stockdoc::Header header(const char* jed, const char* isp, qint32 rbr, const QDate& d);
  // Saves a new document of those lines; the number used is returned (0 when not stored).
  qint32 save(stockdoc::Header h, Recordset& lines);
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  SessionSettings& settings() { return ctx().session.settings; }

  std::unique_ptr<Recordset> list_;
};
