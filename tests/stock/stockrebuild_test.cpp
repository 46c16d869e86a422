#include "stock/yearend/stockrebuild.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "stocktestdb.h"
#include "trade/pricestock.h"

using namespace stock::yearend;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class RebuildTest : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    // DPOR, DART, DNOR, the year's auxiliary documents and procurement lines.
    for (int n : {123, 124, 130, 235, 236, 231, 232})
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    d->kind(QStringLiteral("ULZ"), 1);
    d->kind(QStringLiteral("IZL"), 2);
  }
  bool run(const RebuildCriteria& c, RebuildSettings s = {}) {
    StockRebuild r(conn(), 2024, view);
    runner = &r;
    const bool ok = r.Zalihe_Azuriraj(c, s);
    runner = nullptr;
    return ok;
  }
  void article(const char* code, const char* kind) {
    d->insert(QStringLiteral("DART"), {{"DART_SIF", code}, {"DART_TIP", kind}, {"DART_NAZ", code}});
  }
  void price(const char* unit, const char* art, double zal, const QVariant& dat = QVariant(),
             const char* nc = "0") {
    d->insert(QStringLiteral("DCIJ"), {{"DCIJ_JED", unit},
                                       {"DCIJ_ART", art},
                                       {"DCIJ_ZAL", zal},
                                       {"DCIJ_DAT", dat},
                                       {"DCIJ_NC", CurV(nc)}});
  }
  QVariantMap dcij(const char* unit, const char* art) {
    return d->row(QStringLiteral("SELECT * FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                  {QString::fromLatin1(unit), QString::fromLatin1(art)});
  }
  double zal(const char* unit, const char* art) {
    return Round(dcij(unit, art).value("DCIJ_ZAL").toDouble(), 3);
  }
  // An auxiliary document of kind k with one line.
  void aux(const char* unit, const char* k, int number, const char* art, double kol, bool reserve,
           bool order) {
    d->insert(QStringLiteral("ZPIS2024"), {{"ZPIS_JED", unit},
                                           {"ZPIS_ISP", k},
                                           {"ZPIS_RBR", number},
                                           {"ZPIS_DAT", D(1, 2)},
                                           {"ZPIS_REZERVACIJA", reserve ? 1 : 0},
                                           {"ZPIS_NARUDZBA", order ? 1 : 0}});
    d->insert(QStringLiteral("PPIS2024"), {{"PPIS_JED", unit},
                                           {"PPIS_ISP", k},
                                           {"PPIS_RBR", number},
                                           {"PPIS_DAT", D(1, 2)},
                                           {"PPIS_XX", 0},
                                           {"PPIS_POZ", 1},
                                           {"PPIS_VP", QStringLiteral("R")},
                                           {"PPIS_ART", art},
                                           {"PPIS_KOL", kol}});
  }
  RecordingView view;
  StockRebuild* runner = nullptr;
};

}  // namespace

// The price-list stock a save moves, line by line, is what the rebuild gives back after the
// price list was spoilt: the line's kind decides, whatever the article's kind (a service or a
// value article on a stock-carrying line moves stock, a composite line S moves none).
TEST_P(RebuildTest, GivesBackTheStockTheSavesMoved) {
  article("U1", "U");
  article("V1", "V");
  article("S1", "S");
  struct L {
    const char* unit;
    const char* kind;
    int dir;
    const char* art;
    const char* vp;
    double kol;
  };
  const L lines[] = {{"P1", "ULZ", 1, "A", "R", 10.5}, {"P1", "IZL", 2, "A", "M", 3.25},
                     {"P1", "ULZ", 1, "B", "G", 4},    {"P2", "ULZ", 1, "A", "A", 7},
                     {"P2", "IZL", 2, "A", "R", 9},    {"P1", "IZL", 3, "B", "R", 1.001},
                     {"P1", "ULZ", 1, "U1", "R", 3},   {"P1", "ULZ", 1, "V1", "V", 2.5},
                     {"P1", "IZL", 2, "S1", "S", 1},   {"P1", "IZL", 2, "C", "P", 2}};
  int number = 0;
  for (const L& l : lines) {
    ++number;
    d->line(l.unit, l.kind, number, 1, D(1, number), l.dir, l.art, l.kol, "0", "0",
            {{"PDOK_VP", QString::fromLatin1(l.vp)}});
    QString why;
    ASSERT_TRUE(sy_utrg::CjenikZaliha_Azuriraj(
        conn(), sy_utrg::PromjeneZalihe({}, {{l.unit, l.art, l.vp, l.dir, l.kol}}), 1, &why))
        << why.toStdString();
  }
  struct Saved {
    const char* unit;
    const char* art;
    double zal;
  };
  const Saved saved[] = {{"P1", "A", 7.25}, {"P1", "B", 2.999}, {"P2", "A", -2},
                         {"P1", "U1", 3},   {"P1", "V1", 2.5},  {"P1", "C", -2}};
  for (const Saved& s : saved) ASSERT_DOUBLE_EQ(zal(s.unit, s.art), s.zal) << s.unit << s.art;
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DCIJ SET DCIJ_ZAL = 99")));

  ASSERT_TRUE(run({}));
  for (const Saved& s : saved) EXPECT_DOUBLE_EQ(zal(s.unit, s.art), s.zal) << s.unit << s.art;
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART = 'S1'")).toInt(),
            0);
  EXPECT_EQ(view.lines.first(), QStringLiteral("Početak ažuriranja zaliha."));
  EXPECT_EQ(view.lines.last(), QStringLiteral("Ažuriranje zaliha završeno."));
}

