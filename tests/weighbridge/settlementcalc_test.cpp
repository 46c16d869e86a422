#include "weighbridge/reckoning/settlementcalc.h"
#include <gtest/gtest.h>

namespace {

using namespace vaga_obracun;
using namespace vaga_standard;

Currency money(const char* text) {
  Currency c;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), c)) << text;
  return c;
}

Row row(double natural, std::optional<float> moisture, std::optional<float> admixture,
        const char* price = "0") {
  Row r;
  r.ODVNAT = natural;
  r.ODV[VLA] = moisture;
  r.ODV[PRI] = admixture;
  r.OTKCIJ = money(price);
  return r;
}

// Two deliveries of maize: moisture settled on the quantity with a malus, admixture on the
// price with bonus and malus, a drying table, entry and exit shrinkage, VAT 13 % for an owner
// in the VAT system and the warehouse costs with the general rate of 25 %.
Input twoDeliveries(int year) {
  Input in;
  in.year = year;
  in.rows = {row(12340, 16.4f, 3.0f), row(8760, 13.2f, 1.2f)};
  // The row editor's shrinkage (entry and exit) is replaced by the entry shrinkage alone.
  in.rows[0].ODVKAL = 99;
  in.rows[0].ODVOBK = 12241;
  PurchaseStandard& s = in.standard;
  s.ULKALO = 0.5f;
  s.IZKALO = 0.3f;
  s.DEF[VLA] = {14, SettleOn::Quantity, false, true};
  s.DEF[PRI] = {2, SettleOn::Price, true, true};
  in.PART_VRN = 1;
  in.VAGADART_POR = QStringLiteral("13");
  in.DPOR = TaxGroup{13, 0};
  in.DCFG_PDV_STOPA = 25;
  return in;
}

