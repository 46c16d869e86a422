#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <functional>
#include <thread>
#include "support/db/testdatabase.h"
#include "support/pgrefusingserver.h"
#include "support/testcontext.h"

namespace {

int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  bind(fd, reinterpret_cast<sockaddr*>(&a), len);
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

// A failed open leaves a closed connection that fails every call with an error.
void expectClosedAfterFailure(SyLibClsDataBase& db, const std::vector<QString>& errors,
                              const std::string& what) {
  EXPECT_FALSE(errors.empty()) << what;
  EXPECT_FALSE(db.lastError().isEmpty()) << what;
  EXPECT_FALSE(db.Connection().isOpen()) << what;
  EXPECT_FALSE(db.Connection().exec("SELECT 1"));
  EXPECT_FALSE(db.Connection().lastError().isEmpty());
  EXPECT_FALSE(db.DatabaseTable_Exist("SCFG"));
  EXPECT_FALSE(db.DatabaseTable_Create("SCFG", {{"SCFG_SIFRA", AdoType::VarWChar, 20, 2}}, {}));
}

}  // namespace

TEST(DatabaseOpen, MissingFileIsCreatedWithItsFolderAndParent) {
  TestContext t;
  struct Case {
    const char* folder;
    const char* provider;
    bool opens;
  };
  const Case cases[] = {
      {"a/b", "ACCESS", true},     // folder and its parent made
      {"a/c", "mssql", true},      // not exactly "MSSQL": a file too
      {"", "", true},              // an existing folder, empty provider
      {"x/y/z", "ACCESS", false},  // one level up and no deeper
  };
  for (const auto& c : cases) {
    SyLibClsDataBase db;
    std::vector<QString> errors;
    db.OnError = [&](const QString& e, int) { errors.push_back(e); };
    db.DatabaseProvider = c.provider;
    db.DatabasePath = QDir::cleanPath(t.dataDir() + "/" + c.folder);
    db.DatabaseName = "KVDAT.db";
    const QString file = db.DatabasePath + "/KVDAT.db";
    EXPECT_EQ(db.Connection_Open(), c.opens) << c.folder;
    EXPECT_EQ(QFileInfo::exists(file), c.opens) << c.folder;
    EXPECT_EQ(db.Connection().isOpen(), c.opens) << c.folder;
    if (c.opens) {
      EXPECT_TRUE(errors.empty()) << c.folder << ": " << errors.front().toStdString();
      EXPECT_FALSE(db.Connection().dialect().isServer());
      ASSERT_TRUE(db.DatabaseTable_Create("SCFG", {{"SCFG_SIFRA", AdoType::VarWChar, 20, 2}}, {}));
    } else {
      EXPECT_EQ(errors.size(), 4u);  // parent folder, folder, file, open
      expectClosedAfterFailure(db, errors, c.folder);
    }
  }
  // Opened again, the file keeps what was made in it.
  SyLibClsDataBase again;
  again.DatabasePath = t.dataDir() + "/a/b";
  again.DatabaseName = "KVDAT.db";
  ASSERT_TRUE(again.Connection_Open());
  EXPECT_TRUE(again.DatabaseTable_Exist("SCFG"));
}