TEST_P(RebuildTest, NewRowsAndRowsWithoutLines) {
  article("A", "R");
  article("S1", "S");
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.5000", "25",
          {{"PDOK_CSP", CurV("3.75")}, {"PDOK_POR", QStringLiteral("25")}, {"PDOK_STP", 25}});
  d->line("P1", "ULZ", 2, 1, D(2, 5), 1, "A", 2, "2.7500", "5.5",
          {{"PDOK_CSP", CurV("4.00")}, {"PDOK_POR", QStringLiteral("25")}, {"PDOK_STP", 25}});
  d->line("P1", "IZL", 1, 1, D(3, 5), 2, "A", 5);
  d->line("P1", "IZL", 2, 1, D(3, 6), 2, "OUT", 4);  // only outputs, not in DART
  // A composite line moves no stock: its components' lines do.
  d->line("P1", "IZL", 3, 1, D(3, 7), 2, "S1", 3, "0", "0", {{"PDOK_VP", QStringLiteral("S")}});
  price("P1", "S1", 5);
  price("P1", "IDLE", 8);  // no line in the year
  price("P2", "IDLE", 6);  // a unit without any line

  ASSERT_TRUE(run({}));
  const QVariantMap a = dcij("P1", "A");
  EXPECT_DOUBLE_EQ(Round(a.value("DCIJ_ZAL").toDouble(), 3), 7);
  EXPECT_EQ(stock::CurrencyOf(a.value("DCIJ_NC")), Cur("2.75"));
  EXPECT_EQ(stock::CurrencyOf(a.value("DCIJ_CSP")), Cur("4"));
  EXPECT_EQ(a.value("DCIJ_RBR").toInt(), 2);
  EXPECT_EQ(a.value("DCIJ_POR").toString().trimmed(), QStringLiteral("25"));
  const QVariantMap out = dcij("P1", "OUT");
  EXPECT_DOUBLE_EQ(Round(out.value("DCIJ_ZAL").toDouble(), 3), -4);
  EXPECT_EQ(out.value("DCIJ_ISP").toString().trimmed(), QString());
  EXPECT_EQ(out.value("DCIJ_RBR").toInt(), 0);
  EXPECT_EQ(out.value("DCIJ_DAT").toDate(), EmptyDate());
  EXPECT_EQ(zal("P1", "S1"), 0);
  EXPECT_EQ(zal("P1", "IDLE"), 0);
  EXPECT_EQ(zal("P2", "IDLE"), 0);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ")).toInt(), 5);
}

TEST_P(RebuildTest, OneArticleLeavesTheOthersAndTheirQuantities) {
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10);
  d->line("P1", "ULZ", 2, 1, D(1, 5), 1, "B", 10);
  price("P1", "A", 1);
  price("P1", "B", 1);
  d->kind(QStringLiteral("PON"), 0);
  aux("P1", "PON", 1, "A", 2, true, true);
  aux("P1", "PON", 2, "B", 3, true, true);
  RebuildSettings s;
  s.reserved = s.ordered = true;
  ASSERT_TRUE(run({}, s));
  ASSERT_DOUBLE_EQ(dcij("P1", "B").value("DCIJ_REZ").toDouble(), 3);

  RebuildCriteria one;
  one.article = QStringLiteral("A");
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(run(one, s));
  EXPECT_DOUBLE_EQ(zal("P1", "A"), 10);
  EXPECT_DOUBLE_EQ(zal("P1", "B"), 10);
  for (const char* col : {"DCIJ_REZ", "DCIJ_NAR"}) {
    EXPECT_DOUBLE_EQ(dcij("P1", "A").value(col).toDouble(), 2) << col;
    EXPECT_DOUBLE_EQ(dcij("P1", "B").value(col).toDouble(), 3) << col;
  }
}

TEST_P(RebuildTest, ReservationsOfTransfersAndBreakOff) {
  article("A", "R");
  article("U1", "U");
  d->insert(QStringLiteral("RISP"), {{"RISP_SIF", QStringLiteral("MSK")},
                                     {"RISP_TIP", 0},
                                     {"RISP_APRE", 1},
                                     {"RISP_IJED", QStringLiteral("P9")}});
  d->kind(QStringLiteral("PON"), 0);
  aux("P1", "MSK", 1, "A", 4, true, false);
  aux("P1", "PON", 2, "A", 1.5, true, false);
  aux("P1", "PON", 3, "U1", 7, true, false);
  RebuildSettings s;
  s.reserved = true;
  ASSERT_TRUE(run({}, s));
  EXPECT_DOUBLE_EQ(dcij("P9", "A").value("DCIJ_REZ").toDouble(), 4);
  EXPECT_DOUBLE_EQ(dcij("P1", "A").value("DCIJ_REZ").toDouble(), 1.5);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART = 'U1'")).toInt(),
            0);

  // A break-off while the reservations are summed leaves them as they were.
  view.onProgress = [this](int) {
    if (runner && view.lines.last().startsWith(QStringLiteral("Ažuriranje rezervacija")))
      runner->Cancel();
  };
  ASSERT_TRUE(run({}, s));
  EXPECT_DOUBLE_EQ(dcij("P9", "A").value("DCIJ_REZ").toDouble(), 4);
  EXPECT_DOUBLE_EQ(dcij("P1", "A").value("DCIJ_REZ").toDouble(), 1.5);
  EXPECT_EQ(view.lines.last(), QStringLiteral("Ažuriranje zaliha završeno."));
}

