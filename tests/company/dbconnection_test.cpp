#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include "company/dblater.h"
#include "company/pgconnection.h"
#include "company/recordset.h"
#include "core/currency.h"
#include "support/db/testdatabase.h"

namespace {

// A small table of every kind of column, made through the table definitions.
void makeTable(SyLibClsDataBase& db, int dateType) {
  const DbTableStruct fields = {
      {"AUTOID", AdoType::Integer, 0, 0},      {"T_TXT", AdoType::VarWChar, 20, 2},
      {"T_MEMO", AdoType::LongVarWChar, 0, 2}, {"T_SMALL", AdoType::SmallInt, 0, 2},
      {"T_INT", AdoType::Integer, 0, 2},       {"T_SGL", AdoType::Single, 0, 2},
      {"T_DBL", AdoType::Double, 0, 2},        {"T_CUR", AdoType::Currency, 0, 2},
      {"T_BIN", AdoType::LongVarBinary, 0, 2}, {"T_DAT", dateType, 0, 2},
  };
  ASSERT_TRUE(db.DatabaseTable_Create("TT", fields, {{"TT1", "T_TXT", false, false}}))
      << db.lastError().toStdString();
}

}  // namespace

TEST_P(DbTest, ValuesWithQuotesAndSqlAreStoredAsTheyStand) {
  makeTable(db(), db().DateType());
  const QStringList values = {"O'Brien",
                              "a;b; c",
                              "'); DROP TABLE TT; --",
                              "x' OR '1'='1",
                              "Robert\"; DELETE FROM TT",
                              "?",
                              "$1 ? $2",
                              "-- not a comment",
                              "/* nor this */",
                              "Čćžšđ ČĆŽŠĐ €",
                              "back\\slash"};
  for (const QString& v : values)
    ASSERT_TRUE(conn().exec("INSERT INTO TT (T_TXT, T_MEMO) VALUES (?, ?)", {v.left(20), v}))
        << v.toStdString() << ": " << conn().lastError().toStdString();
  EXPECT_EQ(d->rowCount("TT"), values.size());
  for (const QString& v : values) {
    DbResult r;
    ASSERT_TRUE(conn().query("SELECT T_MEMO FROM TT WHERE T_MEMO = ?", {v}, r));
    ASSERT_EQ(r.rows.size(), 1) << v.toStdString();
    EXPECT_EQ(r.rows[0][0].toString(), v);
  }
  // A question mark inside quoted text is text, not a parameter.
  EXPECT_EQ(d->column("SELECT '?' || ? AS Q FROM TT WHERE T_TXT = 'O''Brien'", {"!"}),
            QStringList{"?!"});
}

TEST_P(DbTest, TextIsRightTrimmedAndComparedWithoutCase) {
  makeTable(db(), db().DateType());
  for (const char* v : {"banana  ", "Apple", "cherry", "apricot ", "Šimić čđ"})
    ASSERT_TRUE(conn().exec("INSERT INTO TT (T_TXT, T_MEMO) VALUES (?, ?)", {v, v}));
  EXPECT_EQ(d->column("SELECT T_TXT FROM TT WHERE T_MEMO = ?", {"banana"}), QStringList{"banana"});
  struct Case {
    const char* sql;
    QVariantList params;
    QStringList expected;
  };
  const Case cases[] = {
      {"SELECT T_TXT FROM TT WHERE T_TXT = ?", {"BANANA   "}, {"banana"}},
      {"SELECT T_TXT FROM TT WHERE T_MEMO = ?", {"aPpLe"}, {"Apple"}},
      {"SELECT T_TXT FROM TT WHERE T_TXT = 'CHERRY'", {}, {"cherry"}},
      {"SELECT T_TXT FROM TT WHERE T_TXT LIKE ? ORDER BY T_TXT", {"A%"}, {"Apple", "apricot"}},
      {"SELECT T_TXT FROM TT WHERE T_MEMO LIKE ? ORDER BY T_TXT", {"%AN%"}, {"banana"}},
      {"SELECT T_TXT FROM TT ORDER BY T_TXT",
       {},
       {"Apple", "apricot", "banana", "cherry", "Šimić čđ"}},
      // Croatian letters too.
      {"SELECT T_TXT FROM TT WHERE T_TXT = ?", {"ŠIMIĆ ČĐ"}, {"Šimić čđ"}},
      {"SELECT T_TXT FROM TT WHERE T_MEMO LIKE ?", {"%ić Č_"}, {"Šimić čđ"}},
      {"SELECT UPPER(T_TXT) FROM TT WHERE T_TXT LIKE 'š%'", {}, {"ŠIMIĆ ČĐ"}},
      {"SELECT T_TXT FROM TT WHERE T_TXT LIKE 'a!%%' ESCAPE '!'", {}, {}},
      {"SELECT T_TXT FROM TT WHERE T_TXT > ? ORDER BY T_TXT DESC",
       {"B"},
       {"Šimić čđ", "cherry", "banana"}},
  };
  for (const auto& c : cases) EXPECT_EQ(d->column(c.sql, c.params), c.expected) << c.sql;
  // A text longer than its column is refused, as on the old engines.
  EXPECT_FALSE(conn().exec("INSERT INTO TT (T_TXT) VALUES (?)", {QString(21, 'x')}));
  EXPECT_TRUE(conn().exec("INSERT INTO TT (T_TXT) VALUES (?)", {QString(20, 'x') + "   "}));
}

