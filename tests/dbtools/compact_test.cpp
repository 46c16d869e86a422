#include <QDir>
#include <QFileInfo>
#include "dbtools/compact/dbcompact.h"
#include "unitstable.h"

namespace {

class Compact : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    unitstable::Make(*d, unitstable::Fields(db()), unitstable::Indexes(db()), 900);
    ASSERT_TRUE(d->exec("DELETE FROM DJMJ WHERE AUTOID > 100"));
    rows = unitstable::Rows(*d, {"AUTOID", "DJMJ_SIF", "DJMJ_NAZ"});
  }
  QString file(const QString& name) { return QDir(db().DatabasePath).filePath(name); }
  dbcompact::Result compact() {
    steps.clear();
    return dbcompact::Compact(db(), [this](const QString& s) { steps << s; });
  }
  QStringList rows, steps;
};

}  // namespace

// The database is rewritten smaller with every row; the old file stays as KVDAT.BAK, no
// NEW file is left, and the company's connection is open again.
TEST_P(Compact, RewritesTheDatabaseAndKeepsTheOldOne) {
  const qint64 before = dbcompact::DatabaseSize(db());
  ASSERT_GT(before, 0);
  const dbcompact::Result r = compact();
  ASSERT_TRUE(r.done) << r.message.toStdString();
  EXPECT_EQ(r.message, "Sažimanje baze uspješno završeno!");
  EXPECT_TRUE(r.reopened);
  EXPECT_TRUE(conn().isOpen());
  EXPECT_EQ(unitstable::Rows(*d, {"AUTOID", "DJMJ_SIF", "DJMJ_NAZ"}), rows);
  EXPECT_GT(r.sizeAfter, 0);
  if (d->isServer()) {
    EXPECT_EQ(steps, QStringList{"Sažimanje baze u toku..."});
    return;
  }
  EXPECT_LT(r.sizeAfter, before);
  EXPECT_EQ(dbcompact::DatabaseSize(db()), r.sizeAfter);
  EXPECT_EQ(steps, QStringList({"Zatvaranje baze podataka...", "Kreiranje BAK datoteke...",
                                "Sažimanje baze u toku...", "Kopiranje nove baze u tekuću..."}));
  EXPECT_FALSE(QFileInfo::exists(file("KVDATNEW.db")));
  // The old file: all rows, the deleted ones' space included.
  SyLibClsDataBase old;
  old.DatabasePath = db().DatabasePath;
  old.DatabaseName = "KVDAT.BAK";
  ASSERT_TRUE(old.Connection_OpenExisting()) << old.lastError().toStdString();
  DbResult n;
  ASSERT_TRUE(old.Connection().query("SELECT COUNT(*) FROM DJMJ", {}, n));
  EXPECT_EQ(n.rows.value(0).value(0).toInt(), 100);
  old.Connection().close();
  // The next compact replaces the BAK file.
  ASSERT_TRUE(compact().done);
  EXPECT_LT(QFileInfo(file("KVDAT.BAK")).size(), before);
}

// A database file someone else holds open is not touched (the server compacts beside its
// users).
class CompactFile : public Compact {};

TEST_P(CompactFile, RefusesADatabaseOpenElsewhere) {
  SyLibClsDataBase other;
  d->configure(other);
  ASSERT_TRUE(other.Connection_Open());
  ASSERT_EQ(d->rowCount("DJMJ"), 100);
  const qint64 before = dbcompact::DatabaseSize(db());
  const dbcompact::Result r = compact();
  EXPECT_FALSE(r.done);
  EXPECT_EQ(r.message.toStdString(),
            "Za izvođenje ove operacije potrebno je ekskluzivno otvaranje baze,\n"
            "koje nije moguće napraviti jer je netko drugi već drži otvorenom.\n"
            "Zatvorite bazu na drugim mjestima i ponovite operaciju!");
  EXPECT_TRUE(r.reopened);
  EXPECT_EQ(dbcompact::DatabaseSize(db()), before);
  EXPECT_FALSE(QFileInfo::exists(file("KVDAT.BAK")));
  EXPECT_FALSE(QFileInfo::exists(file("KVDATNEW.db")));
  EXPECT_EQ(unitstable::Rows(*d, {"AUTOID", "DJMJ_SIF", "DJMJ_NAZ"}), rows);
}

TEST(CompactNames, FollowTheDatabaseName) {
  EXPECT_EQ(dbcompact::BakName("KVDAT.db"), "KVDAT.BAK");
  EXPECT_EQ(dbcompact::NewName("KVDAT.db"), "KVDATNEW.db");
  EXPECT_EQ(dbcompact::BakName("KVDAT"), "BAK");
  EXPECT_EQ(dbcompact::NewName("KVDAT"), "KVDATNEW");
}

INSTANTIATE_TEST_SUITE_P(Engines, Compact, ::testing::ValuesIn(testProviders()), providerName);
INSTANTIATE_TEST_SUITE_P(Engines, CompactFile, ::testing::Values(std::string("ACCESS")),
                         providerName);
