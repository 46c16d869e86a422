#include "codestestdb.h"

#include "schema/sy_table.h"

CodesTestDb::CodesTestDb(const std::string& provider) : SchemaTestDb(provider) {
  t.ctx.CheckTableExist = 1;
}

bool CodesTestDb::define(std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    const sy_table::TableDef* found = nullptr;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) found = &def;
    if (!found || !sy_table::TableByNumber(db, found->number, QString())) return false;
    if (!exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(*found, QString())))
      return false;
  }
  return true;
}

INSTANTIATE_TEST_SUITE_P(Providers, CodesTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
