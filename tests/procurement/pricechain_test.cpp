#include "procurement/reckoning/pricechain.h"

#include <gtest/gtest.h>

#include "core/format.h"

using pricechain::Field;

namespace {

constexpr double kEps = 1e-9;

pricechain::Context unit(int type, int year = 2025) {
  pricechain::Context c;
  c.unitType = type;
  c.year = year;
  return c;
}

// The worked line: 10 pieces at 12.50 less 10 %, the first of the five discounts 10 %, 2 %
// dependent costs, 25 % tax.
pricechain::Line workedLine() {
  pricechain::Line l;
  l.art = "A1";
  l.vp = "R";
  l.kol = 10;
  l.bfc = 12.50;
  l.sr = 10;
  l.srn[0] = 10;
  l.szt = 2;
  l.stp = 25;
  return l;
}

}  // namespace

TEST(PriceChain, WorkedLineInWholesaleAndRetailUnits) {
  struct Expected {
    int type;
    double cbp, vbp, csp, vsp, sm, im, ip, c5, m5;
  };
  const Expected cases[] = {
      {4, 11.475, 114.75, 14.34, 143.44, 0, 0, 28.69, 13.62, -5.045752},
      {5, 11.47, 114.72, 14.34, 143.40, -0.026144, -0.03, 28.68, 13.62, -5.045752},
  };
  for (const Expected& e : cases) {
    pricechain::Line l = workedLine();
    pricechain::LastSeen last;
    const pricechain::Context ctx = unit(e.type);
    EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, Field::Kol));
    EXPECT_NEAR(l.bfv, 125.00, kEps) << e.type;
    EXPECT_NEAR(l.ir, 12.50, kEps) << e.type;
    EXPECT_NEAR(l.irn[0], 12.50, kEps) << e.type;
    EXPECT_NEAR(l.nfv, 112.50, kEps) << e.type;
    EXPECT_NEAR(l.izt, 2.25, kEps) << e.type;
    EXPECT_NEAR(l.nv, 114.75, kEps) << e.type;
    EXPECT_NEAR(l.nfc, 11.25, kEps) << e.type;
    EXPECT_NEAR(l.nc, 11.475, kEps) << e.type;
    EXPECT_NEAR(l.cbp, e.cbp, kEps) << e.type;
    EXPECT_NEAR(l.vbp, e.vbp, kEps) << e.type;
    EXPECT_NEAR(l.csp, e.csp, kEps) << e.type;
    EXPECT_NEAR(l.vsp, e.vsp, kEps) << e.type;
    EXPECT_NEAR(l.sm, e.sm, kEps) << e.type;
    EXPECT_NEAR(l.im, e.im, kEps) << e.type;
    EXPECT_NEAR(l.ip, e.ip, kEps) << e.type;
    EXPECT_NEAR(l.c5, e.c5, kEps) << e.type;
    EXPECT_NEAR(l.m5, e.m5, kEps) << e.type;
  }
}

// The central recompute on its own: which price leads, the tax share, the margin's fallbacks.
TEST(PriceChain, CentralRecompute) {
  struct Case {
    const char* name;
    std::optional<int> type;
    double kol, nc, nv, stp, cbp, csp;
    double eCbp, eCsp, eSm, eM5;
  };
  const Case cases[] = {
      {"retail with no price takes a zero margin", 5, 1, 8, 8, 25, 0, 0, 8, 10, 0, -5.0},
      {"wholesale takes the purchase price", 4, 2, 10, 20, 25, 0, 0, 10, 12.5, 0, -4.95},
      {"13 % tax share", 5, 1, 0, 0, 13, 0, 113, 100, 113, 0, 0},
      {"margin from unit prices when no value", 4, 0, 10, 0, 25, 12, 0, 12, 15, 20, 0},
      {"no purchase price nor value", 4, 1, 0, 0, 25, 5, 0, 5, 6.25, 0, 0},
      {"unit type unreadable leaves the selling side", std::nullopt, 1, 8, 8, 25, 3, 7, 3, 7, 0,
       -33.5},
  };
  for (const Case& c : cases) {
    pricechain::Line l;
    l.kol = c.kol;
    l.nc = c.nc;
    l.nv = c.nv;
    l.stp = c.stp;
    l.cbp = c.cbp;
    l.csp = c.csp;
    l.vbp = c.cbp * c.kol;
    l.vsp = c.csp * c.kol;
    pricechain::Context ctx;
    ctx.unitType = c.type;
    pricechain::LastSeen last;
    pricechain::Stavka_Izracun(l, ctx, last);
    EXPECT_NEAR(l.cbp, c.eCbp, kEps) << c.name;
    EXPECT_NEAR(l.csp, c.eCsp, kEps) << c.name;
    EXPECT_NEAR(l.sm, c.eSm, kEps) << c.name;
    EXPECT_NEAR(l.m5, c.eM5, kEps) << c.name;
    EXPECT_NEAR(l.im, l.vbp - l.nv, kEps) << c.name;
    EXPECT_NEAR(l.ip, l.vsp - l.vpn - l.vbp, kEps) << c.name;
  }
  EXPECT_FLOAT_EQ(pricechain::Udio(25), 20.0f);
  EXPECT_FLOAT_EQ(pricechain::Udio(13), 11.5044f);
  EXPECT_FLOAT_EQ(pricechain::Udio(5), 4.7619f);
  EXPECT_FLOAT_EQ(pricechain::Udio(-100), 0.0f);
}

