#include "tradetestdb.h"

#include <QDateTime>
#include "schema/sy_table.h"
#include "trade/tradedb.h"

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

bool TradeTestDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool TradeTestDb::ledger(const QString& isp, int rbr, const QDate& dat, int xx, const QString& art,
                         double kol, const QVector<QPair<QString, QVariant>>& more,
                         const QString& table, const QString& jed) {
  QVector<QPair<QString, QVariant>> v = {
      {"PDOK_JED", jed}, {"PDOK_ISP", isp},
      {"PDOK_RBR", rbr}, {"PDOK_DAT", QDateTime(dat, QTime(0, 0))},
      {"PDOK_XX", xx},   {"PDOK_POZ", 1},
      {"PDOK_VP", "R"},  {"PDOK_ART", art},
      {"PDOK_KOL", kol}};
  v += more;
  return insert(table, v);
}

INSTANTIATE_TEST_SUITE_P(Engines, TradeTest, ::testing::ValuesIn(testProviders()), providerName);
