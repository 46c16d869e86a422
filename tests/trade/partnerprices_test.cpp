#include "trade/partnerprices.h"

#include "tradetestdb.h"

using namespace sy_utrg;
using Ishod = CijeneArtikla::Ishod;

namespace {

QDate march(int d) {
  return QDate(2024, 3, d);
}

// Unit 01 lists A1 (8 / 10 / 12.50, stock 50, allowed discount 12) and A2 (4 / 5 / 6.25,
// stock 7). Partner 1 has its own price of A1 with an action up to 1 March, partner 3 one whose
// action starts on 2 March, the group list "7" one of A2. Partner 1's rebates: group G1 3 %,
// article A1 4 %, short name K1 2 %. Class 2 of group G1 gives 6 %.
class PartnerPricesTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"DCIJ", "DCZP", "DRZP", "DNOR", "DAOT", "DGRU"}));
    ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                   {"DCIJ_ART", "A1"},
                                   {"DCIJ_POR", "P25"},
                                   {"DCIJ_NC", m("8")},
                                   {"DCIJ_CBP", m("10")},
                                   {"DCIJ_CSP", m("12.5")},
                                   {"DCIJ_STP", 25},
                                   {"DCIJ_ZAL", 50},
                                   {"DCIJ_DSR", 12}}));
    ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                   {"DCIJ_ART", "A2"},
                                   {"DCIJ_NC", m("4")},
                                   {"DCIJ_CBP", m("5")},
                                   {"DCIJ_CSP", m("6.25")},
                                   {"DCIJ_ZAL", 7}}));
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_ART", "A1"},
                                   {"DCZP_PAR", "1"},
                                   {"DCZP_POR", "P13"},
                                   {"DCZP_NC", m("7")},
                                   {"DCZP_CBP", m("9")},
                                   {"DCZP_CSP", m("10.17")},
                                   {"DCZP_SR", 5},
                                   {"DCZP_ZAL", 3},
                                   {"DCZP_CBPV", m("20")},
                                   {"DCZP_AKCIJA", 1},
                                   {"DCZP_A_OD", QDate(2024, 2, 1)},
                                   {"DCZP_A_DO", march(1)},
                                   {"DCZP_A_CBP", m("8")},
                                   {"DCZP_A_SR", 1}}));
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_ART", "A1"},
                                   {"DCZP_PAR", "3"},
                                   {"DCZP_CBP", m("9")},
                                   {"DCZP_AKCIJA", 1},
                                   {"DCZP_A_OD", march(2)},
                                   {"DCZP_A_DO", march(20)},
                                   {"DCZP_A_CBP", m("6")}}));
    ASSERT_TRUE(d->insert("DCZP", {{"DCZP_ART", "A2"}, {"DCZP_PAR", "7"}, {"DCZP_CBP", m("4.5")}}));
    for (const auto& [gia, sif, sr] : {std::tuple{"G", "G1", 3}, {"A", "A1", 4}, {"S", "K1", 2}})
      ASSERT_TRUE(d->insert("DRZP", {{"DRZP_PAR", "1"},
                                     {"DRZP_GIA", gia},
                                     {"DRZP_SIF", sif},
                                     {"DRZP_SR", sr},
                                     {"DRZP_SSR", 1}}));
    ASSERT_TRUE(d->insert("DGRU", {{"DGRU_SIF", "G1"}, {"DGRU_R02", 6}}));
  }

  static UlazCijena input(int sustav, const char* par, const char* art, const QDate& dat) {
    UlazCijena in;
    in.sustav = sustav;
    in.par = QLatin1String(par);
    in.jed = QStringLiteral("01");
    in.isp = QStringLiteral("P01");
    in.art = QLatin1String(art);
    in.dat = dat;
    return in;
  }
};

}  // namespace

