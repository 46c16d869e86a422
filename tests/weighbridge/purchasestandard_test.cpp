#include "weighbridge/reckoning/purchasestandard.h"
#include <gtest/gtest.h>

namespace {

using namespace vaga_standard;

PurchaseStandard maize() {
  PurchaseStandard s;
  s.ULKALO = 0.5f;
  s.DEF[VLA] = {14, SettleOn::Quantity, false, true};
  s.DEF[PRI] = {2, SettleOn::Price, true, true};
  s.DEFVLATRS = QStringLiteral("14000000;16004500");
  s.OTKCIJ = Currency::fromInt(215);
  return s;
}

TEST(PurchaseStandard, SettlementStartsFromTheGoodsStandard) {
  PurchaseStandard out;
  QString error;
  ASSERT_TRUE(StandardForSettlement(maize(), 2025, out, error)) << error.toStdString();
  EXPECT_EQ(out.DEF[PRI].UMKIC, SettleOn::Price);
  EXPECT_EQ(out.OTKCIJ, Currency::fromInt(215));
  for (int p = 0; p < kProperties; ++p)
    EXPECT_EQ(PropertyInUse(maize(), Property(p)), p == VLA || p == PRI) << p;

  // Goods without a standard: every value 0 and every property asked for.
  out.ULKALO = 3;
  ASSERT_TRUE(StandardForSettlement(std::nullopt, 2025, out, error));
  EXPECT_EQ(out.ULKALO, 0);
  EXPECT_EQ(out.OTKCIJ, Currency());
  for (int p = 0; p < kProperties; ++p) EXPECT_TRUE(PropertyInUse(std::nullopt, Property(p)));

  EXPECT_EQ(SettleOnFromCode(0), SettleOn::Quantity);
  EXPECT_EQ(SettleOnFromCode(1), SettleOn::Quantity);
  EXPECT_EQ(SettleOnFromCode(2), SettleOn::Price);
}

TEST(PurchaseStandard, PricesOfTheOtherUnitAreRefused) {
  struct Case {
    std::optional<PriceUnit> unit;
    int year;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {PriceUnit::KunaPerKg, 2022, ""},
      {PriceUnit::EuroPerTonne, 2023, ""},
      {std::nullopt, 2022, ""},  // saved before the unit was kept: read as always
      {std::nullopt, 2025, ""},
      {PriceUnit::KunaPerKg, 2023,
       "Cijene standarda upisane su u kn/kg, a obračuni godine 2023 računaju u EUR/tona. "
       "Upišite cijene standarda u EUR/tona."},
      {PriceUnit::EuroPerTonne, 2022,
       "Cijene standarda upisane su u EUR/tona, a obračuni godine 2022 računaju u kn/kg. "
       "Upišite cijene standarda u kn/kg."},
  };
  for (const Case& c : cases) {
    PurchaseStandard s = maize();
    s.unit = c.unit;
    PurchaseStandard out;
    QString error;
    EXPECT_EQ(StandardForSettlement(s, c.year, out, error), *c.message == 0) << c.year;
    EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.year;
  }
}

TEST(PurchaseStandard, ValuesOutsideTheirRangeAreRefused) {
  struct Case {
    const char* name;
    void (*spoil)(PurchaseStandard&);
    const char* message;
  };
  const Case cases[] = {
      {"admixture standard of 100", [](PurchaseStandard& s) { s.DEF[PRI].value = 100; },
       "Standard \"Primjesa (%)\" mora biti od 0 do manje od 100."},
      {"negative oil standard", [](PurchaseStandard& s) { s.DEF[ULJ].value = -1; },
       "Standard \"Uljnost (%)\" mora biti od 0 do manje od 100."},
      {"protein standard of 100", [](PurchaseStandard& s) { s.DEFPRO = 100; },
       "Standard \"Proteini (%)\" mora biti od 0 do manje od 100."},
      {"entry shrinkage above 100", [](PurchaseStandard& s) { s.ULKALO = 100.5f; },
       "Ulazni kalo mora biti od 0 do 100 %."},
      {"negative exit cost", [](PurchaseStandard& s) { s.TROIZL = Currency::fromInt(-1); },
       "Trošak izlaza ne smije biti negativan."},
      {"drying table with a moisture twice",
       [](PurchaseStandard& s) { s.DEFVLATRS = QStringLiteral("14000000;14004500"); },
       "Vlaga 14 upisana je više puta u tablici troška sušenja."},
      {"damaged price table",
       [](PurchaseStandard& s) { s.OTKCIJTABELA = QStringLiteral("10-12     00000150"); },
       "Tablica otkupnih cijena nije ispravna: stavka 1 (\"10-12     00000150\")."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PurchaseStandard s = maize();
    c.spoil(s);
    EXPECT_EQ(CheckStandard(s), QString::fromUtf8(c.message));
    PurchaseStandard out;
    QString error;
    EXPECT_FALSE(StandardForSettlement(s, 2025, out, error));
    EXPECT_EQ(error, QString::fromUtf8(c.message));
  }
}

}  // namespace