TEST_P(DbTest, EveryKindOfValueReadsBackAsWritten) {
  const int dateType = db().DateType();
  makeTable(db(), dateType);
  const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
  const QDateTime withMs(QDate(1899, 12, 30), QTime(0, 0, 0, 250));
  const QByteArray bytes("\x00\x01\xff'\";\\x", 9);
  qint64 id1 = 0, id2 = 0;
  ASSERT_TRUE(conn().exec(
      "INSERT INTO TT (T_TXT, T_MEMO, T_SMALL, T_INT, T_SGL, T_DBL, T_CUR, T_BIN, T_DAT) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {"abc", QString(3000, 'm'), 32767, -2147483647, 0.1f, 1.0 / 3.0,
       QVariant::fromValue(Currency::fromRaw(-922337203685477)), bytes, when},
      nullptr, &id1))
      << conn().lastError().toStdString();
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_CUR, T_DAT) VALUES (?, ?)",
                          {QVariant::fromValue(Currency::fromDouble(0.1 + 0.2)), withMs}, nullptr,
                          &id2));
  EXPECT_EQ(id1, 1);
  EXPECT_EQ(id2, 2);

  DbResult r;
  ASSERT_TRUE(conn().query("SELECT * FROM TT ORDER BY AUTOID", {}, r));
  ASSERT_EQ(r.rows.size(), 2);
  struct Expect {
    const char* name;
    int type;
    int size;
    QVariant value;
  };
  const Expect expected[] = {
      {"AUTOID", AdoType::Integer, 0, 1},
      {"T_TXT", AdoType::VarWChar, 20, "abc"},
      {"T_MEMO", AdoType::LongVarWChar, 0, QString(3000, 'm')},
      {"T_SMALL", AdoType::SmallInt, 0, 32767},
      {"T_INT", AdoType::Integer, 0, -2147483647},
      {"T_SGL", AdoType::Single, 0, 0.1f},
      {"T_DBL", AdoType::Double, 0, 1.0 / 3.0},
      {"T_CUR", AdoType::Currency, 0, QVariant::fromValue(Currency::fromRaw(-922337203685477))},
      {"T_BIN", AdoType::LongVarBinary, 0, bytes},
      {"T_DAT", dateType, 0, when},
  };
  ASSERT_EQ(r.columns.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    const DbColumn& c = r.columns[int(i)];
    EXPECT_EQ(c.name, e.name);
    EXPECT_EQ(c.adoType, e.type) << e.name;
    EXPECT_EQ(c.definedSize, e.size) << e.name;
    EXPECT_EQ(c.baseTable, "TT") << e.name;
    EXPECT_EQ(c.baseColumn, e.name);
    EXPECT_EQ(c.autoIncrement, i == 0) << e.name;
    EXPECT_EQ(c.nullable, i != 0) << e.name;
    EXPECT_EQ(r.rows[0][int(i)], e.value) << e.name;
    EXPECT_EQ(r.rows[0][int(i)].metaType(), e.value.metaType()) << e.name;
  }
  EXPECT_EQ(r.rows[1][7].value<Currency>().raw(), 3000);
  EXPECT_EQ(r.rows[1][9].toDateTime(), withMs);
  for (int i : {1, 2, 3, 4, 5, 6, 8}) EXPECT_FALSE(r.rows[1][i].isValid()) << i;
}