TEST(SettlementCalc, HandComputedSettlements) {
  // Both years: natural 12340 and 8760 kg, entry shrinkage 0.5 % gives 62 and 44 kg
  // (61.7, 43.8), 20994 kg after it. Moisture (12340*16.4 + 8760*13.2) / 21100 = 15.07,
  // admixture 2.25. Moisture K = 84.93 / 86 = 0.987558: 20994 * (K - 1) = -261 kg. Admixture
  // K = 97.75 / 98 = 0.997449 on the price. The drying step of 16 % applies to 15.07. Exit
  // shrinkage 0.3 % of 20733 = 62 kg, settled 20671 kg. Warehouse costs: entry on 21.1 t,
  // exit on 20.671 t, drying service on 21.1 t.
  struct Case {
    const char* name;
    int year;
    const char* drying;
    const char* price;  // header price
    bool fromTable;     // row prices 210 / 220 EUR/t or 1.58 / 1.66 kn/kg
    const char* rowPrices[2];
    double bonus;
    const char* entry;
    const char* exit;
    const char* dryingRate;
    double admixturePrice;  // price adjustment of the admixture
    double adjustments;     // its sum with the drying cost and the bonus
    const char* settledPrice;
    const char* amount;
    const char* vat;
    const char* total;
    const char* costs[6];  // entry, exit, drying, without VAT, VAT, with VAT
  };
  const Case cases[] = {
      // 215.5 * (K - 1) = -0.54974; -0.54974 - 4.5 + 2 = -3.04974; 212.4503 * 20.671 t.
      {"2025, one price in EUR/t",
       2025,
       "14000000;16004500;18009000",
       "215.5",
       false,
       {"0", "0"},
       2.0,
       "3",
       "2.4",
       "12",
       -0.54974,
       -3.04974,
       "212.4503",
       "4391.56",
       "570.9",
       "4962.46",
       {"63.3", "49.61", "253.2", "366.11", "91.53", "457.64"}},
      // 12.278 t * 210 + 8.716 t * 220 = 4495.90 over 20.994 t = 214.1517; the admixture is
      // adjusted from the header price all the same: 999 * (K - 1) = -2.54847.
      {"2025, prices from the table",
       2025,
       "14000000;16004500;18009000",
       "999",
       true,
       {"210", "220"},
       2.0,
       "3",
       "2.4",
       "12",
       -2.54847,
       -5.04847,
       "209.1032",
       "4322.37",
       "561.91",
       "4884.28",
       {"63.3", "49.61", "253.2", "366.11", "91.53", "457.64"}},
      // 1.62 * (K - 1) = -0.00413; -0.00413 - 0.035 + 0.01 = -0.02913; 1.5909 * 20671 kg.
      {"2022, one price in kn/kg",
       2022,
       "14000000;16000035;18000070",
       "1.62",
       false,
       {"0", "0"},
       0.01,
       "22",
       "18",
       "90",
       -0.00413,
       -0.02913,
       "1.5909",
       "32885.49",
       "4275.11",
       "37160.6",
       {"464.2", "372.08", "1899", "2735.28", "683.82", "3419.1"}},
      // 1.58 * 12278 + 1.66 * 8716 = 33867.80 over 20994 kg = 1.6132; the admixture from the
      // header price: 9.99 * (K - 1) = -0.02548.
      {"2022, prices from the table",
       2022,
       "14000000;16000035;18000070",
       "9.99",
       true,
       {"1.58", "1.66"},
       0.01,
       "22",
       "18",
       "90",
       -0.02548,
       -0.05048,
       "1.5627",
       "32302.57",
       "4199.33",
       "36501.9",
       {"464.2", "372.08", "1899", "2735.28", "683.82", "3419.1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in = twoDeliveries(c.year);
    in.standard.DEFVLATRS = QString::fromLatin1(c.drying);
    in.standard.OTKCIJ = money(c.price);
    in.standard.OTKCIJTABIND = c.fromTable;
    in.rows[0].OTKCIJ = money(c.rowPrices[0]);
    in.rows[1].OTKCIJ = money(c.rowPrices[1]);
    in.STDBONCIJ = c.bonus;
    in.standard.TROOTK = money(c.entry);
    in.standard.TROIZL = money(c.exit);
    in.OOTSUSCIJ = money(c.dryingRate);
    Result r;
    QString error;
    ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();

    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].ODVKAL, 62);
    EXPECT_EQ(r.rows[0].ODVOBK, 12278);
    EXPECT_EQ(r.rows[1].ODVKAL, 44);
    EXPECT_EQ(r.rows[1].ODVOBK, 8716);
    EXPECT_EQ(r.totals.UKNAT, 21100);
    EXPECT_EQ(r.totals.UKKAL, 106);
    EXPECT_EQ(r.totals.UKOBK, 20994);
    EXPECT_EQ(r.totals.UK[VLA], 15.07f);
    EXPECT_EQ(r.totals.UK[PRI], 2.25f);
    EXPECT_EQ(r.totals.UK[DEF], 0);

    EXPECT_FLOAT_EQ(r.STD[VLA].KFC, 84.93f / 86);
    EXPECT_EQ(r.STD[VLA].KOL, -261);
    EXPECT_EQ(r.STD[VLA].CIJ, 0);
    EXPECT_FLOAT_EQ(r.STD[PRI].KFC, 97.75f / 98);
    EXPECT_EQ(r.STD[DEF].KFC, 1);  // not analysed, no standard
    EXPECT_EQ(r.STD[PRI].KOL, 0);
    EXPECT_DOUBLE_EQ(r.STD[PRI].CIJ, c.admixturePrice);
    EXPECT_DOUBLE_EQ(r.STDTROSUS, c.year >= 2023 ? -4.5 : -0.035);
    EXPECT_EQ(r.STDUKKOL, -261);
    EXPECT_DOUBLE_EQ(r.STDUKCIJ, c.adjustments);
    EXPECT_EQ(r.IKUKKOL, 62);
    EXPECT_EQ(r.RASUKKOL, 20671);

    EXPECT_EQ(r.RASUKCIJ, money(c.settledPrice));
    EXPECT_EQ(r.RASUKIZN, money(c.amount));
    EXPECT_EQ(r.RASPDVSIF, QStringLiteral("13"));
    EXPECT_EQ(r.RASPDVSTO, 13.0f);
    EXPECT_EQ(r.RASPDVIZN, money(c.vat));
    EXPECT_EQ(r.RASSVEIZN, money(c.total));
    EXPECT_EQ(r.RASSVEIZN, r.RASUKIZN + r.RASPDVIZN);

    EXPECT_EQ(r.OOTPRIKOL, 21100);
    EXPECT_EQ(r.OOTIZLKOL, 20671);
    EXPECT_EQ(r.OOTPRIIZN, money(c.costs[0]));
    EXPECT_EQ(r.OOTIZLIZN, money(c.costs[1]));
    EXPECT_EQ(r.OOTSUSIZN, money(c.costs[2]));
    EXPECT_EQ(r.OOTUKIZN, money(c.costs[3]));
    EXPECT_EQ(r.OOTPDVSTO, 25.0f);
    EXPECT_EQ(r.OOTPDVIZN, money(c.costs[4]));
    EXPECT_EQ(r.OOTSVEIZN, money(c.costs[5]));
  }
}

