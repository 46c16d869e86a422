#include "trade/taxsummary.h"

#include "company/recordset.h"
#include "tradetestdb.h"

using namespace sy_utrg;

TEST(TaxSummary, RowsAreKeyedInFirstOccurrenceOrder) {
  PorezRekap r;
  PorezRekap_Dodaj(r, QString(), 25, {}, {});
  EXPECT_TRUE(r.empty());
  PorezRekap_Dodaj(r, "PDV", 25, c("100"), c("25"));
  PorezRekap_Dodaj(r, "P13", 13, c("10"), c("1.3"));
  PorezRekap_Dodaj(r, "pdv ", 25, c("50"), c("12.5"));
  // The same code at another rate keeps its own rate and amounts.
  PorezRekap_Dodaj(r, "PDV", 13, c("20"), c("2.6"));
  PorezRekap_Dodaj(r, QString(), 0, c("7"), {});
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].por, "PDV");
  EXPECT_EQ(r[0].stp, 25.0f);
  EXPECT_EQ(r[0].osnovica, c("150"));
  EXPECT_EQ(r[0].porez, c("37.5"));
  EXPECT_EQ(r[1].por, "P13");
  EXPECT_EQ(r[2].stp, 13.0f);
  EXPECT_EQ(r[2].osnovica, c("20"));
  EXPECT_EQ(r[3].por, "");
  EXPECT_EQ(r[3].osnovica, c("7"));

  PorezRekapStopa s;
  PorezRekapStopa_Dodaj(s, 0, {}, {});
  EXPECT_TRUE(s.empty());
  PorezRekapStopa_Dodaj(s, 0, c("40"), {});
  PorezRekapStopa_Dodaj(s, 25, c("8"), c("2"));
  PorezRekapStopa_Dodaj(s, 0, c("2"), {});
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].stp, 0.0f);
  EXPECT_EQ(s[0].osnovica, c("42"));

  PorezRekapProsireni p;
  std::array<Currency, 10> a{};
  a[0] = c("5");
  PorezRekapProsireni_Dodaj(p, QString(), 0, a);
  EXPECT_TRUE(p.empty());
  a[7] = c("1");
  PorezRekapProsireni_Dodaj(p, QString(), 0, a);
  PorezRekapProsireni_Dodaj(p, QString(), 0, a);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].iznosi[0], c("10"));
  EXPECT_EQ(p[0].iznosi[7], c("2"));

  BrojIznosRekap b;
  for (const char* amount : {"1.5", "2", "3.25"}) BrojIznosRekap_Dodaj(b, "K", c(amount));
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].broj, 3);
  EXPECT_EQ(b[0].iznos, c("6.75"));

  IznosRekap i;
  IznosRekap_Dodaj(i, "A", c("1"));
  IznosRekap_Dodaj(i, "B", c("2"));
  IznosRekap_Dodaj(i, "A", c("3"));
  ASSERT_EQ(i.size(), 2u);
  EXPECT_EQ(i[0].iznos, c("4"));

  DvaIznosaRekap d;
  DvaIznosaRekap_Dodaj(d, "A", c("1"), c("10"));
  DvaIznosaRekap_Dodaj(d, "A", c("2"), c("20"));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].iznos1, c("3"));
  EXPECT_EQ(d[0].iznos2, c("30"));
}

