#include "stock/yearend/yearclosing.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"
#include "stock/yearend/euroconversion.h"
#include "stocktestdb.h"

using namespace stock::yearend;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

QString lotText(const char* lot, int thousandths) {
  return sy_util::FixLen(QString::fromLatin1(lot), 20) + QString::number(thousandths);
}

class ClosingTest : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    for (int n : {103, 123, 124}) ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString())) << n;
    const std::pair<int, const char*> next[] = {
        {241, "ZDOK2025"}, {242, "PDOK2025"}, {237, "ZZAP2025"}, {238, "PZAP2025"}};
    for (const auto& [n, name] : next)
      ASSERT_TRUE(sy_table::TableByNumber(d->db, n, QString::fromLatin1(name))) << name;
    d->kind(QStringLiteral("ULZ"), 1);
    d->kind(QStringLiteral("IZL"), 2);
    d->insert(QStringLiteral("RISP"),
              {{"RISP_SIF", QStringLiteral("PS")}, {"RISP_TIP", 1}, {"RISP_VRS", 110}});
    d->insert(QStringLiteral("DPOR"), {{"DPOR_SIF", QStringLiteral("25")}, {"DPOR_SP1", 25}});
    settings.lots = true;
    settings.user = QStringLiteral("ANA");
    settings.periodEnd = D(12, 31);
    d->t.ctx.session.settings.TRGLOT = 1;
  }
  ClosingRefusal close(const char* unit, ClosingCriteria k = {}) {
    k.lots = true;
    k.unit = QString::fromLatin1(unit);
    k.kind = QStringLiteral("PS");
    YearClosing y(conn(), 2024, view);
    const ClosingRefusal r = y.PocetnoStanje_Formiraj(k, settings, result);
    EXPECT_TRUE(d->t.errorLog().isEmpty()) << d->t.errorLog().toStdString();
    return r;
  }
  void article(const char* code, const char* kind, int lot = 0) {
    d->insert(QStringLiteral("DART"), {{"DART_SIF", code},
                                       {"DART_TIP", kind},
                                       {"DART_LOT", lot},
                                       {"DART_POR", QStringLiteral("25")}});
  }
  // Per article of the unit's opening document: quantity and purchase value summed.
  QString opening(const char* unit) {
    DbResult r;
    EXPECT_TRUE(conn().query(QStringLiteral("SELECT PDOK_ART, SUM(PDOK_KOL), SUM(PDOK_NV) FROM "
                                            "PDOK2025 WHERE PDOK_JED = ? GROUP BY PDOK_ART ORDER "
                                            "BY PDOK_ART"),
                             {QString::fromLatin1(unit)}, r));
    QStringList out;
    for (const auto& row : r.rows)
      out << row[0].toString() + QLatin1Char(':') + QString::number(Round(row[1].toDouble(), 3)) +
                 QLatin1Char(':') + stock::CurrencyOf(row[2]).toPlainString();
    return out.join(QLatin1Char(' '));
  }
  ClosingSettings settings;
  ClosingResult result;
  RecordingView view;
};

}  // namespace

