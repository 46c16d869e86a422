#include <QSet>
#include "saveworker.h"
#include "stockdoctestdb.h"
#include "support/db/workerprocess.h"

// Two workstations (two processes) save 200 receipts each of one unit and kind, all typed as
// number 1: every document gets a number of its own, 1 to 400, and the stock counts all of
// them. On SQLite the write transaction serialises the saves; PostgreSQL needs the lock of the
// number series.
TEST_P(StockDocTest, TwoWorkstationsSavingAtOnceGetDistinctNumbers) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(saveworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, 200));
  const QSet<int> numbers(all.begin(), all.end());
  EXPECT_EQ(all.size(), 400);
  EXPECT_EQ(numbers.size(), 400);
  EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 1);
  EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 400);
  EXPECT_EQ(d->rowCount("ZDOK2024"), 400);
  EXPECT_EQ(d->rowCount("PDOK2024"), 400);
  EXPECT_EQ(d->scalar("SELECT COUNT(DISTINCT PDOK_RBR) FROM PDOK2024").toInt(), 400);
  EXPECT_EQ(d->stock("A1"), 400);
}
