#include "tradetestdb.h"

#include "schema/sy_table.h"

TradeTestDb::TradeTestDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
}

bool TradeTestDb::defineAs(const char* code, const QString& name) {
  for (const sy_table::TableDef& def : sy_table::Definitions())
    if (qstrcmp(def.code, code) == 0) {
      if (!sy_table::TableByNumber(db, def.number, name)) return false;
      return exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, name));
    }
  return false;
}

bool TradeTestDb::define(std::initializer_list<const char*> codes) {
  for (const char* code : codes)
    if (!defineAs(code, QString())) return false;
  return true;
}

INSTANTIATE_TEST_SUITE_P(Engines, TradeTest, ::testing::ValuesIn(testProviders()), providerName);
