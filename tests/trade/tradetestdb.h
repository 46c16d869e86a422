#pragma once
#include <gtest/gtest.h>
#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include "core/currency.h"
#include "support/db/testcompanydb.h"

// A company in business year 2024 whose tables the tests make from the schema's
// definitions (year tables for 2024 unless a name is given).
class TradeTestDb : public TestCompanyDb {
 public:
  explicit TradeTestDb(const std::string& provider);
  // Creates the tables of the definitions with those codes, empty.
  bool define(std::initializer_list<const char*> codes);
  // The same definition under another name ("PDOK2023").
  bool defineAs(const char* code, const QString& name);
  // One row; the columns not given get the zero of their type, as the system's writers do.
  bool insert(const QString& table, const QVector<QPair<QString, QVariant>>& values);
  // One stock line of PDOK2024 (or of the table given): unit 01, kind, number, date, direction,
  // article, quantity and further columns.
  bool ledger(const QString& isp, int rbr, const QDate& dat, int xx, const QString& art, double kol,
              const QVector<QPair<QString, QVariant>>& more = {},
              const QString& table = QStringLiteral("PDOK2024"), const QString& jed = "01");
};

// An amount written as plain text ("12.50"), as a currency value and as a field value.
inline Currency c(const char* text) {
  Currency v;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), v)) << text;
  return v;
}
inline QVariant m(const char* text) {
  return QVariant::fromValue(c(text));
}

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

class TradeTest : public EngineTest<TradeTestDb> {
 protected:
  // The prompts shown since the last call.
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
  SessionSettings& settings() { return d->t.ctx.session.settings; }
};
