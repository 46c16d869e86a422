#include "trade/pricequeries.h"

#include "tradetestdb.h"

using namespace sy_utrg;

namespace {
QDate may(int d) {
  return QDate(2024, 5, d);
}
}  // namespace

TEST_P(TradeTest, AveragePurchasePrice) {
  ASSERT_TRUE(d->define({"PDOK", "DCIJ"}));
  EXPECT_EQ(NabavnaCijenaProsjek("01", "PRI", 9, "A"), c("0"));
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A"}, {"DCIJ_NC", m("4.125")}}));
  EXPECT_EQ(NabavnaCijenaProsjek("01", "PRI", 9, "A"), c("4.12"));  // rounded in every year
  // The only receipt is the document's own: the price list's price.
  ASSERT_TRUE(d->ledger("PRI", 9, may(1), 1, "A", 3, {{"PDOK_NC", m("9")}, {"PDOK_NV", m("27")}}));
  EXPECT_EQ(NabavnaCijenaProsjek("01", "PRI", 9, "A"), c("4.12"));

  ASSERT_TRUE(
      d->ledger("PRI", 1, may(2), 1, "A", 10, {{"PDOK_NC", m("5.5")}, {"PDOK_NV", m("55")}}));
  ASSERT_TRUE(d->ledger("PRI", 2, may(3), 1, "A", 5, {{"PDOK_NC", m("6")}, {"PDOK_NV", m("30")}}));
  ASSERT_TRUE(d->ledger("OTP", 1, may(3), 2, "A", 8, {{"PDOK_NC", m("99")}, {"PDOK_NV", m("9")}}));
  ASSERT_TRUE(d->ledger("SU", 1, may(3), 3, "A", 1, {{"PDOK_NC", m("99")}, {"PDOK_NV", m("9")}}));
  EXPECT_EQ(NabavnaCijenaProsjek("01", "PRI", 9, "A"), c("5.67"));  // 85.00 / 15
  EXPECT_EQ(NabavnaCijenaProsjek("01", "OTP", 9, "A"), c("6.22"));  // 112.00 / 18

  // Receipts whose quantities add up to 0: the price of the last of them.
  ASSERT_TRUE(d->ledger("PRI", 3, may(1), 1, "B", 0, {{"PDOK_NC", m("7")}}));
  ASSERT_TRUE(d->ledger("PRI", 4, may(2), 1, "B", 0, {{"PDOK_NC", m("8.255")}}));
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"}, {"DCIJ_ART", "B"}, {"DCIJ_NC", m("1")}}));
  EXPECT_EQ(NabavnaCijenaProsjek("01", "PRI", 9, "B"), c("8.26"));
}

TEST_P(TradeTest, LastSellingPrices) {
  ASSERT_TRUE(d->define({"PDOK", "DCIJ"}));
  settings().DCFG_TRG_IZRZAL = 2;
  EXPECT_EQ(ZadnjaCijenaBP("01", "A", may(10)), c("0"));
  ASSERT_TRUE(d->insert(
      "DCIJ",
      {{"DCIJ_JED", "01"}, {"DCIJ_ART", "A"}, {"DCIJ_CBP", m("1.11")}, {"DCIJ_CSP", m("1.39")}}));
  ASSERT_TRUE(
      d->ledger("PRI", 1, may(5), 1, "A", 1, {{"PDOK_CBP", m("8")}, {"PDOK_CSP", m("10.00001")}}));
  ASSERT_TRUE(
      d->ledger("PRI", 2, may(10), 1, "A", 1, {{"PDOK_CBP", m("9")}, {"PDOK_CSP", m("11.25")}}));
  ASSERT_TRUE(
      d->ledger("OTP", 1, may(10), 2, "A", 1, {{"PDOK_CBP", m("99")}, {"PDOK_CSP", m("99")}}));
  ASSERT_TRUE(
      d->ledger("PRI", 3, may(20), 1, "A", 1, {{"PDOK_CBP", m("12")}, {"PDOK_CSP", m("15")}}));
  EXPECT_EQ(ZadnjaCijenaBP("01", "A", may(4)), c("1.11"));  // none up to the date
  EXPECT_EQ(ZadnjaCijenaSP("01", "A", may(4)), c("1.39"));
  EXPECT_EQ(ZadnjaCijenaBP("01", "A", may(10)), c("9"));
  EXPECT_EQ(ZadnjaCijenaSP("01", "A", may(19)), c("11.25"));
  EXPECT_EQ(ZadnjaCijenaSP("01", "A", may(9)), c("10.00001"));  // not rounded
  EXPECT_EQ(ZadnjaCijenaBP("01", "NEMA", may(30)), c("0"));

  settings().DCFG_TRG_IZRZAL = 1;
  EXPECT_EQ(ZadnjaCijenaBP("01", "A", may(30)), c("1.11"));
  EXPECT_EQ(ZadnjaCijenaSP("01", "A", may(30)), c("1.39"));
}

TEST_P(TradeTest, DiscountOfAnArticleGroup) {
  ASSERT_TRUE(d->define({"DGRU"}));
  ASSERT_TRUE(
      d->exec("INSERT INTO DGRU (DGRU_SIF, DGRU_R01, DGRU_R03, DGRU_R20) VALUES "
              "('G1', 5, NULL, 12.5)"));
  EXPECT_FLOAT_EQ(RabatGrupe("G1", 1), 5);
  EXPECT_FLOAT_EQ(RabatGrupe("g1", 20), 12.5);
  EXPECT_FLOAT_EQ(RabatGrupe("G1", 3), 0);
  EXPECT_FLOAT_EQ(RabatGrupe("G1", 21), 0);
  EXPECT_FLOAT_EQ(RabatGrupe("G1", 0), 0);
  EXPECT_FLOAT_EQ(RabatGrupe("NEMA", 1), 0);
}