TEST_P(DbTest, ResultColumnsNameTheirBase) {
  makeTable(db(), db().DateType());
  ASSERT_TRUE(
      conn().exec("INSERT INTO TT (T_TXT, T_INT, T_DAT) VALUES ('a', 5, ?)", {QDate(2024, 5, 6)}));
  DbResult r;
  ASSERT_TRUE(
      conn().query("SELECT t_txt, T_INT AS BROJ, COUNT(*) AS N, MAX(T_DAT) AS D, "
                   "SUM(T_INT) AS S, 'x' AS C FROM TT GROUP BY T_TXT, T_INT",
                   {}, r))
      << conn().lastError().toStdString();
  struct Expect {
    const char* name;
    const char* base;
    int type;
    QVariant value;
  };
  const Expect expected[] = {
      {"T_TXT", "T_TXT", AdoType::VarWChar, "a"},
      {"BROJ", "T_INT", AdoType::Integer, 5},
      {"N", "", AdoType::BigInt, qlonglong(1)},
      {"D", "", AdoType::DBTimeStamp, QDateTime(QDate(2024, 5, 6), QTime(0, 0))},
      {"S", "", AdoType::BigInt, qlonglong(5)},
      {"C", "", AdoType::VarWChar, "x"},
  };
  ASSERT_EQ(r.columns.size(), std::size(expected));
  ASSERT_EQ(r.rows.size(), 1);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const auto& e = expected[i];
    EXPECT_EQ(r.columns[int(i)].name, e.name);
    EXPECT_EQ(r.columns[int(i)].baseColumn, e.base) << e.name;
    EXPECT_EQ(r.columns[int(i)].adoType, e.type) << e.name;
    EXPECT_EQ(r.rows[0][int(i)], e.value) << e.name;
  }
}

TEST_P(DbTest, AutoIdAndAffectedRows) {
  makeTable(db(), db().DateType());
  qint64 id = 0, rows = 0;
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(conn().exec("INSERT INTO TT (T_INT) VALUES (?);", {i}, &rows, &id));
    EXPECT_EQ(id, i);
    EXPECT_EQ(rows, 1);
  }
  ASSERT_TRUE(conn().exec("UPDATE TT SET T_SMALL = 1 WHERE T_INT >= ?", {2}, &rows, &id));
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(id, 0);
  ASSERT_TRUE(conn().exec("CREATE INDEX TTX ON TT (T_INT)", {}, &rows));
  EXPECT_EQ(rows, 0);
  // Rows copied in with their own AUTOID: the counter moves past them.
  ASSERT_TRUE(conn().exec("INSERT INTO TT (AUTOID, T_INT) VALUES (?, ?)", {40, 40}));
  const QString resync = conn().dialect().autoIdResync("TT");
  if (!resync.isEmpty()) {
    DbResult r;
    ASSERT_TRUE(conn().query(resync, {}, r)) << conn().lastError().toStdString();
  }
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_INT) VALUES (?)", {41}, nullptr, &id));
  EXPECT_EQ(id, 41);
  ASSERT_TRUE(conn().exec("DELETE FROM TT WHERE AUTOID > ?", {3}, &rows));
  EXPECT_EQ(rows, 2);
  // A number is never given out twice.
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_INT) VALUES (?)", {42}, nullptr, &id));
  EXPECT_EQ(id, 42);
}

