#include "app/session/companydatabase.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "schema/sy_catalogue.h"
#include "support/testcontext.h"

namespace {

// Where one build goes: a company folder of its own, or a PostgreSQL database of its own.
struct Target {
  QString folder;
  std::unique_ptr<TestPgDatabase> pg;

  QStringList arguments(const QString& dataDir) const {
    if (pg) return {dataDir, "MSSQL", pg->host() + ":" + pg->port(), pg->name(), pg->user()};
    return {dataDir, "ACCESS", folder};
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

// What a database holds, table by table: the declarations of its columns and indexes as
// the engine keeps them, its rows, and the version of its settings row.
struct Snapshot {
  QMap<QString, QStringList> shape;
  QMap<QString, qint64> rows;
  QString version;
};

QStringList column(DbConnection& c, const QString& sql) {
  DbResult r;
  EXPECT_TRUE(c.query(sql, {}, r)) << c.lastError().toStdString();
  QStringList out;
  for (const auto& row : r.rows) {
    QStringList cells;
    for (const QVariant& v : row) cells << v.toString();
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

Snapshot snapshot(const Target& target) {
  SyLibClsDataBase db;
  target.configure(db);
  Snapshot s;
  if (!target.pg && !QFile::exists(target.folder + "/KVDAT.db")) return s;
  EXPECT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  DbConnection& c = db.Connection();
  const QStringList lines =
      target.pg
          ? column(c,
                   "SELECT upper(c.relname), a.attname, format_type(a.atttypid, a.atttypmod), "
                   "a.attnotnull FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                   "WHERE c.relnamespace = CAST(current_schema() AS regnamespace) AND "
                   "c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped "
                   "ORDER BY 1, a.attnum") +
                column(c,
                       "SELECT upper(tablename), indexname, indexdef FROM pg_indexes "
                       "WHERE schemaname = current_schema() ORDER BY 1, 2")
          : column(c,
                   "SELECT upper(tbl_name), type, name, sql FROM sqlite_master "
                   "WHERE tbl_name NOT LIKE 'sqlite%' ORDER BY 1, 2, 3");
  for (const QString& line : lines) s.shape[line.section('|', 0, 0)] << line.section('|', 1);
  // The rows of every table in one statement: a round trip per table adds up on the server.
  QStringList counts;
  for (const QString& table : c.tables())
    counts << QStringLiteral("SELECT '%1', COUNT(*) FROM %1").arg(table.toUpper());
  if (!counts.isEmpty()) {
    DbResult r;
    EXPECT_TRUE(c.query(counts.join(" UNION ALL "), {}, r)) << c.lastError().toStdString();
    for (const auto& row : r.rows) s.rows[row.value(0).toString()] = row.value(1).toLongLong();
  }
  if (s.rows.value("DCFG") > 0) s.version = column(c, "SELECT DCFG_VER FROM DCFG").value(0);
  return s;
}

// How a database differs from the whole one: tables that differ in their declarations or
// rows, and (unless stopped) tables missing and the version. A stopped build may lack
// tables and the settings row, never part of a table.
QStringList differences(const Snapshot& s, const Snapshot& whole, bool stopped) {
  QStringList out;
  for (auto it = whole.shape.cbegin(); it != whole.shape.cend(); ++it) {
    const QString& table = it.key();
    if (!s.shape.contains(table)) {
      if (!stopped) out << table + " missing";
      continue;
    }
    for (const QString& line : it.value())
      if (!s.shape.value(table).contains(line)) out << table + " lacks " + line.left(80);
    for (const QString& line : s.shape.value(table))
      if (!it.value().contains(line)) out << table + " has " + line.left(80);
    const bool rowsLater = stopped && table == QLatin1String("DCFG");
    if (!rowsLater && s.rows.value(table) != whole.rows.value(table))
      out << table + QStringLiteral(" has %1 rows, not %2")
                         .arg(s.rows.value(table))
                         .arg(whole.rows.value(table));
  }
  for (const QString& table : s.shape.keys())
    if (!whole.shape.contains(table)) out << table + " is extra";
  if (!stopped && s.version != whole.version) out << "version " + s.version;
  return out;
}

class Builder {
 public:
  explicit Builder(const QString& dataDir) : dataDir_(dataDir) {}

  std::unique_ptr<QProcess> start(const Target& target) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::SeparateChannels);
    p->start(QStringLiteral(COMPANY_BUILDER), target.arguments(dataDir_));
    return p;
  }
  // Waits until the build has begun; false when the program ended first.
  static bool begun(QProcess& p) {
    while (!p.canReadLine())
      if (!p.waitForReadyRead(20000)) return false;
    return p.readLine().trimmed() == "build";
  }
  // Runs builds to their end, all at once; true when each succeeded.
  bool runToEnd(const std::vector<const Target*>& targets) {
    std::vector<std::unique_ptr<QProcess>> running;
    for (const Target* t : targets) running.push_back(start(*t));
    bool ok = true;
    for (auto& p : running) {
      const bool finished = p->waitForFinished(60000);
      ok = ok && finished && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
      if (!ok) ADD_FAILURE() << p->readAllStandardError().toStdString();
    }
    return ok;
  }

 private:
  QString dataDir_;
};

// The database of a new company is built by a separate program that is killed at random
// moments, several at a time; each stopped database holds only whole tables (their columns,
// indexes and initial rows as in a build that ran through), and running the build again,
// as the next start does, gives the complete database with its version stamp.
void stopAndResume(const std::string& provider, int kills, int parallel) {
  TestContext t;
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.company = &company;
  const bool server = provider == "MSSQL";
  // The files in memory where the machine has it: a kill does not depend on the disk, and
  // some sixty builds then do not wait for its syncs.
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
    }
    return target;
  };
  Builder builder(t.dataDir());