// Two units, three stock articles, one of them kept in lots: the next year opens with the
// stock and the value the year closed with.
TEST_P(ClosingTest, OpeningEqualsTheClosingStockAndValue) {
  article("A", "R");
  article("L", "R", 1);
  article("S", "S");
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.0000", "20.00");
  d->line("P1", "IZL", 1, 1, D(2, 5), 2, "A", 4, "2.0000", "8.00");
  d->line("P1", "ULZ", 2, 1, D(1, 6), 1, "L", 10, "3.0000", "30.00",
          {{"PDOK_A01", lotText("L1", 10000)}});
  d->line("P1", "ULZ", 3, 1, D(1, 7), 1, "L", 5, "3.5000", "17.50",
          {{"PDOK_A01", lotText("L2", 5000)}});
  d->line("P1", "IZL", 2, 1, D(3, 1), 2, "L", 3, "3.1667", "9.50",
          {{"PDOK_A01", lotText("L1", 3000)}});
  d->line("P1", "ULZ", 4, 1, D(1, 8), 1, "S", 2, "1.0000", "2.00");
  d->line("P1", "ULZ", 5, 1, D(1, 9), 1, "B", 5, "1.5000", "7.50");
  d->line("P1", "IZL", 3, 1, D(3, 9), 2, "B", 5, "1.5000", "7.50");
  d->line("P2", "ULZ", 1, 1, D(1, 5), 1, "A", 3, "2.2000", "6.60");

  ASSERT_EQ(close("P1"), ClosingRefusal::None);
  EXPECT_EQ(result.number, 1);
  EXPECT_EQ(result.nv, Cur("50.00"));
  EXPECT_EQ(opening("P1"), QStringLiteral("A:6:12 L:12:38"));
  EXPECT_TRUE(result.balanced.isEmpty());
  // The lots each on a line of their own, at the article's average price.
  EXPECT_EQ(d->column(QStringLiteral("SELECT PDOK_A01 FROM PDOK2025 WHERE PDOK_ART = 'L' ORDER BY "
                                     "PDOK_POZ")),
            QStringList({lotText("L1", 7000), lotText("L2", 5000)}));
  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZDOK2025 WHERE ZDOK_JED = 'P1'"));
  EXPECT_EQ(h.value("ZDOK_STA").toInt(), 1);
  EXPECT_EQ(h.value("ZDOK_DAT").toDate(), QDate(2025, 1, 1));
  EXPECT_EQ(stock::CurrencyOf(h.value("ZDOK_NV")), Cur("50.00"));

  ASSERT_EQ(close("P2"), ClosingRefusal::None);
  EXPECT_EQ(opening("P2"), QStringLiteral("A:3:6.6"));
  EXPECT_EQ(ClosingText("P2", "PS", result.number, result.date),
            QStringLiteral("Zaključivanje i formiranje početnih stanja uspješno završeno!\r\n"
                           "Formirana je isprava početnog stanja P2/PS/1 s datumom 01.01.2025."));
}

TEST_P(ClosingTest, ClosingTwiceIsRefusedOrReplacesTheFirst) {
  article("A", "R");
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.0000", "20.00");
  ASSERT_EQ(close("P1"), ClosingRefusal::None);
  EXPECT_EQ(OpeningDocuments(conn(), 2024, QStringLiteral("P1"), QStringLiteral("PS")), 1);

  EXPECT_EQ(close("P1"), ClosingRefusal::Exists);
  EXPECT_EQ(opening("P1"), QStringLiteral("A:10:20"));

  d->line("P1", "IZL", 1, 1, D(2, 5), 2, "A", 1, "2.0000", "2.00");
  ClosingCriteria again;
  again.replace = true;
  ASSERT_EQ(close("P1", again), ClosingRefusal::None);
  EXPECT_EQ(d->rowCount(QStringLiteral("ZDOK2025")), 1);
  EXPECT_EQ(opening("P1"), QStringLiteral("A:9:18"));
}

// A lot the ledger no longer counts (a quantity-only document took from it) leaves the
// lots short of the stock: the difference opens on a line without a lot, and is named.
TEST_P(ClosingTest, LotsThatMissTheStockGetABalancingLine) {
  article("L", "R", 1);
  d->kind(QStringLiteral("KOL"), 2, 2);
  d->line("P1", "ULZ", 1, 1, D(1, 6), 1, "L", 10, "3.0000", "30.00",
          {{"PDOK_A01", lotText("L1", 10000)}});
  d->line("P1", "KOL", 1, 1, D(1, 7), 2, "L", 4, "3.0000", "12.00",
          {{"PDOK_A01", lotText("L1", 4000)}});
  ASSERT_EQ(close("P1"), ClosingRefusal::None);
  EXPECT_EQ(opening("P1"), QStringLiteral("L:10:30"));
  EXPECT_EQ(result.balanced, QStringList({QStringLiteral("L")}));
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT PDOK_KOL FROM PDOK2025 WHERE PDOK_JOB = ''")).toDouble(), 4);
}

