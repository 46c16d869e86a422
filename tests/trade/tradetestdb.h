#pragma once
#include <gtest/gtest.h>
#include <QStringList>
#include <initializer_list>
#include <ostream>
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
};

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