// A read in steps hands over every row in order across the steps, with bound parameters; a
// receiver that stops it fails the read and leaves no transaction open behind it.
TEST_P(DbTest, ReadInStepsGivesEveryRowAndMayBeStopped) {
  makeTable(db(), db().DateType());
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(conn().exec("INSERT INTO TT (T_INT) VALUES (?)", {i}));
  struct Sink : DbRowSink {
    void columns(const QVector<DbColumn>& c) override { described += int(c.size()); }
    bool row(const QVector<QVariant>& v) override {
      seen << v[0].toInt();
      return seen.size() != stopAt;
    }
    QList<int> seen;
    int described = 0;
    int stopAt = -1;
  };
  const QString sql = "SELECT T_INT FROM TT WHERE T_INT >= ? ORDER BY T_INT";
  for (int step : {1, 3, 4, 10}) {
    Sink all;
    ASSERT_TRUE(conn().queryRowsInSteps(sql, {2}, all, step)) << conn().lastError().toStdString();
    EXPECT_EQ(all.seen, QList<int>({2, 3, 4, 5, 6, 7})) << step;
    EXPECT_EQ(all.described, 1) << step;
  }
  Sink stopped;
  stopped.stopAt = 4;
  EXPECT_FALSE(conn().queryRowsInSteps(sql, {2}, stopped, 3));
  EXPECT_EQ(stopped.seen, QList<int>({2, 3, 4, 5}));
  EXPECT_EQ(conn().transactionDepth(), 0);
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_INT) VALUES (?)", {8}));
  Sink after;
  ASSERT_TRUE(conn().queryRowsInSteps(sql, {8}, after, 2));
  EXPECT_EQ(after.seen, QList<int>({8}));
}

// SQLite writes commits into its log and copies the log into the file afterwards. With the
// copying on a thread of its own, a large commit still reaches the file; switched off, the
// connection copies after its commits again; the thread's connection is gone once the
// connection closes (the last one removes the log), and nothing is lost.
TEST_P(DbTest, LogIsCopiedIntoTheFileByAThreadOfItsOwn) {
  if (d->isServer()) GTEST_SKIP() << "the server keeps its own log";
  DbResult list;
  ASSERT_TRUE(conn().query("PRAGMA database_list", {}, list));
  const QString file = list.rows.value(0).value(2).toString();
  ASSERT_FALSE(file.isEmpty());
  ASSERT_TRUE(d->table(
      "BIG", {{"AUTOID", AdoType::Integer, 0, 0}, {"B_TXT", AdoType::LongVarWChar, 0, 2}}));
  // Some 6 MB per commit: well over the thousand pages after which the log is copied.
  const QString text(3000, QLatin1Char('x'));
  auto bigCommit = [&](int from) {
    DbTransaction tx(conn());
    for (int i = from; i < from + 2000; ++i)
      if (!conn().exec("INSERT INTO BIG (B_TXT) VALUES (?)", {text + QString::number(i)}))
        return false;
    return tx.commit();
  };
  const auto fileSize = [&] { return QFileInfo(file).size(); };
  // 0 while the connection's own copying after a commit is off, else its page count.
  const auto ownCopyAfter = [&] { return d->scalar("PRAGMA wal_autocheckpoint").toInt(); };
  conn().checkpointInBackground(true);
  EXPECT_EQ(ownCopyAfter(), 0);
  ASSERT_TRUE(bigCommit(0)) << conn().lastError().toStdString();
  QElapsedTimer waited;
  waited.start();
  while (fileSize() < 6000000 && waited.elapsed() < 10000) QThread::msleep(20);
  EXPECT_GE(fileSize(), 6000000) << "the log was not copied into the file";
  ASSERT_TRUE(bigCommit(2000));
  conn().checkpointInBackground(false);
  EXPECT_EQ(ownCopyAfter(), 1000);
  ASSERT_TRUE(bigCommit(4000));

  conn().checkpointInBackground(true);
  ASSERT_TRUE(bigCommit(6000));
  conn().close();
  EXPECT_FALSE(QFileInfo::exists(file + "-wal")) << "a connection to the file outlived close";
  ASSERT_TRUE(d->open());
  EXPECT_EQ(d->rowCount("BIG"), 8000);
}