// Negative stock, a value left at quantity 0, quantity-only kinds and the euro conversion of
// the lines; a rate of 0 is refused before anything is written.
TEST_P(ClosingTest, LineRulesAndTheEuroPeriod) {
  article("N", "R");
  article("V", "R");
  article("E", "R");
  d->kind(QStringLiteral("KOL"), 1, 2);
  d->line("P1", "IZL", 1, 1, D(1, 5), 2, "N", 2, "4.0000", "8.00");
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "V", 2, "1.5000", "3.00");
  d->line("P1", "IZL", 2, 1, D(1, 6), 2, "V", 2, "1.4000", "2.80");
  d->line("P1", "KOL", 1, 1, D(1, 6), 1, "V", 50, "9.0000", "450.00");
  d->line("P1", "ULZ", 2, 1, D(1, 5), 1, "E", 2, "75.3450", "150.69",
          {{"PDOK_CSP", CurV("94.19")}});

  ClosingCriteria zero;
  zero.euroPeriod = true;
  zero.rate = 0;
  EXPECT_EQ(close("P1", zero), ClosingRefusal::ZeroRate);
  EXPECT_EQ(d->rowCount(QStringLiteral("ZDOK2025")), 0);

  ClosingCriteria euro;
  euro.euroPeriod = true;
  euro.rate = 7.5345;
  ASSERT_EQ(close("P1", euro), ClosingRefusal::None);
  auto line = [&](const char* art) {
    return d->row(QStringLiteral("SELECT * FROM PDOK2025 WHERE PDOK_ART = ?"),
                  {QString::fromLatin1(art)});
  };
  const QVariantMap n = line("N"), v = line("V"), e = line("E");
  EXPECT_DOUBLE_EQ(n.value("PDOK_KOL").toDouble(), -2);
  EXPECT_EQ(stock::CurrencyOf(n.value("PDOK_NV")), Cur("-1.06"));  // -8.00 kuna
  EXPECT_EQ(n.value("PDOK_XX").toInt(), 1);
  EXPECT_DOUBLE_EQ(v.value("PDOK_KOL").toDouble(), 0);
  EXPECT_EQ(stock::CurrencyOf(v.value("PDOK_NV")), Cur("0.03"));    // 0.20 kuna
  EXPECT_EQ(stock::CurrencyOf(v.value("PDOK_NC")), Cur("0.1991"));  // the last input's 1.50
  EXPECT_EQ(stock::CurrencyOf(e.value("PDOK_NC")), Cur("10.0000"));
  EXPECT_EQ(stock::CurrencyOf(e.value("PDOK_NV")), Cur("20.00"));
  EXPECT_EQ(stock::CurrencyOf(e.value("PDOK_CSP")), Cur("12.50"));
  EXPECT_EQ(e.value("PDOK_USR").toString(), QStringLiteral("ANA"));
}

// Per commission key every key gets a line, also one that came to nothing; quantity-only
// kinds and direction 0 count in the keys' sums.
TEST_P(ClosingTest, CommissionKeys) {
  article("A", "R");
  d->kind(QStringLiteral("KOL"), 1, 2);
  auto kik = [](const char* k) {
    return QHash<QString, QVariant>{{"PDOK_KIK", QString::fromLatin1(k)}};
  };
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.0000", "20.00", kik("K1"));
  d->line("P1", "IZL", 1, 1, D(1, 6), 2, "A", 10, "2.0000", "20.00", kik("K1"));
  d->line("P1", "ULZ", 2, 1, D(1, 7), 1, "A", 4, "2.5000", "10.00", kik("K2"));
  d->line("P1", "KOL", 1, 1, D(1, 8), 1, "A", 1, "0", "0.00", kik("K2"));
  d->line("P1", "ULZ", 3, 1, D(1, 9), 0, "A", 2, "0", "0.00", kik("K2"));
  settings.commissions = true;
  ClosingCriteria k;
  k.commissions = true;
  ASSERT_EQ(close("P1", k), ClosingRefusal::None);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PDOK_KIK || ':' || CAST(PDOK_KOL AS INTEGER) FROM "
                                     "PDOK2025 ORDER BY PDOK_POZ")),
            QStringList({"K1:0", "K2:7"}));
  EXPECT_EQ(result.nv, Cur("10.00"));
}