  // A build that runs through: the measure of the others, checked against the definitions.
  Target reference = newTarget();
  QElapsedTimer clock;
  auto p = builder.start(reference);
  ASSERT_TRUE(Builder::begun(*p));
  clock.start();
  ASSERT_TRUE(p->waitForFinished(60000));
  ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
  const qint64 buildMs = std::max<qint64>(clock.elapsed(), 20);
  const Snapshot whole = snapshot(reference);
  EXPECT_EQ(whole.version, company_database::ProgramVersion());
  {
    SyLibClsDataBase db;
    reference.configure(db);
    ASSERT_TRUE(db.Connection_Open());
    t.ctx.CheckTableStructure = 1;
    int failed = -1;
    EXPECT_EQ(sy_table_init::RunCatalogue(db, {}, &failed), 358);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(t.messages.empty()) << t.prompts().join(" | ").toStdString();
    EXPECT_EQ(whole.shape.size(), db.Connection().tables().size());
  }

  const quint32 seed = QRandomGenerator::global()->generate();
  SCOPED_TRACE("seed " + std::to_string(seed));
  QRandomGenerator random(seed);
  std::vector<Target> stopped;
  for (int batch = 0; int(stopped.size()) < kills && batch < 10; ++batch) {
    std::vector<Target> targets;
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < parallel; ++i) {
      targets.push_back(newTarget());
      running.push_back(builder.start(targets.back()));
    }
    // Each is killed at its own moment between the start of its build and a little past
    // the time a build takes alone.
    std::vector<std::pair<qint64, int>> moments;
    QElapsedTimer since;
    since.start();
    for (int i = 0; i < parallel; ++i) {
      ASSERT_TRUE(Builder::begun(*running[i]));
      moments.emplace_back(since.elapsed() + qint64(random.bounded(buildMs * 11 / 10)), i);
    }
    std::sort(moments.begin(), moments.end());
    for (const auto& [at, i] : moments) {
      const qint64 wait = at - since.elapsed();
      if (wait > 0) QThread::msleep(quint64(wait));
      if (running[i]->state() != QProcess::Running) continue;
      running[i]->kill();
      running[i]->waitForFinished(10000);
      stopped.push_back(std::move(targets[i]));
    }
    for (auto& r : running) r->waitForFinished(60000);
  }
  ASSERT_GE(int(stopped.size()), kills);

  // What a stop leaves: only whole tables; only the settings row may still be missing.
  int partial = 0;
  for (const Target& target : stopped) {
    const Snapshot s = snapshot(target);
    if (!s.shape.isEmpty() && s.shape.size() < whole.shape.size()) ++partial;
    const QStringList wrong = differences(s, whole, true);
    EXPECT_TRUE(wrong.isEmpty()) << "stopped: " << wrong.join(" | ").toStdString();
  }
  EXPECT_GT(partial, 0) << "no build was stopped half way";

  // The next run finishes each one.
  std::vector<const Target*> resume;
  for (const Target& target : stopped) resume.push_back(&target);
  for (size_t from = 0; from < resume.size(); from += size_t(parallel)) {
    const std::vector<const Target*> part(
        resume.begin() + long(from),
        resume.begin() + long(std::min(resume.size(), from + parallel)));
    ASSERT_TRUE(builder.runToEnd(part));
  }
  for (const Target& target : stopped) {
    const QStringList wrong = differences(snapshot(target), whole, false);
    EXPECT_TRUE(wrong.isEmpty()) << "resumed: " << wrong.join(" | ").toStdString();
  }
}

}  // namespace

TEST(CompanyDatabaseBuild, StoppedBuildsLeaveWholeTablesAndFinishOnSQLite) {
  stopAndResume("ACCESS", 30, 10);
}

TEST(CompanyDatabaseBuild, StoppedBuildsLeaveWholeTablesAndFinishOnPostgreSQL) {
  if (testPgParams().isEmpty()) GTEST_SKIP() << "no PostgreSQL server in this run";
  stopAndResume("MSSQL", 10, 10);
}