// The document currency: before 2023 kuna per foreign unit, from 2023 foreign units per euro.
TEST(PriceChain, ForeignCurrencyConversion) {
  struct Case {
    int year;
    double tec, kol, bfvv;
    double eBfv, eBfc;
  };
  const Case cases[] = {
      {2023, 1.0850, 1, 100, 92.165899, 92.165899},
      {2022, 7.5345, 1, 100, 753.45, 753.45},
      {2025, 0, 2, 100, 0, 0},
      {2025, 1.0850, 0, 100, 92.165899, 0},
  };
  for (const Case& c : cases) {
    pricechain::Context ctx = unit(4, c.year);
    ctx.currency = "USD";
    ctx.tec = c.tec;
    pricechain::Line l;
    l.kol = c.kol;
    l.stp = 25;
    l.bfvv = c.bfvv;
    pricechain::LastSeen last;
    EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, Field::Bfvv)) << c.year;
    EXPECT_NEAR(l.bfv, c.eBfv, kEps) << c.year << " " << c.tec;
    EXPECT_NEAR(l.bfc, c.eBfc, kEps) << c.year << " " << c.tec;
    EXPECT_NEAR(l.nfv, Round(c.eBfv, 2), kEps);
    if (c.kol == 0) {
      EXPECT_EQ(l.bfcv, 0);
      EXPECT_EQ(l.nc, 0);
      EXPECT_EQ(l.nfc, 0);
    }
  }
  // The quantity in a foreign document computes the currency value from the currency price.
  pricechain::Context ctx = unit(4, 2022);
  ctx.currency = "EUR";
  ctx.tec = 7.5;
  pricechain::Line l;
  l.kol = 3;
  l.bfcv = 2;
  pricechain::LastSeen last;
  pricechain::FieldLeft(l, ctx, last, Field::Kol);
  EXPECT_NEAR(l.bfvv, 6, kEps);
  EXPECT_NEAR(l.bfv, 45, kEps);
  EXPECT_NEAR(l.bfc, 15, kEps);
  // The home currency of the year is not foreign: the home price leads.
  ctx.currency = "KN";
  l.bfc = 4;
  pricechain::FieldLeft(l, ctx, last, Field::Kol);
  EXPECT_NEAR(l.bfv, 12, kEps);
}

// Leaving a field unchanged recomputes nothing for the fields that compare with their
// last-seen value; the others always recompute.
TEST(PriceChain, UnchangedFieldsDoNothing) {
  const pricechain::Context ctx = unit(4);
  pricechain::Line l = workedLine();
  pricechain::LastSeen last;
  pricechain::FieldLeft(l, ctx, last, Field::Kol);
  for (Field f : {Field::Sr, Field::Bfc, Field::Bfcv, Field::Bfvv, Field::Szt, Field::Sm,
                  Field::Cbp, Field::Cpn, Field::Csp, Field::C5})
    EXPECT_FALSE(pricechain::FieldLeft(l, ctx, last, f)) << int(f);
  // A hand-spoilt dependent value shows whether the handler ran.
  for (Field f : {Field::Kol, Field::Bfv, Field::Ir, Field::Izt}) {
    l.nc = 999;
    EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, f)) << int(f);
    EXPECT_NEAR(l.nc, 11.475, kEps) << int(f);
  }
  // A value with more decimals than kept counts as changed.
  l.sr = 10.0000001;
  EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, Field::Sr));
}