// The line's prices by the partner's system: own prices (an action up to and including its last
// day, the group list under "7", refusal under 3 and 7), the price list otherwise, and the
// discounts of DRZP (article over group over short name) and of the rebate class.
TEST_P(PartnerPricesTest, LinePricesBySystem) {
  constexpr double none = -1;
  const struct {
    const char* name;
    int sustav;
    const char *par, *art, *gru, *sn;
    int rgru;
    QDate dat;
    Ishod ishod;
    bool partner;
    double pcbp, nc, sr, ssr, zal;
  } cases[] = {
      {"action on its last day", 4, "1", "A1", "G1", "", 0, march(1), Ishod::Ok, true, 8, 8, 1, 0,
       50},
      {"action ended the day before", 3, "1", "A1", "G1", "", 0, march(2), Ishod::Ok, true, 9, 8, 5,
       0, 50},
      {"action not begun", 4, "3", "A1", "", "", 0, march(1), Ishod::Ok, true, 9, 8, 0, 0, 50},
      {"group list under 7", 7, "1", "A2", "", "", 0, march(1), Ishod::Ok, true, 4.5, 4, 0, 0, 7},
      {"system 3 without own price", 3, "1", "A2", "", "", 0, march(1), Ishod::NemaCijene, false, 0,
       0, none, none, 0},
      {"system 7 reads only 7", 7, "1", "A1", "", "", 0, march(1), Ishod::NemaCijene, false, 0, 0,
       none, none, 0},
      {"system 4 without own price", 4, "2", "A2", "G1", "", 0, march(1), Ishod::Ok, false, 5, 4,
       none, none, 7},
      {"system 1 keeps the discount", 1, "1", "A1", "G1", "", 2, march(1), Ishod::Ok, false, 10, 8,
       none, none, 50},
      {"system 2 rebate class", 2, "1", "A1", "G1", "", 2, march(1), Ishod::Ok, false, 10, 8, 6,
       none, 50},
      {"system 2 without a class", 2, "1", "A1", "G1", "", 0, march(1), Ishod::Ok, false, 10, 8,
       none, none, 50},
      {"article rebate over group", 5, "1", "A1", "G1", "K1", 0, march(1), Ishod::Ok, false, 10, 8,
       4, 1, 50},
      {"group rebate over short name", 5, "1", "A2", "G1", "K1", 0, march(1), Ishod::Ok, false, 5,
       4, 3, 1, 7},
      {"short-name rebate", 6, "1", "A2", "", "K1", 0, march(1), Ishod::Ok, false, 5, 4, 2, 1, 7},
      {"system 6 own price, no rebates", 6, "1", "A1", "G1", "", 0, march(1), Ishod::Ok, true, 8, 8,
       1, 0, 50},
      {"system 6 without any rebate", 6, "1", "A2", "", "", 0, march(1), Ishod::Ok, false, 5, 4,
       none, none, 7},
  };
  for (const auto& c : cases) {
    UlazCijena in = input(c.sustav, c.par, c.art, c.dat);
    in.gru = QLatin1String(c.gru);
    in.sn = QLatin1String(c.sn);
    in.rgru = c.rgru;
    const CijeneArtikla p = CijeneArtikla_Ucitaj(in);
    ASSERT_EQ(p.ishod, c.ishod) << c.name;
    EXPECT_EQ(p.partnerPrice, c.partner) << c.name;
    EXPECT_EQ(p.panel.partner, c.partner) << c.name;
    EXPECT_DOUBLE_EQ(p.pcbp, c.pcbp) << c.name;
    EXPECT_DOUBLE_EQ(p.cbp, c.pcbp) << c.name;
    EXPECT_DOUBLE_EQ(p.nc, c.nc) << c.name;
    EXPECT_DOUBLE_EQ(p.sr.value_or(none), c.sr) << c.name;
    EXPECT_DOUBLE_EQ(p.ssr.value_or(none), c.ssr) << c.name;
    EXPECT_DOUBLE_EQ(p.panel.zal, c.zal) << c.name;
    EXPECT_EQ(p.priced, c.ishod == Ishod::Ok) << c.name;
  }
  // The own price's tax group; the price list's stock and purchase price beside it.
  const CijeneArtikla own = CijeneArtikla_Ucitaj(input(4, "1", "A1", march(1)));
  EXPECT_EQ(own.por, QStringLiteral("P13"));
  EXPECT_TRUE(own.panel.stockFromList);
  EXPECT_EQ(own.panel.dsr, 0.f);
  EXPECT_DOUBLE_EQ(own.panel.znc, 8);
  const CijeneArtikla listed = CijeneArtikla_Ucitaj(input(5, "1", "A1", march(1)));
  EXPECT_EQ(listed.por, QStringLiteral("P25"));
  EXPECT_EQ(listed.panel.dsr, 12.f);
  EXPECT_EQ(listed.panel.text, QStringLiteral("01/A1"));
  // No row in the price list: nothing priced, the panel empty.
  const CijeneArtikla unknown = CijeneArtikla_Ucitaj(input(1, "1", "ZZ", march(1)));
  EXPECT_FALSE(unknown.priced);
  EXPECT_FALSE(unknown.panel.filled);
}