TEST(TaxSummary, RecomputesOnTheTotalOfEachRow) {
  struct Case {
    const char* mode;
    float rate;
    const char *base, *tax, *wantBase, *wantTax;
  };
  const Case cases[] = {
      {"V", 25, "10.50", "2.63", "10.50", "2.62"},  // 2.625 goes to the even cent
      {"V", 25, "0.99", "0.24", "0.99", "0.25"},
      {"M", 25, "80.00", "20.00", "80.00", "20.00"},
      {"M", 13, "100.00", "13.00", "100.00", "13.00"},  // factor 11.5044: 12.99997...
      {"M", 5, "100.00", "5.00", "100.00", "5.00"},     // factor 4.7619
      {"M", 25, "0.33", "0.09", "0.34", "0.08"},
      {"", 0, "12.00", "0.00", "12.00", "0.00"},
      {"M", -100, "10.00", "0.00", "10.00", "0.00"},  // rate + 100 is 0: the factor is 0
  };
  for (const Case& k : cases) {
    PorezRekap r;
    PorezRekap_Dodaj(r, "X", k.rate, c(k.base), c(k.tax));
    PorezRekap_Reobracun(r, k.mode);
    EXPECT_EQ(r[0].osnovica, c(k.wantBase)) << k.mode << k.rate << " " << k.base;
    EXPECT_EQ(r[0].porez, c(k.wantTax)) << k.mode << k.rate << " " << k.base;
    PorezRekapStopa s;
    PorezRekapStopa_Dodaj(s, k.rate, c(k.base), c(k.tax));
    PorezRekapStopa_Reobracun(s, k.mode);
    EXPECT_EQ(s[0].porez, c(k.wantTax)) << k.mode << k.rate << " " << k.base;
  }
  PorezRekap empty;
  PorezRekap_Reobracun(empty, "V");
  EXPECT_TRUE(empty.empty());

  // The gross of a rate summary is not rounded before the split; that of a tax-code one is:
  // 0.0436 at 13 % gives 0.005016 of tax, 0.04 gives 0.004602.
  PorezRekap r;
  PorezRekap_Dodaj(r, "X", 13, c("0.0336"), c("0.01"));
  PorezRekap_Reobracun(r, "M");
  EXPECT_EQ(r[0].porez, c("0"));
  EXPECT_EQ(r[0].osnovica, c("0.04"));
  PorezRekapStopa s;
  PorezRekapStopa_Dodaj(s, 13, c("0.0336"), c("0.01"));
  PorezRekapStopa_Reobracun(s, "M");
  EXPECT_EQ(s[0].porez, c("0.01"));
  EXPECT_EQ(s[0].osnovica, c("0.03"));
}

TEST(TaxSummary, DiffersWhenARowsTaxDiffers) {
  PorezRekap a, b;
  PorezRekap_Dodaj(a, "A", 25, c("1"), c("0.25"));
  PorezRekap_Dodaj(a, "B", 13, c("1"), c("0.13"));
  b = a;
  EXPECT_FALSE(PorezRekap_Razlikuje(a, b));
  b[1].porez = c("0.14");
  EXPECT_TRUE(PorezRekap_Razlikuje(a, b));
  b.pop_back();
  EXPECT_TRUE(PorezRekap_Razlikuje(a, b));
}

// A print's recordset of rates is recomputed and saved row by row.
TEST(TaxSummary, RecomputesARecordsetOfRates) {
  Recordset rs;
  rs.Fields().Append("TMP_STP", AdoType::Single);
  rs.Fields().Append("TMP_OSN", AdoType::Currency);
  rs.Fields().Append("TMP_IZN", AdoType::Currency);
  ASSERT_TRUE(rs.Open());
  EXPECT_TRUE(PorezRekapRs_Reobracun(rs, "V"));
  EXPECT_EQ(rs.RecordCount(), 0);
  for (const auto& [rate, base] : {std::pair{25.0f, "10.50"}, std::pair{13.0f, "100"}}) {
    ASSERT_TRUE(rs.AddNew());
    rs.Fields("TMP_STP").SetValue(rate);
    rs.Fields("TMP_OSN").SetValue(QVariant::fromValue(c(base)));
    rs.Fields("TMP_IZN").SetValue(QVariant::fromValue(Currency()));
    ASSERT_TRUE(rs.Update());
  }
  EXPECT_TRUE(PorezRekapRs_Reobracun(rs, "V"));
  ASSERT_TRUE(rs.MoveFirst());
  EXPECT_EQ(rs.Fields("TMP_IZN").Value().value<Currency>(), c("2.62"));
  ASSERT_TRUE(rs.MoveNext());
  EXPECT_EQ(rs.Fields("TMP_IZN").Value().value<Currency>(), c("13"));
}