TEST_P(DbTest, NestedTransactionsCommitOrRollBackAsAWhole) {
  makeTable(db(), db().DateType());
  DbConnection& c = conn();
  auto insert = [&](int v) { return c.exec("INSERT INTO TT (T_INT) VALUES (?)", {v}); };

  ASSERT_TRUE(c.begin());
  ASSERT_TRUE(c.begin());
  EXPECT_EQ(c.transactionDepth(), 2);
  ASSERT_TRUE(insert(1));
  EXPECT_TRUE(c.commit());
  ASSERT_TRUE(insert(2));
  EXPECT_TRUE(c.commit());
  EXPECT_EQ(c.transactionDepth(), 0);
  EXPECT_EQ(d->rowCount("TT"), 2);

  // An inner rollback dooms the outer unit of work.
  ASSERT_TRUE(c.begin());
  ASSERT_TRUE(insert(3));
  ASSERT_TRUE(c.begin());
  ASSERT_TRUE(insert(4));
  EXPECT_TRUE(c.rollback());
  EXPECT_FALSE(c.commit());
  EXPECT_EQ(d->rowCount("TT"), 2);

  // So does a statement that failed: both engines agree.
  {
    DbTransaction tx(c);
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(insert(5));
    EXPECT_FALSE(c.exec("INSERT INTO NOSUCHTABLE (A) VALUES (1)"));
    EXPECT_FALSE(tx.commit());
  }
  EXPECT_EQ(d->rowCount("TT"), 2);
  EXPECT_EQ(c.transactionDepth(), 0);

  // A unit of work left without commit rolls back.
  {
    DbTransaction tx(c);
    ASSERT_TRUE(insert(6));
  }
  EXPECT_EQ(d->rowCount("TT"), 2);
  EXPECT_FALSE(c.commit());
  EXPECT_FALSE(c.rollback());
}

// Writes inside a transaction may go on before the engine answers (PostgreSQL sends them in one
// pipeline): their answers come by settle() or the commit, and a refused one fails the
// transaction with its own error, the rows around it not stored.
TEST_P(DbTest, WritesOfATransactionAnswerLaterAndARefusedOneFailsIt) {
  ASSERT_TRUE(d->table(QStringLiteral("PL"),
                       {{"AUTOID", AdoType::Integer, 0, 0}, {"PL_K", AdoType::Integer, 0, 0}},
                       {{"PL1", "PL_K", true, true}}));
  DbConnection& c = conn();
  const QString insert = QStringLiteral("INSERT INTO PL (PL_K) VALUES (?)");
  ASSERT_TRUE(c.exec(insert, {-5}));
  std::vector<qint64> ids(3, 0);
  qint64 changed = -1;
  {
    DbTransaction tx(c);
    ASSERT_TRUE(tx.ok());
    // A read row by row just before: its way of reading does not reach the writes after it.
    Recordset before;
    ASSERT_TRUE(before.Open(QStringLiteral("SELECT PL_K FROM PL"), c));
    for (int k = 0; k < 3; ++k)
      ASSERT_TRUE(
          dblater::ExecLater(c, insert, {k + 1}, [&ids, k](qint64, qint64 id) { ids[k] = id; }));
    ASSERT_TRUE(dblater::ExecLater(c,
                                   QStringLiteral("UPDATE PL SET PL_K = PL_K + 10 WHERE PL_K >= ?"),
                                   {2}, [&changed](qint64 rows, qint64) { changed = rows; }));
    ASSERT_TRUE(dblater::Settle(c)) << c.lastError().toStdString();
    EXPECT_EQ(changed, 2);
    ASSERT_TRUE(c.exec(insert, {4}));
    ASSERT_TRUE(tx.commit()) << c.lastError().toStdString();
  }
  QStringList byKey;
  for (const qint64 id : ids) byKey << QString::number(id);
  EXPECT_EQ(d->column("SELECT AUTOID FROM PL WHERE PL_K > 0 AND PL_K <> 4 ORDER BY PL_K"), byKey);

  // 1 is taken: the row between two good ones is refused. SQLite refuses it at once and runs the
  // next; on the server the rows after it are skipped and get no answer.
  const bool server = d->isServer();
  for (const bool settleFirst : {false, true}) {
    int answered = 0;
    {
      DbTransaction tx(c);
      ASSERT_TRUE(tx.ok());
      EXPECT_TRUE(dblater::ExecLater(c, insert, {20}, [&answered](qint64, qint64) { ++answered; }));
      EXPECT_EQ(dblater::ExecLater(c, insert, {1}, [&answered](qint64, qint64) { ++answered; }),
                server);
      EXPECT_TRUE(dblater::ExecLater(c, insert, {21}, [&answered](qint64, qint64) { ++answered; }));
      if (settleFirst) EXPECT_EQ(dblater::Settle(c), !server);
      EXPECT_FALSE(tx.commit());
    }
    EXPECT_TRUE(c.dialect().isUniqueViolation(c.lastErrorNumber())) << c.lastError().toStdString();
    EXPECT_EQ(answered, server ? 1 : 2);
    EXPECT_EQ(d->rowCount(QStringLiteral("PL")), 5);
  }
}