TEST(DatabaseOpen, UnusableFileFailsWithAnError) {
  TestContext t;
  QDir(t.dataDir()).mkpath("folder.db");
  QFile junk(t.path("junk.db"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  QFile plain(t.path("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    QString path, name;
  };
  const Case cases[] = {
      {t.dataDir(), "folder.db"},         // a folder, not a file
      {t.dataDir(), "junk.db"},           // not a database
      {t.path("plain/sub"), "KVDAT.db"},  // the folder cannot be made
  };
  for (const auto& c : cases) {
    SyLibClsDataBase db;
    std::vector<QString> errors;
    db.OnError = [&](const QString& e, int) { errors.push_back(e); };
    db.DatabasePath = c.path;
    db.DatabaseName = c.name;
    EXPECT_FALSE(db.Connection_Open()) << c.name.toStdString();
    expectClosedAfterFailure(db, errors, c.name.toStdString());
  }
}

// Runs fn in a child process as the unprivileged user "nobody" (root may read and write
// every file); fn's result, or -1 when the child could not run.
int asNobody(const std::function<int()>& fn) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
    _exit(fn());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(DatabaseOpen, FileWithoutPermissionFailsWithAnError) {
  TestContext t;
  // A folder everyone may enter, with a database no one may write and one no one may read.
  const QString folder = t.path("shared");
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
  QFile::setPermissions(t.dataDir(), QFile::permissions(t.dataDir()) | QFileDevice::ExeOther);
  for (const char* name : {"readonly.db", "secret.db"}) {
    SyLibClsDataBase db;
    db.DatabasePath = folder;
    db.DatabaseName = name;
    ASSERT_TRUE(db.Connection_Open());
    ASSERT_TRUE(db.DatabaseTable_Create("SCFG", {{"SCFG_SIFRA", AdoType::VarWChar, 20, 2}}, {}));
  }
  QFile::setPermissions(folder + "/readonly.db", QFileDevice::ReadOwner | QFileDevice::ReadOther);
  QFile::setPermissions(folder + "/secret.db", QFileDevice::Permissions());
  for (const char* name : {"readonly.db", "secret.db"}) {
    // 0: refused with an error; 1: opened; 2: refused without an error.
    const int r = asNobody([&] {
      SyLibClsDataBase db;
      int errors = 0;
      db.OnError = [&](const QString&, int) { ++errors; };
      db.DatabasePath = folder;
      db.DatabaseName = name;
      if (db.Connection_Open()) return 1;
      return errors == 1 && !db.lastError().isEmpty() && !db.Connection().isOpen() ? 0 : 2;
    });
    EXPECT_EQ(r, 0) << name;
  }
}

// The user reads in Croatian what failed and what to do; the server's own text is in the log.
TEST(DatabaseOpen, ServerFailuresAreReported) {
  TestContext t;
  PasswordRefusingServer refusing;
  TestPgDatabase pg;
  const QString server = pg.host() + ":" + pg.port();
  struct Case {
    const char* what;
    QString host, database, user, password;
    const char* says;
    const char* logged;
    bool needsServer;
  };
  const Case cases[] = {
      {"no server", "127.0.0.1:" + QString::number(closedPort()), "kv", "kv", "pw",
       "Poslužitelj baze podataka nije dostupan.", "Connection refused", false},
      {"wrong password", "127.0.0.1:" + QString::number(refusing.port), "kv", "kv", "wrong-pass",
       "odbio je prijavu: korisničko ime ili lozinka nisu ispravni",
       "password authentication failed", false},
      {"missing database", server, "kv_no_such_database", pg.user(), "",
       "Baza podataka ne postoji na poslužitelju.", "does not exist", true},
      {"unknown login", server, pg.name(), "kv_no_such_role", "",
       "odbio je prijavu: korisničko ime ili lozinka nisu ispravni", "kv_no_such_role", true},
  };
  for (const auto& c : cases) {
    if (c.needsServer && !pg.ok()) continue;
    SyLibClsDataBase db;
    std::vector<QString> errors;
    db.OnError = [&](const QString& e, int) { errors.push_back(e); };
    db.DatabaseProvider = "MSSQL";
    db.DatabaseDataSource = c.host;
    db.DatabaseInitCatalog = c.database;
    db.DatabaseUser = c.user;
    db.DatabasePass = c.password;
    EXPECT_FALSE(db.Connection_Open()) << c.what;
    EXPECT_TRUE(db.lastError().startsWith("Veza s bazom podataka " + c.database +
                                          " na poslužitelju (PostgreSQL) nije uspjela.\n"))
        << c.what << ": " << db.lastError().toStdString();
    EXPECT_TRUE(db.lastError().contains(QString::fromUtf8(c.says)))
        << c.what << ": " << db.lastError().toStdString();
    EXPECT_FALSE(db.lastError().contains(c.logged)) << c.what;
    EXPECT_FALSE(db.lastError().contains("FATAL")) << c.what;
    EXPECT_TRUE(t.errorLog().contains(c.logged)) << c.what;
    EXPECT_FALSE(db.lastError().contains("wrong-pass")) << c.what;
    EXPECT_FALSE(t.errorLog().contains("wrong-pass")) << c.what;
    EXPECT_TRUE(db.Connection().dialect().isServer());
    expectClosedAfterFailure(db, errors, c.what);
  }
  EXPECT_EQ(refusing.passwords, 1);
  if (!pg.ok()) return;
  // The missing database was not made by the attempt.
  SyLibClsDataBase db;
  db.DatabaseProvider = "MSSQL";
  db.DatabaseDataSource = server;
  db.DatabaseInitCatalog = "kv_no_such_database";
  db.DatabaseUser = pg.user();
  EXPECT_FALSE(db.Connection_Open());
}

TEST(DatabaseOpen, ServerDatabaseWithoutCitextGetsIt) {
  TestPgDatabase pg;
  if (!pg.ok()) GTEST_SKIP() << "no PostgreSQL server in this run";
  SyLibClsDataBase db;
  db.DatabaseProvider = "MSSQL";
  db.DatabaseDataSource = pg.host() + ":" + pg.port();
  db.DatabaseInitCatalog = pg.name();
  db.DatabaseUser = pg.user();
  ASSERT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  ASSERT_TRUE(db.Connection().exec("DROP EXTENSION citext"));
  ASSERT_TRUE(db.Connection_Open()) << db.lastError().toStdString();
  EXPECT_TRUE(db.DatabaseTable_Create("SCFG", {{"SCFG_SIFRA", AdoType::VarWChar, 20, 2}}, {}))
      << db.lastError().toStdString();
}

// A page of the file damaged after it was written: reading it fails, and the user is told
// in Croatian that the database is damaged and what to do; the engine's text is logged.
TEST(DatabaseOpen, DamagedPageIsToldInCroatian) {
  TestContext t;
  SyLibClsDataBase db;
  db.DatabasePath = t.dataDir();
  db.DatabaseName = "KVDAT.db";
  ASSERT_TRUE(db.Connection_Open());
  ASSERT_TRUE(db.DatabaseTable_Create("PART", {{"PART_NAZ", AdoType::VarWChar, 200, 2}}, {}));
  for (int i = 0; i < 200; ++i)
    ASSERT_TRUE(db.Connection().exec("INSERT INTO PART (PART_NAZ) VALUES (?)",
                                     {QString(150, QLatin1Char('a' + i % 26))}));
  db.Connection().close();
  {
    // Into the WAL's pages, then the file's: whichever holds the table's pages now.
    for (const char* name : {"KVDAT.db-wal", "KVDAT.db"}) {
      QFile f(t.path(name));
      if (!f.exists() || f.size() < 16384) continue;
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      for (qint64 at = 8192; at + 4096 < f.size(); at += 4096) {
        f.seek(at);
        f.write(QByteArray(4096, '\xA5'));
      }
    }
  }
  ASSERT_TRUE(db.Connection_OpenExisting()) << db.lastError().toStdString();
  DbResult r;
  ASSERT_FALSE(db.Connection().query("SELECT COUNT(*) FROM PART WHERE PART_NAZ LIKE 'b%'", {}, r));
  t.ctx.err.Log(db.Connection().lastErrorNumber(), db.Connection().lastError(), "sy_test", "Citaj",
                "sy_test", true);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_TRUE(t.messages[0].prompt.startsWith("Baza podataka je oštećena"))
      << t.messages[0].prompt.toStdString();
  EXPECT_TRUE(t.errorLog().contains(db.Connection().lastError()));
}

namespace {
// The TLS side of the test server: host, port, role, password and the two CA files.
QString tlsParam(const char* key) {
  for (const QString& part : qEnvironmentVariable("KORVENA_TEST_PG_TLS").split(' '))
    if (part.startsWith(QLatin1String(key) + QLatin1Char('=')))
      return part.mid(int(qstrlen(key)) + 1);
  return {};
}
}  // namespace

// The TLS mode of a server entry reaches libpq: "verify-full" connects only to a server whose
// certificate the given root certificate signed for that host name; "disable" finds no door
// on a server that takes only TLS; the default "prefer" uses TLS when the server has it.
TEST(DatabaseOpen, ServerConnectionTlsModes) {
  TestPgDatabase pg;
  if (!pg.ok() || tlsParam("host").isEmpty()) GTEST_SKIP() << "no TLS test server in this run";
  struct Case {
    const char* what;
    const char* host;
    const char* mode;
    QString rootCert;
    bool opens;
  };
  const QString root = tlsParam("rootcert"), other = tlsParam("othercert");
  const QString missing = QStringLiteral("/nonexistent/root.crt");
  const Case cases[] = {
      {"verify-full with the server's CA", "localhost", "verify-full", root, true},
      {"verify-full by address", "127.0.0.1", "verify-full", root, true},
      {"verify-ca", "127.0.0.1", "verify-ca", root, true},
      {"default prefers TLS", "127.0.0.1", "", QString(), true},
      {"require without a check", "127.0.0.1", "require", QString(), true},
      {"verify-full with another CA", "localhost", "verify-full", other, false},
      {"verify-full without its file", "localhost", "verify-full", missing, false},
      {"disable", "127.0.0.1", "disable", QString(), false},
      {"no such mode", "127.0.0.1", "sometimes", root, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SyLibClsDataBase db;
    db.DatabaseProvider = "MSSQL";
    db.DatabaseDataSource = QString::fromLatin1(c.host) + ":" + tlsParam("port");
    db.DatabaseInitCatalog = pg.name();
    db.DatabaseUser = tlsParam("user");
    db.DatabasePass = tlsParam("password");
    db.DatabaseSslMode = QString::fromLatin1(c.mode);
    db.DatabaseSslRootCert = c.rootCert;
    ASSERT_EQ(db.Connection_Open(), c.opens) << db.lastError().toStdString();
    if (!c.opens) {
      EXPECT_FALSE(db.lastError().contains(tlsParam("password")));
      continue;
    }
    DbResult r;
    ASSERT_TRUE(
        db.Connection().query("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()", {}, r));
    EXPECT_EQ(r.rows.value(0).value(0).toBool(), true);
  }
}

// An open started ahead is finished by the open of its file: the connection sees what was
// made after it started and has this program's text functions; an open of another file in
// between neither takes it nor waits for it; a file that failed ahead fails its open with
// the same message as without.
TEST(DatabaseOpen, OpenAheadIsFinishedByTheOpenOfItsFile) {
  TestContext t;
  const auto make = [&](const char* name) {
    SyLibClsDataBase db;
    db.DatabasePath = t.dataDir();
    db.DatabaseName = name;
    EXPECT_TRUE(db.Connection_Open());
    EXPECT_TRUE(db.DatabaseTable_Create("PART", {{"PART_NAZ", AdoType::VarWChar, 20, 2}}, {}));
    EXPECT_TRUE(db.Connection().exec("INSERT INTO PART (PART_NAZ) VALUES ('čep')"));
  };
  make("A.db");
  make("B.db");
  SyLibClsDataBase a, b, writer;
  for (SyLibClsDataBase* db : {&a, &b, &writer}) db->DatabasePath = t.dataDir();
  a.DatabaseName = writer.DatabaseName = "A.db";
  b.DatabaseName = "B.db";

  a.Connection_OpenAhead();
  ASSERT_TRUE(writer.Connection_OpenExisting());
  ASSERT_TRUE(writer.DatabaseTable_Create("KUPAC", {{"KUPAC_NAZ", AdoType::VarWChar, 20, 2}}, {}));
  ASSERT_TRUE(b.Connection_OpenExisting()) << b.lastError().toStdString();
  ASSERT_TRUE(a.Connection_OpenExisting()) << a.lastError().toStdString();
  EXPECT_TRUE(a.DatabaseTable_Exist("KUPAC"));
  DbResult r;
  ASSERT_TRUE(a.Connection().query(
      "SELECT UPPER(PART_NAZ), COUNT(*) FROM PART WHERE PART_NAZ = 'ČEP' GROUP BY PART_NAZ", {}, r))
      << a.Connection().lastError().toStdString();
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("ČEP"));

  QFile junk(t.path("junk.db"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(4096, 'x'));
  junk.close();
  QString plain, ahead;
  for (QString* message : {&plain, &ahead}) {
    SyLibClsDataBase db;
    db.DatabasePath = t.dataDir();
    db.DatabaseName = "junk.db";
    db.OnError = [&](const QString& e, int) { *message = e; };
    if (message == &ahead) db.Connection_OpenAhead();
    EXPECT_FALSE(db.Connection_OpenExisting());
  }
  EXPECT_TRUE(plain.startsWith("Datoteka nije baza podataka")) << plain.toStdString();
  EXPECT_EQ(ahead, plain);
}

// The list of tables follows every change of the schema: another connection's, a change
// inside a transaction, and one rolled back (whose version a later change reaches again).
TEST(DatabaseOpen, TablesFollowEveryChangeOfTheSchema) {
  TestContext t;
  SyLibClsDataBase db, other;
  for (SyLibClsDataBase* d : {&db, &other}) {
    d->DatabasePath = t.dataDir();
    d->DatabaseName = "KVDAT.db";
  }
  ASSERT_TRUE(db.Connection_Open());
  ASSERT_TRUE(db.Connection().exec("CREATE TABLE A (X INTEGER)"));
  ASSERT_TRUE(other.Connection_OpenExisting());
  DbConnection& c = db.Connection();
  EXPECT_EQ(c.tables(), QStringList({"A"}));
  ASSERT_TRUE(other.Connection().exec("CREATE TABLE B (X INTEGER)"));
  EXPECT_EQ(c.tables(), QStringList({"A", "B"}));
  {
    DbTransaction tx(c);
    ASSERT_TRUE(c.exec("CREATE TABLE C (X INTEGER)"));
    EXPECT_EQ(c.tables(), QStringList({"A", "B", "C"}));
  }  // rolled back
  {
    DbTransaction tx(c);
    ASSERT_TRUE(c.exec("CREATE TABLE D (X INTEGER)"));
    EXPECT_EQ(c.tables(), QStringList({"A", "B", "D"}));
    ASSERT_TRUE(tx.commit());
  }
  {
    DbTransaction tx(c);
    ASSERT_TRUE(c.exec("DROP TABLE D"));
    EXPECT_EQ(c.tables(), QStringList({"A", "B"}));
  }  // rolled back
  EXPECT_EQ(c.tables(), QStringList({"A", "B", "D"}));
  ASSERT_TRUE(other.Connection().exec("DROP TABLE A"));
  EXPECT_EQ(c.tables(), QStringList({"B", "D"}));
}
