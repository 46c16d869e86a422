#include "articles/reckoning/lines.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"

using namespace article_lines;

TEST(PriceRow, PricesFollowEachOtherThroughTheTaxRate) {
  const auto c = [](double v) { return Currency::fromDouble(v); };
  EXPECT_EQ(PriceWithTax(c(10), 25, c(0)), c(12.5));
  EXPECT_EQ(PriceWithoutTax(c(12.5), 25, c(0)), c(10));
  EXPECT_EQ(PriceWithTax(c(1), 25, c(0.10)), c(1.35));
  EXPECT_EQ(PriceWithoutTax(c(100), 13, c(0)), c(88.50));
  EXPECT_EQ(PriceWithTax(c(7.3), 0, c(0.07)), c(7.37));
  EXPECT_EQ(PriceWithoutTax(c(7.37), 0, c(0.07)), c(7.3));
  EXPECT_EQ(Margin(c(8), c(10)), 25.0);
  EXPECT_EQ(Margin(c(0), c(10)), 0.0);
  EXPECT_EQ(SupplierDiscount(c(10), c(8.5)), 15.0);
  EXPECT_EQ(SupplierDiscount(c(0), c(8.5)), 0.0);
  EXPECT_EQ(DepositFee(2022), c(0.50));
  EXPECT_EQ(DepositFee(2024), c(0.07));
  EXPECT_EQ(DepositFee(2025), c(0.10));
}

TEST(AdditionalCodes, EmptyRowsGoAndAWrongCheckDigitStops) {
  QStringList codes = CodesFromText(QStringLiteral("\r\n3850000000022\r\n\r\n3850000000038\r\n"));
  EXPECT_EQ(codes, (QStringList{"3850000000022", "", "3850000000038"}));  // the ends trimmed
  EXPECT_FALSE(ConfirmCodes(codes, true));
  EXPECT_EQ(codes, (QStringList{"3850000000022", "3850000000038"}));
  QStringList kats = {QString(101, QLatin1Char('K')), QStringLiteral(" ")};
  EXPECT_TRUE(ConfirmCodes(kats, false));
  EXPECT_EQ(kats, QStringList{QString(100, QLatin1Char('K'))});
  EXPECT_EQ(article::CatalogueText(QString(), {"A", "B"}), QStringLiteral("A\r\nB"));
  EXPECT_EQ(article::CatalogueText(QStringLiteral("M"), {"A"}), QStringLiteral("M\r\nA"));
}

using LineChecks = ArticleDbTest;

TEST_P(LineChecks, ANormativeLineAndAPriceRowAreRefusedWithTheirMessages) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_AKT) "
                             "VALUES ('K1', 'Složeni', 'K', 0)")));
  struct Case {
    const char* art;
    float kol;
    const char* message;
  };
  const Case lines[] = {
      {"K1", 1, "Dozvoljen je unos artikala tipa R, M, G, A ili U."},
      {"7", 0, "Obvezan je ispravan unos količine."},
  };
  for (const Case& c : lines) {
    article::NormLine l = line(c.art, c.kol);
    article::Refusal r;
    EXPECT_FALSE(CheckNormLine(conn(), l, &r)) << c.art;
    EXPECT_EQ(r.text, QString::fromUtf8(c.message));
  }
  article::NormLine ok = line("7", 2.5f);
  article::Refusal r;
  ASSERT_TRUE(CheckNormLine(conn(), ok, &r));
  EXPECT_EQ(ok.nart, QStringLiteral("Pšenica"));
  EXPECT_EQ(ok.tart, QStringLiteral("R"));

  ASSERT_TRUE(sy_table::Table012(db()));
  const QList<article::Record> stored = {price("01", 10, 12.5)};
  EXPECT_FALSE(CheckPriceRow(price("01", 11, 13.75), stored, true, &r));
  EXPECT_EQ(r.text, QStringLiteral("Cijena za artikla postoji u cjeniku."));
  EXPECT_FALSE(CheckPriceRow(price("02", -1, 12.5), stored, true, &r));
  EXPECT_EQ(r.text, QStringLiteral("Cijena ne može biti negativna!"));
  EXPECT_EQ(r.field, QStringLiteral("tdbn_dcij_nc"));  // the first negative price
  d->t.messages.clear();
  EXPECT_FALSE(CheckPriceRow(price("09", 1, 1.25), stored, true, &r));
  EXPECT_EQ(r.field, QStringLiteral("tdbt_dcij_jed"));
  EXPECT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(CheckPriceRow(price("02", 20, 25), stored, true, &r)) << r.text.toStdString();
  EXPECT_TRUE(CheckPriceRow(price("01", 11, 13.75), stored, false, &r));
}

TEST_P(LineChecks, ACompositePriceAddsItsComponentsInTheUnit) {
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_NC, DCIJ_CBP, DCIJ_CPN) VALUES "
                     "('01', '7', 1.2, 1.5, 0), ('01', '8', 3, 4, 0), ('02', '7', 9, 9, 0)")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DNOR (DNOR_SIF, DNOR_POZ, DNOR_ART, DNOR_KOL) "
                             "VALUES ('S', 1, '7', 2), ('S', 2, '8', 0.5), ('S', 3, "
                             "'X', 10)")));
  CompositePrices p;
  ASSERT_TRUE(CompositePrice(conn(), QStringLiteral("S"), QStringLiteral("01"), 25, &p));
  EXPECT_EQ(p.cbp, Currency::fromDouble(5));
  EXPECT_EQ(p.nc, Currency::fromDouble(3.9));
  EXPECT_EQ(p.csp, Currency::fromDouble(6.25));
}

INSTANTIATE_TEST_SUITE_P(Engines, LineChecks, ::testing::ValuesIn(testProviders()), providerName);