// A line opened for editing shows the plain own prices beside it even during an action.
TEST_P(PartnerPricesTest, PanelOfAnOpenedLine) {
  const CijeneArtikla fill = CijeneArtikla_Ucitaj(input(4, "1", "A1", march(1)));
  const CijeneArtikla panel = PanelArtikla_Ucitaj(input(4, "1", "A1", march(1)));
  EXPECT_DOUBLE_EQ(fill.panel.cbp, 8);
  EXPECT_DOUBLE_EQ(panel.panel.cbp, 9);
  EXPECT_DOUBLE_EQ(panel.panel.csp, 10.17);
  EXPECT_DOUBLE_EQ(panel.panel.znc, 7);
  EXPECT_DOUBLE_EQ(panel.panel.zal, 50);
  EXPECT_FALSE(panel.priced);
  // Without an own price, systems 3 and 7 still show nothing rather than refusing.
  EXPECT_EQ(PanelArtikla_Ucitaj(input(3, "1", "A2", march(1))).ishod, Ishod::Ok);
}

// A foreign own price gives the price before discounts by the rate; the kind's average purchase
// price, taken first, gives way to it.
TEST_P(PartnerPricesTest, ForeignOwnPrice) {
  ASSERT_TRUE(d->define({"PDOK"}));
  UlazCijena in = input(4, "1", "A1", march(2));
  in.foreign = true;
  in.rate = 2;
  in.prosjekPcbp = true;
  CijeneArtikla p = CijeneArtikla_Ucitaj(in);
  EXPECT_DOUBLE_EQ(p.pcbpv, 20);
  EXPECT_DOUBLE_EQ(p.pcbp, 10);
  in.euroYear = false;
  EXPECT_DOUBLE_EQ(CijeneArtikla_Ucitaj(in).pcbp, 40);
  in.foreign = false;
  p = CijeneArtikla_Ucitaj(in);
  EXPECT_DOUBLE_EQ(p.pcbpv, 0);
  EXPECT_DOUBLE_EQ(p.pcbp, 8);  // the price list's purchase price, no receipts
}

// A composite article priced from its components, one of them not in the price list.
TEST_P(PartnerPricesTest, CompositeFromComponents) {
  settings().TRGPROCIJSLOART = 2;
  for (const auto& [poz, art, kol] : {std::tuple{1, "A1", 2.0}, {2, "A2", 0.4}, {3, "X9", 1.0}})
    ASSERT_TRUE(d->insert(
        "DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_POZ", poz}, {"DNOR_ART", art}, {"DNOR_KOL", kol}}));
  UlazCijena in = input(1, "1", "S1", march(1));
  in.tip = QStringLiteral("S");
  const CijeneArtikla p = CijeneArtikla_Ucitaj(in);
  EXPECT_FALSE(p.priced);
  EXPECT_TRUE(p.fromComponents);
  EXPECT_DOUBLE_EQ(p.nc, 17.6);
  EXPECT_DOUBLE_EQ(p.pcbp, 22);
  EXPECT_DOUBLE_EQ(p.panel.csp, 27.5);
  in.tip = QStringLiteral("R");
  EXPECT_FALSE(CijeneArtikla_Ucitaj(in).fromComponents);
}

// A read that fails ends the reading with its reason and nothing priced; the check of systems 3
// and 7 tells a failure from a missing article.
TEST_P(PartnerPricesTest, FailedReadTakesNoPrice) {
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE DRZP")));
  const CijeneArtikla p = CijeneArtikla_Ucitaj(input(5, "1", "A1", march(1)));
  EXPECT_EQ(p.ishod, Ishod::Greska);
  EXPECT_FALSE(p.error.isEmpty());
  EXPECT_FALSE(p.priced);
  EXPECT_DOUBLE_EQ(p.pcbp, 0);
  EXPECT_FALSE(p.sr.has_value());
  EXPECT_FALSE(p.panel.filled);

  QString error;
  EXPECT_EQ(UCjenikuPartnera(input(7, "2", "A2", march(1)), &error), Ishod::Ok);
  EXPECT_EQ(UCjenikuPartnera(input(3, "1", "A2", march(1)), &error), Ishod::NemaCijene);
  EXPECT_EQ(UCjenikuPartnera(input(1, "1", "ZZ", march(1)), &error), Ishod::Ok);
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE DCZP")));
  EXPECT_EQ(UCjenikuPartnera(input(3, "1", "A1", march(1)), &error), Ishod::Greska);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(CijeneArtikla_Ucitaj(input(4, "1", "A1", march(1))).ishod, Ishod::Greska);
}

INSTANTIATE_TEST_SUITE_P(Engines, PartnerPricesTest, ::testing::ValuesIn(testProviders()),
                         providerName);
