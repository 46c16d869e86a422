#include "core/sy_util_money.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include "support/testcontext.h"

using namespace sy_util;

static void PrintTo(Currency c, std::ostream* os) {
  *os << c.toPlainString().toStdString();
}

namespace {

Currency cur(const char* plain) {
  Currency c;
  EXPECT_TRUE(Currency::fromPlainString(plain, c)) << plain;
  return c;
}

TEST(EuroChangeover, YearsWithTheLoginSettings) {
  TestContext t;
  struct Case {
    const char* year;
    bool eur, uvodjenje, prije, hrk;
    const char* valuta;
  };
  const Case cases[] = {
      {"2021", false, false, false, true, "HRK"}, {"2022", false, false, true, true, "EUR"},
      {"2023", true, true, false, false, "HRK"},  {"2024", true, false, false, false, "HRK"},
      {"abc", true, false, false, false, "HRK"},  // compared as text: "abc" sorts after "2023"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsGodinaEur(c.year), c.eur) << c.year;
    EXPECT_EQ(IsGodinaUvodjenjaEura(c.year), c.uvodjenje) << c.year;
    EXPECT_EQ(IsGodinaPrijeEura(c.year), c.prije) << c.year;
    EXPECT_EQ(IsGodinaHrk(c.year), c.hrk) << c.year;
    EXPECT_EQ(ValutaGodine(c.year), c.valuta) << c.year;
  }
}

TEST(EuroChangeover, ConversionAndTextsInTheDualDisplay) {
  TestContext t;
  EXPECT_EQ(PretvoriEur(cur("75.345"), "2022"), cur("10"));
  EXPECT_EQ(PretvoriEur(cur("100"), "2022"), cur("13.27"));
  EXPECT_EQ(PretvoriEur(cur("20"), "2023"), cur("150.69"));
  EXPECT_EQ(PretvoriEur(cur("20"), "2024"), Currency());
  EXPECT_EQ(PretvoriEur(cur("20"), "2021"), Currency());
  // Kept as the system always rounded: 10 EUR is 75.345 kuna, a half that goes to the even
  // cent (the changeover law would round it up to 75.35).
  EXPECT_EQ(PretvoriEur(cur("10"), "2023"), cur("75.34"));
  EXPECT_EQ(PretvoriEur(cur("50"), "2023"), cur("376.72"));

  EXPECT_EQ(IznosSValutom(cur("1234.5"), "2022"), "(163,85EUR)");
  EXPECT_EQ(IznosSValutom(cur("1000"), "2023"), "(7.534,50HRK)");
  EXPECT_EQ(IznosSValutom(cur("1000"), "2024"), "");

  EXPECT_EQ(TecajEurTekst("2022"), "Fiksni tečaj konverzije: 1 EUR = 7,53450 HRK");
  EXPECT_EQ(TecajEurTekstEn("2023"), "Fixed conversion rate: 1 EUR = 7,53450 HRK");
  EXPECT_EQ(TecajEurZagrada("2023"), "(1 EUR = 7,53450 HRK)");
  EXPECT_EQ(TecajEurKratko("2022"), "1 EUR = 7,53450 HRK");
  EXPECT_EQ(TecajEurNaslov("2022"), "Fiksni tečaj konverzije:");
  for (const char* y : {"2021", "2024"}) {
    EXPECT_EQ(TecajEurTekst(y), "") << y;
    EXPECT_EQ(TecajEurTekstEn(y), "") << y;
    EXPECT_EQ(TecajEurZagrada(y), "") << y;
    EXPECT_EQ(TecajEurKratko(y), "") << y;
    EXPECT_EQ(TecajEurNaslov(y), "") << y;
  }
  EXPECT_THROW(PretvoriEur(Currency::max(), "2023"), std::overflow_error);
}

TEST(EuroChangeover, EmptyYearIsTheBusinessYear) {
  TestContext t;
  t.ctx.euro.CompanyGod = "2022";
  EXPECT_TRUE(IsGodinaPrijeEura());
  EXPECT_EQ(ValutaGodine(), "EUR");
  EXPECT_EQ(PretvoriEur(cur("100")), cur("13.27"));
  EXPECT_EQ(TecajEurKratko(), "1 EUR = 7,53450 HRK");
  t.ctx.euro.CompanyGod = "2024";
  EXPECT_EQ(TecajEurKratko(), "");
  EXPECT_EQ(ValutaGodineKrit(), "EUR");
}

TEST(EuroChangeover, DualDisplaySwitchedOff) {
  TestContext t;
  t.ctx.euro.PERIODINDEURO = 0;
  EXPECT_EQ(TecajEurTekst("2022"), "");
  EXPECT_EQ(TecajEurZagrada("2023"), "");
  EXPECT_EQ(PretvoriEur(cur("100"), "2022"), Currency());
  EXPECT_EQ(IznosSValutom(cur("100"), "2022"), "");
  EXPECT_EQ(ValutaGodine("2022"), "");
  EXPECT_TRUE(IsGodinaPrijeEura("2022"));
  EXPECT_TRUE(IsGodinaEur("2023"));
}

TEST(EuroChangeover, CountryAndChangeoverSettings) {
  TestContext t;
  t.ctx.euro.DATUMINDEURO.clear();
  t.ctx.euro.DCFG_DRZ = 2;
  t.ctx.euro.DCFG_VAL = "KM";
  for (const char* y : {"2022", "2023"}) {
    EXPECT_FALSE(IsGodinaEur(y)) << y;
    EXPECT_FALSE(IsGodinaUvodjenjaEura(y)) << y;
    EXPECT_FALSE(IsGodinaPrijeEura(y)) << y;
    EXPECT_FALSE(IsGodinaHrk(y)) << y;
  }
  EXPECT_EQ(ValutaGodineKrit("2024"), "KM");

  // Croatia without the setting: the fixed years.
  t.ctx.euro.DCFG_DRZ = 1;
  EXPECT_TRUE(IsGodinaEur("2023"));
  EXPECT_TRUE(IsGodinaUvodjenjaEura("2023"));
  EXPECT_TRUE(IsGodinaPrijeEura("2022"));
  EXPECT_TRUE(IsGodinaHrk("2022"));
  EXPECT_FALSE(IsGodinaHrk("2023"));
  EXPECT_EQ(ValutaGodineKrit("2022"), "HRK");
  EXPECT_EQ(ValutaGodineKrit("2023"), "EUR");

  // A changeover a year later moves the dual display with it.
  t.ctx.euro.DATUMINDEURO = "20240101";
  EXPECT_TRUE(IsGodinaPrijeEura("2023"));
  EXPECT_TRUE(IsGodinaUvodjenjaEura("2024"));
  EXPECT_TRUE(IsGodinaHrk("2023"));
  EXPECT_EQ(ValutaGodine("2023"), "EUR");
  EXPECT_EQ(PretvoriEur(cur("100"), "2023"), cur("13.27"));
  EXPECT_EQ(PretvoriEur(cur("100"), "2022"), Currency());
  EXPECT_EQ(ValutaGodineKrit("2023"), "EUR");  // the criteria box keeps 2023

  t.ctx.euro.FIXTECAJEURO = 0;
  EXPECT_EQ(PretvoriEur(cur("100"), "2023"), Currency());
}

TEST(RoundHalfUp, HalvesGoUpForOneAndTwoDecimals) {
  struct Case {
    const char* v;
    short d;
    const char* want;
  };
  const Case cases[] = {
      {"2.125", 2, "2.13"},   {"2.135", 2, "2.14"},    {"2.5", 0, "2"},        {"3.5", 0, "4"},
      {"1.25", 1, "1.3"},     {"1.24", 1, "1.2"},      {"-2.125", 2, "-2.12"}, {"2.0005", 3, "2"},
      {"2.0015", 3, "2.002"}, {"7.1235", 4, "7.1235"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundHalfUp(cur(c.v), c.d), cur(c.want)) << c.v << " " << c.d;
  EXPECT_THROW(RoundHalfUp(cur("1"), -1), std::invalid_argument);
}

}  // namespace