TEST_P(DbTest, BadStatementsFailWithAnError) {
  makeTable(db(), db().DateType());
  DbResult r;
  struct Case {
    const char* sql;
    QVariantList params;
  };
  const Case cases[] = {
      {"SELEC 1", {}},
      {"SELECT * FROM NOSUCHTABLE", {}},
      {"SELECT * FROM TT WHERE T_INT = ?", {}},
      {"SELECT * FROM TT WHERE T_INT = ?", {1, 2}},
      {"SELECT 1 AS A; DROP TABLE TT", {}},
      {"SELECT 'unclosed FROM TT", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(conn().query(c.sql, c.params, r)) << c.sql;
    EXPECT_FALSE(conn().lastError().isEmpty()) << c.sql;
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_FALSE(conn().exec(c.sql, c.params)) << c.sql;
  }
  EXPECT_TRUE(db().DatabaseTable_Exist("TT"));
  conn().close();
  EXPECT_FALSE(conn().isOpen());
  EXPECT_FALSE(conn().exec("DELETE FROM TT"));
  EXPECT_FALSE(conn().begin());
  EXPECT_FALSE(db().DatabaseTable_Exist("TT"));
}

TEST_P(DbTest, DialectStatementsAgree) {
  makeTable(db(), db().DateType());
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_TXT, T_MEMO, T_INT, T_DAT) VALUES (?, ?, ?, ?)",
                          {"AbCdef", "12a", 7, QDateTime(QDate(2023, 11, 5), QTime(8, 9, 10))}));
  ASSERT_TRUE(conn().exec("INSERT INTO TT (T_TXT, T_MEMO) VALUES (?, ?)", {"zz", "x9"}));
  const Dialect& dialect = conn().dialect();
  struct Case {
    QString expr;
    QString where;
    QVariant value;
  };
  const Case cases[] = {
      {dialect.left("T_TXT", 3), "T_INT = 7", "AbC"},
      {dialect.substr("T_TXT", 2, 3), "T_INT = 7", "bCd"},
      {dialect.castInt("T_MEMO"), "T_INT = 7", qlonglong(12)},
      {dialect.castInt("T_MEMO"), "T_TXT = 'zz'", qlonglong(0)},
      {dialect.castInt("T_DBL"), "T_INT = 7", QVariant()},
      {dialect.year("T_DAT"), "T_INT = 7", qlonglong(2023)},
      {dialect.month("T_DAT"), "T_INT = 7", qlonglong(11)},
      {dialect.day("T_DAT"), "T_INT = 7", qlonglong(5)},
      {dialect.concat({"T_TXT", "'-'", "T_MEMO"}), "T_INT = 7", "AbCdef-12a"},
      {dialect.ifNull("T_INT", "0"), "T_TXT = 'zz'", qlonglong(0)},
      // Text that the dialect cut out compares without case, like the columns.
      {"COUNT(*)", dialect.left("T_TXT", 3) + " = 'ABC'", qlonglong(1)},
      {"COUNT(*)", dialect.concat({"T_TXT", "'x'"}) + " = 'ZZX'", qlonglong(1)},
  };
  for (const auto& c : cases) {
    DbResult r;
    const QString sql = "SELECT " + c.expr + " AS V FROM TT WHERE " + c.where;
    ASSERT_TRUE(conn().query(sql, {}, r))
        << sql.toStdString() << ": " << conn().lastError().toStdString();
    ASSERT_EQ(r.rows.size(), 1) << sql.toStdString();
    EXPECT_EQ(r.rows[0][0].toString(), c.value.toString()) << sql.toStdString();
    EXPECT_EQ(r.rows[0][0].isValid(), c.value.isValid()) << sql.toStdString();
  }
  EXPECT_EQ(d->column(dialect.limit("SELECT T_TXT FROM TT ORDER BY T_TXT DESC", 1)),
            QStringList{"zz"});
}

