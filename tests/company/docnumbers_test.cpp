#include "company/docnumbers.h"
#include "support/db/testdatabase.h"

namespace {

class DocNumbers : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ASSERT_TRUE(d->table(QStringLiteral("DOKS"),
                         {{"AUTOID", AdoType::Integer, 0, 0},
                          {"DOKS_JED", AdoType::VarWChar, 4, 0},
                          {"DOKS_ISP", AdoType::VarWChar, 3, 0},
                          {"DOKS_RBR", AdoType::Integer, 0, 0}},
                         {{"DOKS1", "DOKS_JED+DOKS_ISP+DOKS_RBR", true, true}}));
    // Unit 01, kind PRI: 1, 2, 3, 5, 7; the same numbers elsewhere do not count.
    for (const auto& [jed, isp, rbr] : {std::tuple{"01", "PRI", 1},
                                        {"01", "PRI", 2},
                                        {"01", "PRI", 3},
                                        {"01", "PRI", 5},
                                        {"01", "PRI", 7},
                                        {"02", "PRI", 4},
                                        {"01", "IZD", 4}})
      ASSERT_TRUE(insert(jed, isp, rbr));
  }
  bool insert(const QString& jed, const QString& isp, int rbr, const char* tail = "") {
    return conn().exec(
        QStringLiteral("INSERT INTO DOKS (DOKS_JED, DOKS_ISP, DOKS_RBR) VALUES (?, ?, ?)") +
            QLatin1String(tail),
        {jed, isp, rbr});
  }
  DocSeries series(const QString& jed = "01", const QString& isp = "PRI", qint32 last = 999999) {
    return {QStringLiteral("DOKS"), QStringLiteral("DOKS_"), jed, isp, last};
  }
};

}  // namespace

// The first free number from the typed one upward, within one unit and kind, padded or not and
// in either letter case as the database compares codes.
TEST_P(DocNumbers, FirstFreeSearchesUpwardWithinTheSeries) {
  struct Case {
    const char* jed;
    const char* isp;
    qint32 from, last, expected;
  };
  const Case cases[] = {
      {"01", "PRI", 1, 999999, 4},  {"01", "PRI", 0, 999999, 4}, {"01", "PRI", 4, 999999, 4},
      {"01", "PRI", 5, 999999, 6},  {"01", "PRI", 7, 999999, 8}, {"01", "PRI", 999, 999999, 999},
      {"01 ", "pri", 2, 999999, 4}, {"02", "PRI", 4, 999999, 5}, {"03", "PRI", 1, 999999, 1},
      {"01", "PRI", 7, 7, 0},       {"01", "PRI", 8, 7, 0},
  };
  for (const Case& c : cases) {
    qint32 n = -1;
    ASSERT_TRUE(docnumbers::FirstFree(conn(), series(c.jed, c.isp, c.last), c.from, &n));
    EXPECT_EQ(n, c.expected) << c.jed << "/" << c.isp << " from " << c.from;
  }
}

// A longer series, 1 .. 40 but 23 and 31: the search narrows a gap deep in the series.
TEST_P(DocNumbers, FirstFreeFindsAGapDeepInALongSeries) {
  for (int rbr = 1; rbr <= 40; ++rbr)
    if (rbr != 23 && rbr != 31) ASSERT_TRUE(insert("03", "PRI", rbr));
  const struct {
    qint32 from, last, expected;
  } cases[] = {{1, 999999, 23},  {22, 999999, 23}, {24, 999999, 31},
               {32, 999999, 41}, {32, 40, 0},      {40, 41, 41}};
  for (const auto& c : cases) {
    qint32 n = -1;
    ASSERT_TRUE(docnumbers::FirstFree(conn(), series("03", "PRI", c.last), c.from, &n));
    EXPECT_EQ(n, c.expected) << "from " << c.from << " up to " << c.last;
  }
}

// Take runs inside the write transaction; a number that a writer outside the lock took in the
// meantime (the insert finds it taken) passes to the next free one.
TEST_P(DocNumbers, TakePassesANumberTakenMeanwhile) {
  qint32 used = 0;
  QString why;
  EXPECT_EQ(docnumbers::Take(
                conn(), series(), 1, [](qint32) { return docnumbers::Insert::Done; }, &used, &why),
            docnumbers::Taken::Failed);
  EXPECT_FALSE(why.isEmpty());

  DbTransaction tx(conn());
  std::vector<qint32> tried;
  const auto insertOwn = [&](qint32 n) {
    tried.push_back(n);
    if (n == 4) {
      EXPECT_TRUE(insert("01", "PRI", 4));  // another writer, just before us
    }
    qint64 rows = 0;
    if (!conn().exec(QStringLiteral("INSERT INTO DOKS (DOKS_JED, DOKS_ISP, DOKS_RBR) VALUES (?, ?, "
                                    "?) ON CONFLICT DO NOTHING"),
                     {"01", "PRI", n}, &rows))
      return docnumbers::Insert::Failed;
    return rows ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
  };
  ASSERT_EQ(docnumbers::Take(conn(), series(), 2, insertOwn, &used, &why), docnumbers::Taken::Ok)
      << why.toStdString();
  EXPECT_EQ(used, 6);
  EXPECT_EQ(tried, (std::vector<qint32>{4, 6}));
  EXPECT_EQ(docnumbers::Take(conn(), series("01", "PRI", 8), 8, insertOwn, &used, &why),
            docnumbers::Taken::Ok);
  EXPECT_EQ(docnumbers::Take(conn(), series("01", "PRI", 8), 8, insertOwn, &used, &why),
            docnumbers::Taken::NoneFree);
  EXPECT_EQ(why, QStringLiteral("Nema slobodnog broja isprave do 8."));
  ASSERT_TRUE(tx.commit());
  EXPECT_EQ(d->column("SELECT DOKS_RBR FROM DOKS WHERE DOKS_JED = '01' AND DOKS_ISP = 'PRI' ORDER "
                      "BY DOKS_RBR"),
            (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

// One key per series in every process, whatever the padding and letter case; a table name
// that is not a plain name is refused before any statement.
TEST_P(DocNumbers, TheLockKeyIsTheSeriesAndNamesAreChecked) {
  EXPECT_EQ(docnumbers::LockKey({"ZDOK2024", "ZDOK_", "01 ", "pri"}),
            docnumbers::LockKey({"zdok2024", "ZDOK_", "01", "PRI"}));
  EXPECT_NE(docnumbers::LockKey({"ZDOK2024", "ZDOK_", "01", "PRI"}),
            docnumbers::LockKey({"ZDOK2024", "ZDOK_", "01", "IZD"}));
  EXPECT_NE(docnumbers::LockKey({"ZDOK2024", "ZDOK_", "01", "PRI"}),
            docnumbers::LockKey({"ZDOK2025", "ZDOK_", "01", "PRI"}));
  qint32 n = 0;
  QString why;
  EXPECT_FALSE(
      docnumbers::FirstFree(conn(), {"DOKS; DROP TABLE DOKS", "DOKS_", "01", "PRI"}, 1, &n, &why));
  EXPECT_EQ(d->rowCount(QStringLiteral("DOKS")), 7);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocNumbers, ::testing::ValuesIn(testProviders()), providerName);
