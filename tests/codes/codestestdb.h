#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

#include "schema/schematestdb.h"

// A company for the code-list tests (see TestCompanyDb) whose tables the tests make.
class CodesTestDb : public SchemaTestDb {
 public:
  explicit CodesTestDb(const std::string& provider);

  // Creates the tables of the schema's definitions with those codes (empty after creation,
  // also those the definitions fill).
  bool define(std::initializer_list<const char*> codes);
};

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

// A test over SQLite and, when the test command started a server, PostgreSQL.
class CodesTest : public EngineTest<CodesTestDb> {
 protected:
  // The prompts shown since the last call.
  QStringList shown() {
    QStringList p = d->t.prompts();
    d->t.messages.clear();
    return p;
  }
};
