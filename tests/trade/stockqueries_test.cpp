#include "trade/stockqueries.h"

#include <QDateTime>
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {
QDate day(int d) {
  return QDate(2024, 3, d);
}
}  // namespace

TEST_P(TradeTest, StockFromTheLedgerOrThePriceList) {
  ASSERT_TRUE(d->define({"PDOK", "DCIJ"}));
  ASSERT_TRUE(d->ledger("PRI", 1, day(1), 1, "A", 10));
  ASSERT_TRUE(d->ledger("OTP", 5, day(2), 2, "A", 3));
  ASSERT_TRUE(d->ledger("OTP", 5, day(2), 2, "B", 100));                       // another article
  ASSERT_TRUE(d->ledger("OTP", 5, day(2), 2, "A", 50, {}, "PDOK2024", "02"));  // another unit
  settings().DCFG_TRG_IZRZAL = 2;
  EXPECT_DOUBLE_EQ(ZalihaArtiklaIzPrometa("01", "A"), 7);
  EXPECT_DOUBLE_EQ(ZalihaArtikla("01", "OTP", 5, "a"), 10);  // its own line left out
  EXPECT_DOUBLE_EQ(ZalihaArtikla("01", "RAC", 5, "A"), 7);   // same number, another kind

  // Storno in lowers, storno out raises, any other direction counts nothing.
  ASSERT_TRUE(d->ledger("SU", 2, day(3), 3, "A", 1.5));
  ASSERT_TRUE(d->ledger("SI", 3, day(3), 4, "A", 0.25));
  ASSERT_TRUE(d->ledger("X", 4, day(3), 7, "A", 1000));
  EXPECT_DOUBLE_EQ(ZalihaArtiklaIzPrometa("01", "A"), 5.75);

  settings().DCFG_TRG_IZRZAL = 1;
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A"}, {"DCIJ_ZAL", 42.125}}));
  EXPECT_DOUBLE_EQ(ZalihaArtikla("01", "OTP", 5, "A"), 42.125);
  EXPECT_DOUBLE_EQ(ZalihaArtikla("01", "OTP", 5, "NEMA"), 0);
  EXPECT_DOUBLE_EQ(ZalihaArtiklaIzPrometa("01", "A"), 5.75);

  d->company.CompanyGod = "2023";  // a year without its table
  EXPECT_DOUBLE_EQ(ZalihaArtiklaIzPrometa("01", "A"), 0);
}

// 2,000 weighings of 25,381.123 kg: single precision would lose more than a tonne.
TEST_P(TradeTest, LedgerStockOfAGrainStoreIsExact) {
  ASSERT_TRUE(d->define({"PDOK"}));
  ASSERT_TRUE(d->exec(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
      "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_DAT, PDOK_XX, PDOK_POZ, "
      "PDOK_VP, PDOK_ART, PDOK_KOL) SELECT '01', 'PRI', i, 0, ?, 1, 1, 'R', 'PSE', 25381.123 FROM "
      "n",
      {QDateTime(day(1), QTime(0, 0))}));
  ASSERT_EQ(d->rowCount("PDOK2024"), 2000);
  ASSERT_TRUE(d->ledger("OTP", 1, day(2), 2, "PSE", 0.001));
  EXPECT_DOUBLE_EQ(ZalihaArtiklaIzPrometa("01", "PSE"), 50762245.999);
}

TEST_P(TradeTest, StockPerSize) {
  ASSERT_TRUE(d->define({"PDOK"}));
  ASSERT_TRUE(d->ledger("PRI", 1, day(1), 1, "M", 2, {{"PDOK_V03", 2}, {"PDOK_V10", 1.5}}));
  ASSERT_TRUE(d->ledger("OTP", 1, day(2), 2, "M", 1, {{"PDOK_V03", 1}}));
  const auto sizes = ZalihaPoVelicinama("01", "M");
  for (int n = 0; n < 10; ++n)
    EXPECT_DOUBLE_EQ(sizes[size_t(n)], n == 2 ? 1 : n == 9 ? 1.5 : 0) << n;
  for (double v : ZalihaPoVelicinama("01", "NEMA")) EXPECT_DOUBLE_EQ(v, 0);
}

