#include <sys/resource.h>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include "company/sylibclscompany.h"
#include "dbtools/backup/dbbackup.h"
#include "schema/sy_table.h"
#include "unitstable.h"

namespace {

// Every row of every table, as text, table by table.
QStringList everything(SyLibClsDataBase& db) {
  DbConnection& c = db.Connection();
  QStringList out;
  QStringList tables = c.tables();
  std::sort(tables.begin(), tables.end());
  for (const QString& t : tables) {
    DbResult r;
    EXPECT_TRUE(c.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(t), {}, r))
        << c.lastError().toStdString();
    for (const auto& row : r.rows) {
      QStringList cells{t.toUpper()};
      for (const QVariant& v : row) cells << v.toString();
      out << cells.join(QLatin1Char('|'));
    }
  }
  return out;
}

bool run(const QString& program, const QStringList& args, QString* output = nullptr) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  const bool ok =
      p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return ok;
}

class Backup : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().dataDir = d->t.dataDir();
    ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE132", "DCFG"));
    ASSERT_TRUE(d->exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '1.0.0')"));
    unitstable::Make(*d, unitstable::Fields(db()), unitstable::Indexes(db()), 900);
    // The company folder with its company file.
    folder = d->t.path("MojaFirma");
    ASSERT_TRUE(QDir().mkpath(folder));
    d->company.CompanyNaz = QStringLiteral("Moja firma d.o.o.");
    ASSERT_TRUE(d->company.WriteFirma(folder));
    d->company.CompanyPath = folder;
    targetFolder = d->t.path("kopije");
    ASSERT_TRUE(QDir().mkpath(targetFolder));
  }
  bool backup(const QString& target, bool zip, QString* error,
              const QString& pgDump = dbbackup::PgDumpProgram()) {
    return dbbackup::Backup({&db()}, folder, target, zip, pgDump, error);
  }
  // A new database restored from the backup as docs/administration.md tells.
  void restore(const QString& file, bool zip, SyLibClsDataBase& restored) {
    QString dump = file;
    const QString into = d->t.path("vraceno");
    ASSERT_TRUE(QDir().mkpath(into));
    if (zip) {
      QString out;
      ASSERT_TRUE(run("unzip", {"-q", file, "-d", into}, &out)) << out.toStdString();
      EXPECT_TRUE(QFileInfo::exists(into + "/Details.stf"));
      dump = into + (d->isServer() ? "/" + db().DatabaseInitCatalog + ".BAK" : "/KVDAT.db");
    } else if (!d->isServer()) {
      ASSERT_TRUE(QFile::copy(file, into + "/KVDAT.db"));
    }
    if (d->isServer()) {
      pg.emplace();
      restored.DatabaseProvider = "MSSQL";
      restored.DatabaseDataSource = pg->host() + ":" + pg->port();
      restored.DatabaseInitCatalog = pg->name();
      restored.DatabaseUser = pg->user();
      const QString pgRestore = QFileInfo(dbbackup::PgDumpProgram()).absolutePath() + "/pg_restore";
      QString out;
      ASSERT_TRUE(
          run(pgRestore, {"--no-owner", "--dbname=" + restored.ServerConnectionText(), dump}, &out))
          << out.toStdString();
    } else {
      restored.DatabasePath = into;
      restored.DatabaseName = "KVDAT.db";
    }
    ASSERT_TRUE(restored.Connection_OpenExisting()) << restored.lastError().toStdString();
  }
  // What the folder of the targets holds.
  QStringList leftInTargetFolder() const {
    return QDir(targetFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QString folder, targetFolder;
  std::optional<TestPgDatabase> pg;
};

}  // namespace