INSTANTIATE_TEST_SUITE_P(Engines, DbTest, ::testing::ValuesIn(testProviders()), providerName);

TEST(PgParameters, QuestionMarksOutsideQuotesBecomeNumbered) {
  struct Case {
    const char* sql;
    const char* expected;
    int count;
  };
  const Case cases[] = {
      {"SELECT ? , ?", "SELECT $1 , $2", 2},
      {"SELECT '?', \"a?\", ?", "SELECT '?', \"a?\", $1", 1},
      {"SELECT 'it''s ?' || ?", "SELECT 'it''s ?' || $1", 1},
      {"SELECT E'a\\' ?' , ?", "SELECT E'a\\' ?' , $1", 1},
      {"SELECT 1 -- why?\n, ?", "SELECT 1 -- why?\n, $1", 1},
      {"SELECT /* a /* ? */ ? */ ?", "SELECT /* a /* ? */ ? */ $1", 1},
      {"DO $kv$ BEGIN ? END $kv$", "DO $kv$ BEGIN ? END $kv$", 0},
      {"SELECT $$?$$, ?", "SELECT $$?$$, $1", 1},
      {"SELECT 'open ?", "", -1},
  };
  for (const auto& c : cases) {
    int n = 0;
    const QString out = PgConnection::numberParameters(c.sql, &n);
    EXPECT_EQ(n, c.count) << c.sql;
    if (c.count >= 0) EXPECT_EQ(out, c.expected) << c.sql;
  }
}

// A kept statement follows its table when the table changes under it, on this connection
// and from another; a statement that failed inside a transaction works again after it.
TEST_P(DbTest, KeptStatementsFollowTheirTableAndOutliveAFailedTransaction) {
  DbConnection& c = conn();
  ASSERT_TRUE(c.exec("CREATE TABLE TK (A INTEGER, B VARCHAR(10))"));
  ASSERT_TRUE(c.exec("INSERT INTO TK (A, B) VALUES (1, 'x')"));
  const QString all = "SELECT * FROM TK WHERE A = ?";
  const auto read = [&](QStringList* names, QVariantList* values) {
    DbResult r;
    if (!c.query(all, {1}, r) || r.rows.size() != 1) return false;
    for (const DbColumn& col : r.columns) *names << col.name.toUpper();
    for (const QVariant& v : r.rows[0]) *values << v;
    return true;
  };
  QStringList names;
  QVariantList values;
  ASSERT_TRUE(read(&names, &values)) << c.lastError().toStdString();
  EXPECT_EQ(names, QStringList({"A", "B"}));

  ASSERT_TRUE(c.exec("ALTER TABLE TK ADD COLUMN C INTEGER"));
  ASSERT_TRUE(c.exec("UPDATE TK SET C = 7"));
  names.clear();
  values.clear();
  ASSERT_TRUE(read(&names, &values)) << c.lastError().toStdString();
  EXPECT_EQ(names, QStringList({"A", "B", "C"}));
  EXPECT_EQ(values.value(2).toInt(), 7);

  // Made again by another connection, with other columns.
  {
    SyLibClsDataBase other;
    d->configure(other);
    ASSERT_TRUE(other.Connection_Open()) << other.lastError().toStdString();
    ASSERT_TRUE(other.Connection().exec("DROP TABLE TK"));
    ASSERT_TRUE(other.Connection().exec("CREATE TABLE TK (D VARCHAR(5), A INTEGER)"));
    ASSERT_TRUE(other.Connection().exec("INSERT INTO TK (D, A) VALUES ('y', 1)"));
  }
  names.clear();
  values.clear();
  ASSERT_TRUE(read(&names, &values)) << c.lastError().toStdString();
  EXPECT_EQ(names, QStringList({"D", "A"}));
  EXPECT_EQ(values.value(0).toString(), "y");

  {
    DbTransaction tx(c);
    ASSERT_TRUE(tx.ok());
    EXPECT_FALSE(c.exec("INSERT INTO NOSUCHTABLE (A) VALUES (1)"));
  }
  names.clear();
  values.clear();
  EXPECT_TRUE(read(&names, &values)) << c.lastError().toStdString();
  EXPECT_EQ(values.value(0).toString(), "y");
}