TEST(SettlementCalc, FactorsFollowTheStandardAndItsBoxes) {
  // One delivery of 10000 kg at 200 EUR/t, no shrinkage; one property analysed.
  struct Case {
    const char* name;
    Property p;
    PropertyStandard standard;
    float average;
    float factor;
    double quantity;
    double price;
  };
  const Case cases[] = {
      {"oil 2 points over the standard",
       ULJ,
       {40, SettleOn::Quantity, true, true},
       42,
       1.03f,
       300,
       0},
      {"oil 2 points under the standard",
       ULJ,
       {40, SettleOn::Quantity, true, true},
       38,
       0.97f,
       -300,
       0},
      // 99 / 98 in single precision is 1.01020408: 200 * K - 200 = 2.04082.
      {"better admixture, bonus on the price",
       PRI,
       {2, SettleOn::Price, true, false},
       1,
       99.0f / 98,
       0,
       2.04082},
      {"better admixture, bonus off", PRI, {2, SettleOn::Price, false, true}, 1, 99.0f / 98, 0, 0},
      {"worse admixture, malus off",
       PRI,
       {2, SettleOn::Quantity, true, false},
       3,
       97.0f / 98,
       0,
       0},
      {"average equal to the standard", VLA, {14, SettleOn::Quantity, true, true}, 14, 1, 0, 0},
      // With a standard of 0 the factor is (100 - 3) / 100 all the same.
      {"standard 0, malus on the price",
       DEF,
       {0, SettleOn::Price, false, true},
       3,
       0.97f,
       0,
       -5.99999},
      {"standard 0, malus on the quantity",
       NAG,
       {0, SettleOn::Quantity, false, true},
       3,
       0.97f,
       -300,
       0},
      {"standard 0, bonus only", LOM, {0, SettleOn::Quantity, true, false}, 3, 0.97f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    in.year = 2025;
    in.rows = {Row{}};
    in.rows[0].ODVNAT = 10000;
    in.rows[0].ODV[c.p] = c.average;
    in.standard.DEF[c.p] = c.standard;
    in.standard.OTKCIJ = money("200");
    Result r;
    QString error;
    ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();
    EXPECT_EQ(r.STD[c.p].KFC, c.factor);
    EXPECT_EQ(r.STD[c.p].KOL, c.quantity);
    EXPECT_DOUBLE_EQ(r.STD[c.p].CIJ, c.price);
    EXPECT_EQ(r.RASUKKOL, 10000 + c.quantity);
    EXPECT_EQ(r.RASUKCIJ, Currency::fromDouble(200 + c.price));
  }
}

TEST(SettlementCalc, AveragesDivideByTheWholeNaturalWeight) {
  Input in;
  in.year = 2025;
  in.standard.DEF[VLA] = {14, SettleOn::Price, true, true};
  in.standard.DEF[PRI] = {2, SettleOn::Price, true, true};
  in.standard.DEFVLATRS = QStringLiteral("14002000;16004500;18009000");
  in.standard.OTKCIJ = money("200");
  // A note without a moisture value counts as 0: 17 % on 10 t of 40 t is 4.25 %; no note has
  // an admixture value, so its average is 0 and its factor 100 / 98.
  in.rows = {row(10000, 17.0f, std::nullopt), row(30000, std::nullopt, std::nullopt)};
  Result r;
  QString error;
  ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();
  EXPECT_EQ(r.totals.UKNAT, 40000);
  EXPECT_EQ(r.totals.UK[VLA], 4.25f);
  EXPECT_EQ(r.totals.UK[PRI], 0);
  EXPECT_FLOAT_EQ(r.STD[VLA].KFC, 95.75f / 86);
  EXPECT_DOUBLE_EQ(r.STD[VLA].CIJ, 22.67442);
  EXPECT_FLOAT_EQ(r.STD[PRI].KFC, 100.0f / 98);
  EXPECT_DOUBLE_EQ(r.STD[PRI].CIJ, 4.08163);
  EXPECT_DOUBLE_EQ(r.STDTROSUS, -2);  // the 14 % step

  // Without rows the averages are 0: the factors still settle the price, the first drying
  // step applies, and there is nothing to pay for.
  in.rows.clear();
  ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();
  EXPECT_EQ(r.totals.UKNAT, 0);
  EXPECT_EQ(r.totals.UK[VLA], 0);
  EXPECT_FLOAT_EQ(r.STD[VLA].KFC, 100.0f / 86);
  EXPECT_DOUBLE_EQ(r.STD[VLA].CIJ, 32.55813);
  EXPECT_EQ(r.STD[VLA].KOL, 0);
  EXPECT_DOUBLE_EQ(r.STDTROSUS, -2);
  EXPECT_EQ(r.RASUKKOL, 0);
  EXPECT_EQ(r.RASUKIZN, Currency());
}

TEST(SettlementCalc, MoistureAboveTheDryingTableCostsNothing) {
  Input in;
  in.year = 2025;
  in.standard.DEF[VLA] = {14, SettleOn::Quantity, false, false};
  in.standard.DEFVLATRS = QStringLiteral("16004500;18009000");
  in.standard.OTKCIJ = money("200");
  in.rows = {row(10000, 21.5f, std::nullopt)};
  Result r;
  QString error;
  ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();
  EXPECT_EQ(r.STDTROSUS, 0);
  EXPECT_EQ(r.RASUKCIJ, money("200"));
  EXPECT_EQ(r.RASUKIZN, money("2000"));
}

TEST(SettlementCalc, VatFollowsTheOwnerAndTheTaxGroup) {
  struct Case {
    const char* name;
    short vatKind;
    std::optional<TaxGroup> group;
    const char* code;
    float rate;
    const char* vat;
  };
  const Case cases[] = {
      {"owner outside the VAT system", 0, TaxGroup{13, 0}, "", 0, "0"},
      {"owner outside the VAT system, no tax group read", 0, std::nullopt, "", 0, "0"},
      {"owner in the VAT system (R2)", 2, TaxGroup{10, 3}, "13", 13, "130"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in;
    in.year = 2025;
    in.rows = {row(10000, std::nullopt, std::nullopt)};
    in.standard.OTKCIJ = money("100");
    in.PART_VRN = c.vatKind;
    in.VAGADART_POR = QStringLiteral("13");
    in.DPOR = c.group;
    Result r;
    QString error;
    ASSERT_TRUE(ObracunIzracun(in, r, error)) << error.toStdString();
    EXPECT_EQ(r.RASUKIZN, money("1000"));
    EXPECT_EQ(r.RASPDVSIF, QString::fromLatin1(c.code));
    EXPECT_EQ(r.RASPDVSTO, c.rate);
    EXPECT_EQ(r.RASPDVIZN, money(c.vat));
  }
}

TEST(SettlementCalc, RefusesWhatItCannotSettle) {
  struct Case {
    const char* name;
    void (*spoil)(Input&);
    const char* message;
  };
  const Case cases[] = {
      {"moisture standard of 100", [](Input& in) { in.standard.DEF[VLA].value = 100; },
       "Standard \"Vlaga (%)\" mora biti od 0 do manje od 100."},
      {"negative purchase price", [](Input& in) { in.standard.OTKCIJ = money("-1"); },
       "Otkupna cijena ne smije biti negativna."},
      {"negative row price", [](Input& in) { in.rows[1].OTKCIJ = money("-0.01"); },
       "Otkupna cijena stavke 2 ne smije biti negativna."},
      {"negative exit shrinkage", [](Input& in) { in.standard.IZKALO = -1; },
       "Izlazni kalo mora biti od 0 do 100 %."},
      {"damaged drying table", [](Input& in) { in.standard.DEFVLATRS = QStringLiteral("1400550"); },
       "Tablica troška sušenja nije ispravna: stavka 1 (\"1400550\")."},
      {"amount beyond the currency range", [](Input& in) { in.rows[0].ODVNAT = 1e18; },
       "Iznosi obračuna izlaze iz raspona novčanih iznosa."},
      {"tax group missing from the code list", [](Input& in) { in.DPOR.reset(); },
       "Porezna grupa \"13\" robe nije u evidenciji poreznih grupa, pa PDV obračuna nije moguće "
       "izračunati. Dodajte je u evidenciju poreznih grupa ili robi u evidenciji roba odaberite "
       "postojeću."},
      {"goods without a tax group",
       [](Input& in) {
         in.VAGADART_POR.clear();
         in.DPOR.reset();
       },
       "Roba nema poreznu grupu, pa PDV obračuna nije moguće izračunati. Poreznu grupu robi "
       "upišite u evidenciji roba."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input in = twoDeliveries(2025);
    in.standard.OTKCIJ = money("200");
    c.spoil(in);
    Result r;
    r.RASUKIZN = money("1");
    QString error;
    EXPECT_FALSE(ObracunIzracun(in, r, error));
    EXPECT_EQ(error, QString::fromUtf8(c.message));
    EXPECT_EQ(r.RASUKIZN, Currency());
    EXPECT_TRUE(r.rows.empty());
  }
}

}  // namespace