// A backup, packed or not, restored into a new folder (or database) as docs/administration.md says,
// gives the same rows.
TEST_P(Backup, RestoredIntoANewFolderGivesTheSameRows) {
  const QStringList original = everything(db());
  ASSERT_GT(original.size(), 900);
  for (const bool zip : {true, false}) {
    SCOPED_TRACE(zip ? "zip" : "plain");
    const QString target = dbbackup::SetZipExtension(
        targetFolder + "/" +
            dbbackup::DefaultFileName(folder, d->isServer(),
                                      QDateTime(QDate(2024, 12, 31), QTime(17, 45, 2))),
        zip);
    QString error;
    ASSERT_TRUE(backup(target, zip, &error)) << error.toStdString();
    EXPECT_EQ(leftInTargetFolder(), QStringList{QFileInfo(target).fileName()});

    SyLibClsDataBase restored;
    restore(target, zip, restored);
    EXPECT_EQ(everything(restored), original);
    restored.Connection().close();
    pg.reset();
    QDir(d->t.path("vraceno")).removeRecursively();
    QFile::remove(target);
  }

  // The company remembers the last backup in its file.
  ASSERT_TRUE(dbbackup::RecordBackup(d->company, "/kopije/A.DB", QDate(2024, 12, 31)));
  SyLibClsCompany again;
  ASSERT_TRUE(again.GetFirma(folder, QString()));
  EXPECT_EQ(again.CompanyBckDate, "31.12.2024");
  EXPECT_EQ(again.CompanyBckFile, "/kopije/A.DB");
}

// A backup that fails says why and leaves nothing that looks like a backup: not under the
// target name, not half-written beside it.
TEST_P(Backup, AFailedBackupLeavesNoFile) {
  const QString target = targetFolder + "/KOPIJA.ZIP";
  QString error;

  EXPECT_FALSE(backup(d->t.path("nema/KOPIJA.ZIP"), true, &error));
  EXPECT_EQ(error.toStdString(), "Folder " + d->t.path("nema").toStdString() + " ne postoji.");
  EXPECT_FALSE(QFileInfo::exists(d->t.path("nema")));

  // A disk that fills: no file may grow past 16 KB for the length of the backup.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 16 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = backup(target, true, &error);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(error.startsWith("Kopija baze") || error.startsWith("Zapisivanje"))
      << error.toStdString();
  EXPECT_EQ(leftInTargetFolder(), QStringList());

  if (d->isServer()) {
    EXPECT_FALSE(backup(target, true, &error, d->t.path("bin/pg_dump")));
    EXPECT_EQ(error.toStdString(),
              "Program za kopiju baze na poslužitelju (pg_dump) nije pronađen.");
    EXPECT_EQ(leftInTargetFolder(), QStringList());
  } else {
    db().DatabaseName = "NEMA.db";
    EXPECT_FALSE(backup(target, false, &error));
    EXPECT_EQ(error.toStdString(),
              "Baza podataka: " + d->t.path("NEMA.db").toStdString() + " nije pronađena!");
  }
}

// The proposed names and the ".ZIP" ending.
TEST(BackupNames, FollowTheCompanyTheLastBackupAndTheZipBox) {
  TestContext t;
  t.ctx.dataDir = "/home/k/.local/share/korvena";
  const QDateTime at(QDate(2024, 12, 31), QTime(17, 45, 2));
  EXPECT_EQ(dbbackup::DefaultFileName("/firme/MojaFirma/", false, at),
            "MOJAFIRMA_20241231_174502.DB");
  EXPECT_EQ(dbbackup::DefaultFileName("/firme/MojaFirma", true, at),
            "MOJAFIRMA_20241231_174502.BAK");
  EXPECT_EQ(dbbackup::ProposedTarget("", "A.DB"), "/home/k/.local/share/korvena/Backup/A.DB");
  EXPECT_EQ(dbbackup::ProposedTarget("/mnt/Kopije/STARA.DB", "A.DB"), "/mnt/Kopije/A.DB");
  struct Case {
    const char* text;
    bool zip;
    const char* result;
  };
  const Case cases[] = {{" /k/A.DB ", true, "/k/A.DB.ZIP"},
                        {"/k/A.DB.ZIP", true, "/k/A.DB.ZIP"},
                        {"/k/A.DB.ZIP", false, "/k/A.DB"},
                        {"/k/A.DB.zip", false, "/k/A.DB.zip"},
                        {"", true, ""},
                        {"/k/A.DB", false, "/k/A.DB"}};
  for (const Case& c : cases)
    EXPECT_EQ(dbbackup::SetZipExtension(c.text, c.zip), c.result) << c.text << " " << c.zip;
}

INSTANTIATE_TEST_SUITE_P(Engines, Backup, ::testing::ValuesIn(testProviders()), providerName);
