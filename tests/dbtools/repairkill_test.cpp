#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include "company/sylibclsdatabase.h"
#include "dbtools/structure/scratchdatabase.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_table.h"
#include "support/testcontext.h"

namespace {

constexpr int kRows = 20000;

// Where one run goes: a company folder of its own, or a PostgreSQL database of its own.
struct Target {
  QString folder;
  std::unique_ptr<TestPgDatabase> pg;

  QStringList arguments(const QString& dataDir) const {
    const QStringList tables = {"TABLE139", "TABLE141"};
    if (pg)
      return QStringList{dataDir, "MSSQL", pg->host() + ":" + pg->port(), pg->name(), pg->user()} +
             tables;
    return QStringList{dataDir, "ACCESS", folder} + tables;
  }
  void configure(SyLibClsDataBase& db) const {
    if (pg) {
      db.DatabaseProvider = QStringLiteral("MSSQL");
      db.DatabaseDataSource = pg->host() + ":" + pg->port();
      db.DatabaseInitCatalog = pg->name();
      db.DatabaseUser = pg->user();
    } else {
      db.DatabasePath = folder;
      db.DatabaseName = QStringLiteral("KVDAT.db");
    }
  }
};

struct Table {
  const char* code;
  const char* name;
  const char* damage;  // the difference code of the damaged table
};
const Table kTables[] = {{"TABLE139", "DEAN", "I"}, {"TABLE141", "DUGO", "S"}};

bool lists(const SyLibClsDataBase& db, const Table& t, QString& table, DbTableStruct& f,
           DbIndexStruct& i) {
  return sy_table::DefinitionByCode(db, t.code, t.name, table, f, i);
}

// The two tables with their rows, each damaged: DEAN without its index, DUGO without a
// column and with a longer name; and the settings row.
void fill(const Target& target) {
  SyLibClsDataBase db;
  target.configure(db);
  ASSERT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  DbConnection& c = db.Connection();
  for (const Table& t : kTables) {
    QString table;
    DbTableStruct f;
    DbIndexStruct i;
    ASSERT_TRUE(lists(db, t, table, f, i));
    if (QLatin1String(t.name) == QLatin1String("DUGO")) {
      f.removeIf([](const DbFieldDef& x) { return x.name == QLatin1String("DUGO_NPAR"); });
      for (DbFieldDef& x : f)
        if (x.name == QLatin1String("DUGO_NAZ")) x.size = 60;
    }
    if (QLatin1String(t.name) == QLatin1String("DEAN")) i.clear();
    ASSERT_TRUE(db.DatabaseTable_Create(table, f, i)) << db.lastError().toStdString();
  }
  const QString numbers =
      QStringLiteral(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
          .arg(kRows);
  for (const QString& insert :
       {QStringLiteral("INSERT INTO DEAN (DEAN_ART, DEAN_EAN) %1 SELECT 'A' || i, 'E' || i FROM n"),
        QStringLiteral("INSERT INTO DUGO (DUGO_SIF, DUGO_NAZ, DUGO_KOL) %1 "
                       "SELECT 'G' || i, 'Ugovor ' || i, i / 2.0 FROM n")})
    ASSERT_TRUE(c.exec(QString(insert).replace("%1", numbers))) << c.lastError().toStdString();
  ASSERT_TRUE(sy_table::TableByCode(db, "TABLE132", "DCFG"));
  ASSERT_TRUE(c.exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '0.0.0')"));
}

// What a stopped run left: every table there with all its rows, each either as it was or
// as its definition gives it, and nothing else. Counts the tables already mended.
int checkWhole(const Target& target, const QString& what) {
  SCOPED_TRACE(what.toStdString());
  SyLibClsDataBase db;
  target.configure(db);
  EXPECT_TRUE(db.Connection_OpenExisting()) << db.lastError().toStdString();
  DbConnection& c = db.Connection();
  QStringList names = c.tables();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names.join(" ").toUpper().toStdString(), "DCFG DEAN DUGO");
  ScratchDatabase scratch(db);
  QString error;
  EXPECT_TRUE(scratch.Open(&error)) << error.toStdString();
  int mended = 0;
  for (const Table& t : kTables) {
    QString table, code;
    DbTableStruct f;
    DbIndexStruct i;
    EXPECT_TRUE(lists(db, t, table, f, i));
    EXPECT_TRUE(tablecheck::Compare(db, scratch, table, f, i, &code, &error));
    EXPECT_TRUE(code.isEmpty() || code == QLatin1String(t.damage))
        << t.name << " " << code.toStdString();
    if (code.isEmpty() && *t.damage) ++mended;
    DbResult r;
    EXPECT_TRUE(c.query(QStringLiteral("SELECT COUNT(*), SUM(AUTOID) FROM ") + table, {}, r))
        << c.lastError().toStdString();
    EXPECT_EQ(r.rows.value(0).value(0).toLongLong(), kRows) << t.name;
    EXPECT_EQ(r.rows.value(0).value(1).toLongLong(), qint64(kRows) * (kRows + 1) / 2) << t.name;
  }
  return mended;
}

std::unique_ptr<QProcess> start(const Target& target, const QString& dataDir) {
  auto p = std::make_unique<QProcess>();
  p->start(QStringLiteral(TABLE_REPAIRER), target.arguments(dataDir));
  return p;
}

bool begun(QProcess& p) {
  while (!p.canReadLine())
    if (!p.waitForReadyRead(30000)) return false;
  return p.readLine().trimmed() == "repair";
}

// The repair is run by a separate program that is killed at random moments, several at a
// time; each database it leaves opens with every table whole, as it was or as mended,
// never half-copied, and the next run mends the rest.
void killAtRandom(const std::string& provider, int kills) {
  TestContext t;
  t.ctx.CheckTableExist = 1;
  const bool server = provider == "MSSQL";
  const QTemporaryDir files(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/korvena-XXXXXX")
                                                      : t.path(QStringLiteral("files-XXXXXX")));
  ASSERT_TRUE(files.isValid());
  int made = 0;
  const auto newTarget = [&] {
    Target target;
    if (server) {
      target.pg = std::make_unique<TestPgDatabase>();
      EXPECT_TRUE(target.pg->ok());
    } else {
      target.folder = files.filePath(QStringLiteral("firma%1").arg(++made));
      EXPECT_TRUE(QDir().mkpath(target.folder));
    }
    fill(target);
    return target;
  };

  // A run to its end: how long a run takes, and what it leaves.
  Target reference = newTarget();
  auto p = start(reference, t.dataDir());
  ASSERT_TRUE(begun(*p));
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(p->waitForFinished(120000));
  ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  const qint64 runMs = std::max<qint64>(clock.elapsed(), 20);
  EXPECT_EQ(checkWhole(reference, "reference"), 2);

  const quint32 seed = QRandomGenerator::global()->generate();
  SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(runMs) + " ms");
  QRandomGenerator random(seed);
  const int parallel = 5;
  int stopped = 0, partial = 0;
  // Batches go on until a stop has also fallen between two tables.
  for (int batch = 0; (stopped < kills || partial == 0) && batch < 12; ++batch) {
    std::vector<Target> targets;
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < parallel; ++i) targets.push_back(newTarget());
    for (int i = 0; i < parallel; ++i) running.push_back(start(targets[i], t.dataDir()));
    std::vector<std::pair<qint64, int>> moments;
    QElapsedTimer since;
    since.start();
    for (int i = 0; i < parallel; ++i) {
      ASSERT_TRUE(begun(*running[i]));
      // Five runs at once are slower than the reference run alone: each further batch
      // spreads its stops over a longer time, so some fall after the first table.
      moments.emplace_back(since.elapsed() + qint64(random.bounded(runMs * (11 + 5 * batch) / 10)),
                           i);
    }
    std::sort(moments.begin(), moments.end());
    std::vector<int> killed;
    for (const auto& [at, i] : moments) {
      const qint64 wait = at - since.elapsed();
      if (wait > 0) QThread::msleep(quint64(wait));
      if (running[i]->state() != QProcess::Running) continue;
      running[i]->kill();
      running[i]->waitForFinished(10000);
      killed.push_back(i);
    }
    for (auto& r : running) r->waitForFinished(120000);
    for (int i : killed) {
      const int mended = checkWhole(targets[i], QStringLiteral("kill %1").arg(stopped));
      if (mended == 1) ++partial;
      ++stopped;
    }
    // The next run mends what a stop left.
    if (!killed.empty()) {
      auto again = start(targets[killed.front()], t.dataDir());
      ASSERT_TRUE(again->waitForFinished(120000));
      EXPECT_EQ(again->exitCode(), 0) << again->readAllStandardError().toStdString();
      EXPECT_EQ(checkWhole(targets[killed.front()], "resumed"), 2);
    }
  }
  EXPECT_GE(stopped, kills);
  EXPECT_GT(partial, 0) << "no run was stopped between two tables";
}

}  // namespace

TEST(RepairKill, StoppedRepairsLeaveWholeTablesOnSQLite) {
  killAtRandom("ACCESS", 20);
}

TEST(RepairKill, StoppedRepairsLeaveWholeTablesOnPostgreSQL) {
  if (testPgParams().isEmpty()) GTEST_SKIP() << "no PostgreSQL server in this run";
  killAtRandom("MSSQL", 20);
}
