#include "trade/pricestock.h"

#include <QDateTime>
#include <thread>
#include "company/recordset.h"
#include "tradetestdb.h"

using namespace sy_utrg;

class PriceListStock : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"DCIJ", "DART", "DPOR", "PDOK"}));
    ASSERT_TRUE(d->exec("INSERT INTO DPOR (DPOR_SIF, DPOR_SP1, DPOR_SP2) VALUES ('PN', 25, 3)"));
    ASSERT_TRUE(d->exec("INSERT INTO DART (DART_SIF, DART_POR) VALUES ('A', 'PN'), ('B', 'PN')"));
    ASSERT_TRUE(d->insert(
        "DCIJ",
        {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A"}, {"DCIJ_ZAL", 10.0}, {"DCIJ_TIMESTAMP", "STARO"}}));
  }
  QVariantMap row(const char* jed, const char* art) {
    return d->row("SELECT * FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?", {jed, art});
  }
  double stock(const char* art) { return row("01", art)["DCIJ_ZAL"].toDouble(); }
  // The article's stock summed over the units, as the article list shows it.
  double summary(const char* art) {
    return d->scalar("SELECT DART_ZAL FROM DART WHERE DART_SIF = ?", {art}).toDouble();
  }
  bool move(std::vector<PromjenaZalihe> changes, int direction) {
    QString error;
    const bool ok = CjenikZaliha_Azuriraj(changes, direction, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, PriceListStock, ::testing::ValuesIn(testProviders()),
                         providerName);

TEST_P(PriceListStock, MovesByTheSignedChange) {
  ASSERT_TRUE(move({}, 2));
  ASSERT_TRUE(move({{"01", "A", 5, 5}, {"01", "", 0, 7}}, 2));
  EXPECT_EQ(row("01", "A")["DCIJ_TIMESTAMP"], "STARO");
  EXPECT_EQ(d->rowCount("DCIJ"), 1);

  struct Case {
    int direction;
    double after;
  };
  const Case cases[] = {{2, 7}, {4, 10}, {3, 7}, {1, 10}};
  for (const Case& k : cases) {
    ASSERT_TRUE(move({{"01", "A", 5, 8}}, k.direction));
    EXPECT_DOUBLE_EQ(stock("A"), k.after) << k.direction;
  }
  EXPECT_EQ(row("01", "A")["DCIJ_TIMESTAMP"].toString().size(), 14);

  // A change that rounds away at three decimals leaves the row and its stamp alone; so does
  // a direction that is none of the four.
  ASSERT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_TIMESTAMP = 'STARO'"));
  ASSERT_TRUE(move({{"01", "A", 0, 0.0004}}, 1));
  ASSERT_TRUE(move({{"01", "A", 0, 5}}, 0));
  EXPECT_DOUBLE_EQ(stock("A"), 10);
  EXPECT_EQ(row("01", "A")["DCIJ_TIMESTAMP"], "STARO");
  // A half at the fourth decimal goes to the even third, as everywhere in the system (SQL's
  // ROUND would take it away from zero).
  ASSERT_TRUE(move({{"01", "A", 0, 0.0025}}, 1));
  EXPECT_DOUBLE_EQ(stock("A"), 10.002);
}

TEST_P(PriceListStock, CreatesAMissingRow) {
  // Inside a save the updates go out together; the rows they missed are made after them.
  {
    DbTransaction tx(d->conn());
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(
        move({{"01", "B", 0, 2.5}, {"01", "A", 0, 1}, {"01", "NEMA", 1, 3}, {"02", "A", 0, 4}}, 2));
    ASSERT_TRUE(tx.commit()) << d->conn().lastError().toStdString();
  }
  const QVariantMap b = row("01", "B");
  EXPECT_DOUBLE_EQ(b["DCIJ_ZAL"].toDouble(), -2.5);
  EXPECT_EQ(b["DCIJ_POR"], "PN");
  EXPECT_FLOAT_EQ(b["DCIJ_STP"].toFloat(), 28);
  EXPECT_EQ(b["DCIJ_CSP"].value<Currency>(), Currency());
  EXPECT_EQ(b["DCIJ_ISP"], "");
  EXPECT_EQ(b["DCIJ_TIMESTAMP"].toString().size(), 14);
  const QVariantMap missing = row("01", "NEMA");  // not an article: no tax
  EXPECT_DOUBLE_EQ(missing["DCIJ_ZAL"].toDouble(), -2);
  EXPECT_EQ(missing["DCIJ_POR"], "");
  EXPECT_FLOAT_EQ(missing["DCIJ_STP"].toFloat(), 0);
  EXPECT_DOUBLE_EQ(row("02", "A")["DCIJ_ZAL"].toDouble(), -4);
  EXPECT_DOUBLE_EQ(stock("A"), 9);

  // No direction: a missing row is still made, with stock 0.
  ASSERT_TRUE(move({{"03", "A", 0, 4}}, 5));
  EXPECT_DOUBLE_EQ(row("03", "A")["DCIJ_ZAL"].toDouble(), 0);
}

TEST_P(PriceListStock, TakesTheCallersRecordset) {
  Recordset rs;
  rs.Fields().Append("TMP_JED", AdoType::VarWChar, 4);
  rs.Fields().Append("TMP_ART", AdoType::VarWChar, 25);
  rs.Fields().Append("TMP_OLDKOL", AdoType::Single);
  rs.Fields().Append("TMP_NEWKOL", AdoType::Single);
  ASSERT_TRUE(rs.Open());
  ASSERT_TRUE(CjenikZaliha_Azuriraj(rs, 1));
  for (const auto& [art, oldQty, newQty] :
       {std::tuple{"A", 1.0f, 3.5f}, std::tuple{"B", 0.0f, 2.0f}}) {
    ASSERT_TRUE(rs.AddNew());
    rs.Fields("TMP_JED").SetValue("01");
    rs.Fields("TMP_ART").SetValue(QString::fromLatin1(art));
    rs.Fields("TMP_OLDKOL").SetValue(oldQty);
    rs.Fields("TMP_NEWKOL").SetValue(newQty);
    ASSERT_TRUE(rs.Update());
  }
  ASSERT_TRUE(CjenikZaliha_Azuriraj(rs, 1));
  EXPECT_TRUE(rs.Eof());
  EXPECT_DOUBLE_EQ(stock("A"), 12.5);
  EXPECT_DOUBLE_EQ(stock("B"), 2);
}

TEST_P(PriceListStock, AFailureStopsTheSave) {
  ASSERT_TRUE(d->exec("DROP TABLE DCIJ"));
  DbTransaction tx(d->conn());
  QString error;
  EXPECT_FALSE(CjenikZaliha_Azuriraj({{"01", "A", 0, 1}}, 1, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(tx.commit());
}

// Two workstations each post +1 to some articles, in their own transactions, at once.
void postAtOnce(TradeTestDb& d, const std::vector<QString>& articles) {
  auto post = [&](bool* ok) {
    SyLibClsDataBase db;
    d.configure(db);
    *ok = db.Connection_Open();
    for (const QString& art : articles) {
      if (!*ok) return;
      DbTransaction tx(db.Connection());
      QString error;
      *ok = CjenikZaliha_Azuriraj(db.Connection(), {{"01", art, 0, 1}}, 1, &error) && tx.commit();
      EXPECT_TRUE(*ok) << error.toStdString() << db.Connection().lastError().toStdString();
    }
  };
  bool ok1 = false, ok2 = false;
  std::thread t1(post, &ok1), t2(post, &ok2);
  t1.join();
  t2.join();
  EXPECT_TRUE(ok1 && ok2);
}

// 1,000 times each on one article, its row missing at the start: every one counts. (SQLite
// runs one writing transaction at a time; fewer postings show the same there.)
TEST_P(PriceListStock, ConcurrentSavesAllCount) {
  ASSERT_TRUE(d->exec("DELETE FROM DCIJ"));
  const int n = d->isServer() ? 1000 : 200;
  postAtOnce(*d, std::vector<QString>(size_t(n), "A"));
  EXPECT_DOUBLE_EQ(stock("A"), 2 * n);
  EXPECT_EQ(row("01", "A")["DCIJ_POR"], "PN");
  EXPECT_EQ(d->rowCount("DCIJ"), 1);
}

// Both make the same new rows at the same time: each row once, with both postings.
TEST_P(PriceListStock, ConcurrentSavesMakeEachRowOnce) {
  const int n = d->isServer() ? 300 : 60;
  std::vector<QString> articles;
  for (int i = 0; i < n; ++i) articles.push_back(QStringLiteral("N%1").arg(i));
  postAtOnce(*d, articles);
  EXPECT_EQ(d->rowCount("DCIJ"), n + 1);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ZAL = 2").toInt(), n);
}

// The article's summary moves with its rows in every unit, by the signed change.
TEST_P(PriceListStock, TheArticleSummaryMovesWithItsRows) {
  ASSERT_TRUE(move({{"01", "B", 0, 4}, {"02", "B", 0, 1.5}, {"01", "A", 5, 5}}, 1));
  EXPECT_DOUBLE_EQ(summary("B"), 5.5);
  EXPECT_DOUBLE_EQ(summary("A"), 0);
  ASSERT_TRUE(move({{"02", "B", 0, 2.25}}, 2));
  EXPECT_DOUBLE_EQ(summary("B"), 3.25);
  EXPECT_DOUBLE_EQ(row("02", "B")["DCIJ_ZAL"].toDouble(), -0.75);
}

TEST_P(PriceListStock, SetFromTheLedger) {
  const QDate day(2024, 3, 1);
  ASSERT_TRUE(d->ledger("PRI", 1, day, 1, "A", 10));
  ASSERT_TRUE(d->ledger("PRI", 1, day, 1, "B", 7.25));
  ASSERT_TRUE(d->ledger("OTP", 1, day, 2, "B", 2));
  Recordset lines;
  ASSERT_TRUE(lines.Open("SELECT PDOK_JED, PDOK_ART, PDOK_VP FROM PDOK2024 ORDER BY AUTOID", d->db,
                         {}, RsLock::ReadOnly));
  ASSERT_TRUE(CjenikZalihaIzPrometa_Azuriraj(lines));
  EXPECT_EQ(row("01", "A")["DCIJ_TIMESTAMP"], "STARO");  // already 10
  EXPECT_DOUBLE_EQ(stock("B"), 5.25);
  EXPECT_EQ(row("01", "B")["DCIJ_POR"], "PN");
  // The articles' summaries move by what the rows moved.
  EXPECT_DOUBLE_EQ(summary("B"), 5.25);
  EXPECT_DOUBLE_EQ(summary("A"), 0);

  // A service line is not the price list's business.
  ASSERT_TRUE(d->ledger("PRI", 2, day, 1, "A", 1, {{"PDOK_VP", "U"}}));
  Recordset service;
  ASSERT_TRUE(service.Open("SELECT PDOK_JED, PDOK_ART, PDOK_VP FROM PDOK2024 WHERE PDOK_VP = 'U'",
                           d->db, {}, RsLock::ReadOnly));
  ASSERT_TRUE(CjenikZalihaIzPrometa_Azuriraj(service));
  EXPECT_DOUBLE_EQ(stock("A"), 10);
}