TEST_P(TradeTest, ComponentRatesSplitAndCategories) {
  ASSERT_TRUE(d->define({"DPOR"}));
  ASSERT_TRUE(
      d->exec("INSERT INTO DPOR (DPOR_SIF, DPOR_SP1, DPOR_SP2, DPOR_ERACUNHRTKN1) VALUES "
              "('P25', 25, 0, 'HR:PDV25'), ('PN3', 25, 3, 'HR:PDV25'), ('P5', 5, 0, 'HR:PDV5'), "
              "('Z', 0, 0, NULL), ('NUL', -3, 3, NULL)"));
  const PorezStope s = Porez_Stope("PN3");
  EXPECT_EQ(s.sp1, 25.0f);
  EXPECT_EQ(s.sp2, 3.0f);
  EXPECT_EQ(Porez_StopeTekst("PN3"), "25,00+3,00");
  const PorezRaspodjela split = Porez_Raspodjela("PN3", c("28"));
  EXPECT_EQ(split.dio1, c("25"));
  EXPECT_EQ(split.dio2, c("3"));
  const PorezRaspodjela odd = Porez_Raspodjela("PN3", c("10.01"));
  EXPECT_EQ(odd.dio1, c("8.94"));
  EXPECT_EQ(odd.dio1 + odd.dio2, c("10.01"));
  EXPECT_EQ(Porez_Raspodjela("P25", c("7")).dio1, c("7"));
  EXPECT_EQ(Porez_Raspodjela("NUL", c("7")).dio1, c("7"));  // rates that sum to 0

  const PorezStope none = Porez_Stope("XX");
  EXPECT_EQ(none.sp1, 0.0f);
  EXPECT_EQ(none.sp2, 0.0f);
  EXPECT_EQ(Porez_StopeTekst("XX"), "");
  const PorezRaspodjela whole = Porez_Raspodjela("XX", c("28"));
  EXPECT_EQ(whole.dio1, c("28"));
  EXPECT_EQ(whole.dio2, c("0"));

  PorezRekap same;
  PorezRekap_Dodaj(same, "P25", 25, c("100"), c("25"));
  PorezRekap_Dodaj(same, "PN3", 28, c("10"), c("2.8"));
  ERacunPorezKategorija(same);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0].por, "P25");
  EXPECT_EQ(same[0].osnovica, c("110"));
  EXPECT_EQ(same[0].porez, c("27.8"));
  EXPECT_EQ(same[0].kategorija, "HR:PDV25");

  // Categories B, A, B: A first, the two rows of B summed; a code without one gets "".
  PorezRekap mixed;
  PorezRekap_Dodaj(mixed, "P25", 25, c("1"), c("0.25"));
  PorezRekap_Dodaj(mixed, "P5", 5, c("2"), c("0.1"));
  PorezRekap_Dodaj(mixed, "PN3", 28, c("3"), c("0.84"));
  PorezRekap_Dodaj(mixed, "Z", 0, c("4"), {});
  PorezRekap_Dodaj(mixed, "NEMA", 0, c("5"), {});
  ERacunPorezKategorija(mixed);
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_EQ(mixed[0].kategorija, "");
  EXPECT_EQ(mixed[0].osnovica, c("9"));
  EXPECT_EQ(mixed[1].kategorija, "HR:PDV25");
  EXPECT_EQ(mixed[1].osnovica, c("4"));
  EXPECT_EQ(mixed[1].porez, c("1.09"));
  EXPECT_EQ(mixed[2].kategorija, "HR:PDV5");
  EXPECT_EQ(mixed[2].por, "P5");
}