TEST_P(TradeTest, ReservedAndOrderedOnAuxiliaryDocuments) {
  ASSERT_TRUE(d->define({"RISP", "PPIS", "ZPIS", "DNOR"}));
  ASSERT_TRUE(
      d->exec("INSERT INTO RISP (RISP_SIF, RISP_REZERVACIJA, RISP_NARUDZBA, RISP_APRE, RISP_IJED, "
              "RISP_UJED) VALUES ('PON', 1, 0, 0, '', ''), ('NAR', 0, 1, 0, '', ''), "
              "('MSK', 1, 0, 1, '01', '02')"));
  auto header = [&](const char* jed, const char* isp, int rbr, int rez, int nar) {
    return d->insert("ZPIS2024", {{"ZPIS_JED", jed},
                                  {"ZPIS_ISP", isp},
                                  {"ZPIS_RBR", rbr},
                                  {"ZPIS_REZERVACIJA", rez},
                                  {"ZPIS_NARUDZBA", nar}});
  };
  auto line = [&](const char* jed, const char* isp, int rbr, const char* art, double kol,
                  const char* vp = "R") {
    return d->insert("PPIS2024", {{"PPIS_JED", jed},
                                  {"PPIS_ISP", isp},
                                  {"PPIS_RBR", rbr},
                                  {"PPIS_ART", art},
                                  {"PPIS_VP", vp},
                                  {"PPIS_KOL", kol}});
  };
  ASSERT_TRUE(header("01", "PON", 1, 1, 0));
  ASSERT_TRUE(line("01", "PON", 1, "A", 4));
  ASSERT_TRUE(line("01", "PON", 1, "SET", 2, "S"));  // two sets of 1.5 A each
  ASSERT_TRUE(header("01", "PON", 2, 0, 0));         // no longer reserves
  ASSERT_TRUE(line("01", "PON", 2, "A", 100));
  ASSERT_TRUE(header("01", "NAR", 1, 0, 1));
  ASSERT_TRUE(line("01", "NAR", 1, "A", 6));
  // The transfer kind reserves unit 01's goods by the documents of unit 02.
  ASSERT_TRUE(header("02", "MSK", 1, 1, 0));
  ASSERT_TRUE(line("02", "MSK", 1, "A", 10));
  ASSERT_TRUE(header("01", "MSK", 1, 1, 0));
  ASSERT_TRUE(line("01", "MSK", 1, "A", 1000));
  ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "SET"}, {"DNOR_ART", "A"}, {"DNOR_KOL", 1.5}}));

  EXPECT_DOUBLE_EQ(KolicinaRezervirana("01", "A"), 4 + 3 + 10);
  EXPECT_DOUBLE_EQ(KolicinaRezervirana("01", "SET"), 2);
  EXPECT_DOUBLE_EQ(KolicinaRezervirana("02", "A"), 10);
  EXPECT_DOUBLE_EQ(KolicinaNarucena("01", "A"), 6);
  EXPECT_DOUBLE_EQ(KolicinaNarucena("02", "A"), 0);
}

TEST_P(TradeTest, DueFromSuppliersAndPointOfSaleQuantities) {
  ASSERT_TRUE(d->define({"DOBPNAR"}));
  ASSERT_TRUE(
      d->exec("INSERT INTO DOBPNAR (DOBPNAR_RBR, DOBPNAR_ART, DOBPNAR_KOL, DOBPNAR_IUKK) "
              "VALUES (1, 'A', 10, 4), (2, 'A', 5, 7), (2, 'B', 9, 0)"));
  EXPECT_DOUBLE_EQ(KolicinaNarucenaDobavljac("A"), 4);

  EXPECT_DOUBLE_EQ(KolicinaArtiklaBlagajna(day(15), "01", "MP", 1, 7, "A"), 0);  // no table
  ASSERT_TRUE(d->defineAs("T", "T240315"));
  auto pos = [&](int blr, int xx, double kol, const char* isp = "MP") {
    return d->insert("T240315", {{"PPOS_JED", "01"},
                                 {"PPOS_ISP", isp},
                                 {"PPOS_RBR", 1},
                                 {"PPOS_BLR", blr},
                                 {"PPOS_XX", xx},
                                 {"PPOS_VP", "R"},
                                 {"PPOS_ART", "A"},
                                 {"PPOS_KOL", kol}});
  };
  ASSERT_TRUE(pos(5, 2, 2));
  ASSERT_TRUE(pos(6, 2, 0.5));
  ASSERT_TRUE(pos(6, 4, 0.25));
  ASSERT_TRUE(pos(7, 2, 100));  // the receipt being entered
  ASSERT_TRUE(pos(5, 2, 9, "XX"));
  EXPECT_DOUBLE_EQ(KolicinaArtiklaBlagajna(day(15), "01", "MP", 1, 7, "A"), -2.25);
}