TEST(PriceChain, DiscountAndCostAmountsTyped) {
  const pricechain::Context ctx = unit(4);
  pricechain::Line l = workedLine();
  pricechain::LastSeen last;
  pricechain::FieldLeft(l, ctx, last, Field::Kol);
  // Typed amounts give the rates; the five parts keep their own rates.
  l.ir = 25;
  pricechain::FieldLeft(l, ctx, last, Field::Ir);
  EXPECT_NEAR(l.sr, 20, kEps);
  EXPECT_NEAR(l.irn[0], 12.50, kEps);
  EXPECT_NEAR(l.nfv, 100, kEps);
  l.izt = 3;
  pricechain::FieldLeft(l, ctx, last, Field::Izt);
  EXPECT_NEAR(l.szt, 3, kEps);
  EXPECT_NEAR(l.nv, 103, kEps);
  // Zero bases give zero rates.
  pricechain::Line z;
  z.ir = 5;
  pricechain::FieldLeft(z, ctx, last, Field::Ir);
  EXPECT_EQ(z.sr, 0);
  z = pricechain::Line();
  z.izt = 5;
  pricechain::FieldLeft(z, ctx, last, Field::Izt);
  EXPECT_EQ(z.szt, 0);
  // Packages: leaving the packages sets the quantity only; leaving the quantity the packages.
  pricechain::Context pk = ctx;
  pk.packages = true;
  pricechain::Line p;
  p.part = 6;
  p.pak = 2.5;
  p.bfc = 1;
  pricechain::FieldLeft(p, pk, last, Field::Pak);
  EXPECT_NEAR(p.kol, 15, kEps);
  EXPECT_EQ(p.bfv, 0);
  p.kol = 10;
  pricechain::FieldLeft(p, pk, last, Field::Kol);
  EXPECT_NEAR(p.pak, 1.667, kEps);
  EXPECT_NEAR(p.bfv, 10, kEps);
}

// The selling side typed: the unit's leading price settles the line.
TEST(PriceChain, SellingSideEntry) {
  struct Case {
    const char* name;
    int type;
    Field field;
    double value;
    double eCsp, eCbp, eC5;
  };
  const Case cases[] = {
      {"wholesale price with tax follows the 2-decimal price", 4, Field::Csp, 10.03, 10.02, 8.02,
       9.52},
      {"wholesale price with tax that a price gives stays", 4, Field::Csp, 10.02, 10.02, 8.02,
       9.52},
      {"retail price with tax stays", 5, Field::Csp, 10.03, 10.03, 8.02, 9.53},
      {"price 5 % lower", 4, Field::C5, 10.00, 10.53, 8.424, 10.00},
      {"price without tax", 4, Field::Cbp, 9, 11.25, 9, 10.69},
      {"margin rate", 4, Field::Sm, 200, 19.99, 15.99, 18.99},
  };
  for (const Case& c : cases) {
    const pricechain::Context ctx = unit(c.type);
    pricechain::Line l;
    l.kol = 1;
    l.stp = 25;
    l.bfc = 5.3333;
    pricechain::LastSeen last;
    pricechain::FieldLeft(l, ctx, last, Field::Bfc);
    switch (c.field) {
      case Field::Csp:
        l.csp = c.value;
        break;
      case Field::C5:
        l.c5 = c.value;
        break;
      case Field::Cbp:
        l.cbp = c.value;
        break;
      default:
        l.sm = c.value;
        break;
    }
    EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, c.field)) << c.name;
    EXPECT_NEAR(l.csp, c.eCsp, kEps) << c.name;
    EXPECT_NEAR(l.cbp, c.eCbp, kEps) << c.name;
    EXPECT_NEAR(l.c5, c.eC5, kEps) << c.name;
  }
}

TEST(PriceChain, SellingSideWithoutPurchaseValue) {
  const pricechain::Context ctx = unit(4);
  pricechain::Line l;
  l.kol = 1;
  l.stp = 25;
  pricechain::LastSeen last;
  l.sm = 30;
  pricechain::FieldLeft(l, ctx, last, Field::Sm);
  EXPECT_EQ(l.cbp, 0);
  EXPECT_EQ(l.sm, 0);
  // With no purchase value the margin is 0, with no fallback to the unit prices.
  l.nc = 4;
  l.cbp = 5;
  pricechain::FieldLeft(l, ctx, last, Field::Cbp);
  EXPECT_NEAR(l.csp, 6.25, kEps);
  pricechain::Line m;
  m.kol = 1;
  m.stp = 25;
  m.nc = 4;
  m.cbp = 5;
  pricechain::Context none;
  pricechain::FieldLeft(m, none, last, Field::Cbp);
  EXPECT_EQ(m.sm, 0);
  // The margin at 5 % less gives the price with tax; the recompute gives it back.
  const pricechain::Context retail = unit(5);
  pricechain::Line k;
  k.kol = 1;
  k.stp = 25;
  k.bfc = 8;
  pricechain::FieldLeft(k, retail, last, Field::Bfc);
  EXPECT_NEAR(k.csp, 10, kEps);
  k.m5 = 10;
  EXPECT_TRUE(pricechain::FieldLeft(k, retail, last, Field::M5));
  EXPECT_NEAR(k.csp, 11.58, kEps);
  EXPECT_NEAR(k.cbp, 9.26, kEps);
  EXPECT_NEAR(k.c5, 11.00, kEps);
}