TEST(EuroPrices, ConvertsAtTheFixedRate) {
  struct Case {
    int unitType;
    double tax;
    const char *nc, *cbp, *cpn, *csp;
    const char *enc, *ecbp, *ecpn, *ecsp;
  };
  const Case cases[] = {
      // Retail keeps the price with tax and derives the one without.
      {5, 25, "50", "60.28", "0", "75.35", "6.64", "8.00", "0.00", "10.00"},
      {6, 13, "0", "0", "1.00", "10.00", "0", "1.06", "0.13", "1.33"},
      // Wholesale the other way round.
      {1, 25, "75.345", "60.28", "0", "75.35", "10.00", "8.00", "0.00", "10.00"},
      {1, 0, "0", "7.5345", "0.50", "0", "0", "1.00", "0.07", "1.07"},
  };
  for (const Case& c : cases) {
    const EuroPrices p =
        ConvertPrices(c.unitType, c.tax, 7.5345, Cur(c.nc), Cur(c.cbp), Cur(c.cpn), Cur(c.csp));
    EXPECT_EQ(p.nc, Cur(c.enc)) << c.csp;
    EXPECT_EQ(p.cbp, Cur(c.ecbp)) << c.csp;
    EXPECT_EQ(p.cpn, Cur(c.ecpn)) << c.csp;
    EXPECT_EQ(p.csp, Cur(c.ecsp)) << c.csp;
  }
}

TEST_P(ClosingTest, ConvertsThePriceListIntoALockedRecord) {
  d->insert(
      QStringLiteral("PJED"),
      {{"PJED_SIF", QStringLiteral("M1")}, {"PJED_NAZ", QStringLiteral("M1")}, {"PJED_TIP", 5}});
  article("A", "R");
  article("B", "R");  // no price-list row in the unit
  article("C", "U");
  article("X", "N");  // a kind the conversion leaves out
  auto price = [&](const char* art, const char* csp, const QVariant& dat = QVariant()) {
    d->insert(QStringLiteral("DCIJ"), {{"DCIJ_JED", QStringLiteral("M1")},
                                       {"DCIJ_ART", art},
                                       {"DCIJ_POR", QStringLiteral("05")},
                                       {"DCIJ_STP", 5},
                                       {"DCIJ_CSP", CurV(csp)},
                                       {"DCIJ_CBP", CurV("60.28")},
                                       {"DCIJ_DAT", dat}});
  };
  price("A", "75.35");
  price("C", "7.53");
  price("X", "7.53");
  d->line("M1", "ULZ", 1, 1, D(1, 5), 1, "A", 1, "1.0000", "1.00");

  ClosingCriteria k;
  k.euroPeriod = true;
  k.rate = 7.5345;
  k.convertPriceList = true;
  k.conversionDate = QDate(2025, 1, 1);
  ASSERT_EQ(close("M1", k), ClosingRefusal::None);
  EXPECT_TRUE(ConversionRecordExists(conn(), 2024, QStringLiteral("M1")));
  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZZAP2025"));
  EXPECT_EQ(h.value("ZZAP_ISP").toString(), QStringLiteral("ZPC"));
  EXPECT_EQ(h.value("ZZAP_STA").toInt(), 1);
  EXPECT_EQ(h.value("ZZAP_TXT").toString(), QStringLiteral("KONVERZIJA CIJENA IZ HRK U EUR"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PZAP_ART FROM PZAP2025 ORDER BY PZAP_POZ")),
            QStringList({QStringLiteral("A"), QStringLiteral("C")}));
  const QVariantMap l = d->row(QStringLiteral("SELECT * FROM PZAP2025 WHERE PZAP_ART = 'A'"));
  EXPECT_EQ(stock::CurrencyOf(l.value("PZAP_NEW_CSP")), Cur("10.00"));
  EXPECT_EQ(stock::CurrencyOf(l.value("PZAP_NEW_CBP")), Cur("8.00"));
  EXPECT_EQ(l.value("PZAP_OLD_POR").toString(), QStringLiteral("25"));
  EXPECT_DOUBLE_EQ(l.value("PZAP_NEW_STP").toDouble(), 25);
  const QVariantMap a =
      d->row(QStringLiteral("SELECT * FROM DCIJ WHERE DCIJ_JED = 'M1' AND DCIJ_ART = 'A'"));
  EXPECT_EQ(stock::CurrencyOf(a.value("DCIJ_CSP")), Cur("10.00"));
  EXPECT_EQ(a.value("DCIJ_POR").toString(), QStringLiteral("05"));
  EXPECT_EQ(a.value("DCIJ_ISP").toString(), QStringLiteral("ZPC"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClosingTest, ::testing::ValuesIn(testProviders()), providerName);