TEST_P(RebuildTest, PricesOfTheLastInputUnlessTheRowIsLater) {
  d->line("P1", "ULZ", 1, 1, D(3, 1), 1, "A", 1, "5.0000", "5");
  d->line("P1", "ULZ", 2, 1, D(3, 1), 1, "B", 1, "6.0000", "6");
  price("P1", "A", 1, QDateTime(D(4, 1), QTime(0, 0)), "9");  // later than the input
  price("P1", "B", 1, QVariant(), "9");                       // without a date
  RebuildCriteria c;
  c.prices = true;
  ASSERT_TRUE(run(c));
  EXPECT_EQ(stock::CurrencyOf(dcij("P1", "A").value("DCIJ_NC")), Cur("9"));
  EXPECT_EQ(stock::CurrencyOf(dcij("P1", "B").value("DCIJ_NC")), Cur("6"));
  EXPECT_EQ(dcij("P1", "B").value("DCIJ_DAT").toDate(), D(3, 1));
}

// Composite articles priced from their components in the same unit; rows without a
// movement in the year deleted on request.
TEST_P(RebuildTest, CompositePricesAndIdleRows) {
  article("S1", "S");
  for (const auto& [comp, kol] : {std::pair{"A", 2.0}, std::pair{"B", 0.5}, std::pair{"Z", 1.0}})
    d->insert(QStringLiteral("DNOR"), {{"DNOR_SIF", QStringLiteral("S1")},
                                       {"DNOR_ART", QString::fromLatin1(comp)},
                                       {"DNOR_KOL", kol}});
  price("P1", "A", 0, QVariant(), "1.25");
  price("P1", "B", 0, QVariant(), "3.33");
  price("P1", "S1", 0, QVariant(), "9");
  price("P2", "S1", 0, QVariant(), "9");  // no component priced in P2
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 1);
  RebuildSettings s;
  s.compositePrices = true;
  ASSERT_TRUE(run({}, s));
  // 2 x 1.25 + 0.5 x 3.33 (1.665 to the even cent); Z has no row in the unit.
  EXPECT_EQ(stock::CurrencyOf(dcij("P1", "S1").value("DCIJ_NC")), Cur("4.16"));
  EXPECT_EQ(stock::CurrencyOf(dcij("P2", "S1").value("DCIJ_NC")), Cur("0"));

  RebuildCriteria c;
  c.deleteIdle = true;
  ASSERT_TRUE(run(c));
  EXPECT_EQ(d->column(QStringLiteral("SELECT DCIJ_JED || '/' || DCIJ_ART FROM DCIJ")),
            QStringList({"P1/A"}));
}

// Another workstation's save while a unit is rebuilt waits for the rebuild's commit, so it then
// moves the rebuilt stock instead of being overwritten by it.
TEST_P(RebuildTest, ASaveDuringTheRebuildWaitsForIt) {
  if (!d->isServer()) GTEST_SKIP() << "workstations share a company on the server";
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10);
  price("P1", "A", 3);
  SyLibClsDataBase other;
  d->configure(other);
  ASSERT_TRUE(other.Connection_Open());
  ASSERT_TRUE(other.Connection().exec(QStringLiteral("SET lock_timeout = '300ms'")));
  bool waited = false, tried = false;
  view.onProgress = [&](int) {
    if (tried || view.lines.last() != QStringLiteral("Ažuriranje zaliha u toku...")) return;
    tried = true;
    waited = !other.Connection().exec(
        QStringLiteral("UPDATE DCIJ SET DCIJ_ZAL = DCIJ_ZAL + 1 WHERE DCIJ_JED = 'P1'"));
  };
  ASSERT_TRUE(run({}));
  EXPECT_TRUE(tried);
  EXPECT_TRUE(waited);
  EXPECT_DOUBLE_EQ(zal("P1", "A"), 10);
  // After the commit the save goes through and moves the rebuilt stock.
  ASSERT_TRUE(other.Connection().exec(
      QStringLiteral("UPDATE DCIJ SET DCIJ_ZAL = DCIJ_ZAL + 1 WHERE DCIJ_JED = 'P1'")));
  EXPECT_DOUBLE_EQ(zal("P1", "A"), 11);
}

INSTANTIATE_TEST_SUITE_P(Engines, RebuildTest, ::testing::ValuesIn(testProviders()), providerName);