// The euro price of the last year before the euro, in retail and wholesale units.
TEST(PriceChain, EuroPriceInTheDualDisplayYear) {
  pricechain::Context ctx = unit(5, 2022);
  ctx.yearBeforeEuro = true;
  ctx.periodInEuro = true;
  pricechain::Line l;
  l.kol = 2;
  l.stp = 25;
  pricechain::LastSeen last;
  pricechain::Stavka_Izracun(l, ctx, last);
  l.eur = 10;
  EXPECT_TRUE(pricechain::FieldLeft(l, ctx, last, Field::Eur));
  EXPECT_NEAR(l.csp, 75.345, kEps);
  EXPECT_NEAR(l.vsp, 150.69, kEps);
  EXPECT_NEAR(l.eur, 10, kEps);
  // Wholesale: the price without tax leads, so the euro price goes back.
  ctx.unitType = 4;
  pricechain::Line w;
  w.kol = 1;
  w.stp = 25;
  w.cbp = 8;
  pricechain::Stavka_Izracun(w, ctx, last);
  w.eur = 10;
  pricechain::FieldLeft(w, ctx, last, Field::Eur);
  EXPECT_NEAR(w.csp, 10, kEps);
  EXPECT_NEAR(w.eur, 10 / 7.5345, kEps);
  // Another year, or profile 14: the field does nothing.
  for (auto [year, profile] : {std::pair{2023, 0}, std::pair{2022, 14}}) {
    pricechain::Context other = unit(5, year);
    other.yearBeforeEuro = year == 2022;
    other.periodInEuro = true;
    other.profile = profile;
    pricechain::Line o;
    o.kol = 1;
    o.eur = 10;
    EXPECT_FALSE(pricechain::FieldLeft(o, other, last, Field::Eur)) << year;
    EXPECT_EQ(o.csp, 0);
  }
}

// Composite articles price themselves from their normative, kept in memory with the line.
TEST(PriceChain, CompositeFromNormative) {
  const pricechain::Context ctx = unit(4);
  pricechain::LastSeen last;
  auto composite = [](double kol, double nv) {
    pricechain::Line l;
    l.vp = "K";
    l.kol = kol;
    l.nv = nv;
    l.nc = kol == 0 ? 0 : nv / kol;
    l.stp = 25;
    return l;
  };
  // No normative.
  pricechain::Line none = composite(2, 40);
  none.csp = 99;  // typed, replaced
  pricechain::Stavka_Izracun(none, ctx, last);
  EXPECT_EQ(none.vsp, 0);
  EXPECT_EQ(none.csp, 0);
  EXPECT_EQ(none.cbp, 0);
  EXPECT_NEAR(none.im, -40, kEps);
  EXPECT_NEAR(none.sm, -100, kEps);
  // Two components at 30.00 and 10.00.
  pricechain::Line two = composite(2, 32);
  two.normative = {{"C1", 50, "25", 25, Currency::fromDouble(30)},
                   {"C2", 100, "25", 25, Currency::fromDouble(5)}};
  pricechain::Stavka_Izracun(two, ctx, last);
  EXPECT_FLOAT_EQ(two.normative[0].oKol, 1);
  EXPECT_EQ(two.normative[0].oVsp, Currency::fromDouble(30));
  EXPECT_EQ(two.normative[1].oVsp, Currency::fromDouble(10));
  EXPECT_FLOAT_EQ(two.normative[0].oFzv, 75);
  EXPECT_FLOAT_EQ(two.normative[1].oFzv, 25);
  EXPECT_NEAR(two.vsp, 40, kEps);
  EXPECT_NEAR(two.csp, 20, kEps);
  EXPECT_NEAR(two.ip, 8, kEps);
  EXPECT_NEAR(two.vbp, 32, kEps);
  EXPECT_NEAR(two.cbp, 16, kEps);
  EXPECT_NEAR(two.im, 0, kEps);
  EXPECT_NEAR(two.c5, 19, kEps);
  // Half a unit per composite article, three articles; no prices give shares 0.
  pricechain::Line half = composite(3, 0);
  half.normative = {{"C1", 50, "", 0, Currency()}};
  pricechain::Stavka_Izracun(half, ctx, last);
  EXPECT_FLOAT_EQ(half.normative[0].oKol, 1.5f);
  EXPECT_FLOAT_EQ(half.normative[0].oFzv, 0);
  // Quantity 0.
  pricechain::Line zero = composite(0, 10);
  zero.normative = two.normative;
  pricechain::Stavka_Izracun(zero, ctx, last);
  EXPECT_EQ(zero.vsp, 0);
  EXPECT_EQ(zero.csp, 0);
  EXPECT_NEAR(zero.im, -10, kEps);
}
