// The line reckoning of an auxiliary document. The expected figures were worked out with
// Python's decimal module (half to even) and float32 for the single-precision rates.
#include <gtest/gtest.h>

#include "core/format.h"
#include "sales/auxdocs/documents/auxcalc.h"

using auxcalc::Context;
using auxcalc::Field;
using auxcalc::Line;
using auxcalc::Remembered;

namespace {

Context wholesale() {
  Context c;
  c.nic = 1;
  return c;
}

Context retail() {
  Context c;
  c.nic = 2;
  return c;
}

}  // namespace

TEST(AuxCalc, WholesaleTwoDiscountsAndTax) {
  Line l;
  l.kol = 3;
  l.pcbp = 10.00;
  l.sr = 10;
  l.ssr = 5;
  l.stp = 25;
  Remembered r;
  auxcalc::Izracun(l, r, wholesale());
  EXPECT_EQ(l.pvbp, 30.00);
  EXPECT_EQ(l.ir, 3.00);
  EXPECT_EQ(l.isr, 1.35);
  EXPECT_EQ(l.cbp, 8.55);
  EXPECT_EQ(l.vbp, 25.65);
  EXPECT_EQ(l.ip, 6.41);
  // From the unrounded tax per unit 2.1375.
  EXPECT_EQ(l.csp, 10.69);
  EXPECT_EQ(l.vsp, 32.06);
  // A value typed by the user stays while quantity and price stay; a new quantity redoes it.
  l.pvbp = 29.00;
  auxcalc::Izracun(l, r, wholesale());
  EXPECT_EQ(l.pvbp, 29.00);
  l.kol = 4;
  auxcalc::Izracun(l, r, wholesale());
  EXPECT_EQ(l.pvbp, 40.00);
}

TEST(AuxCalc, RetailDiscountTakenOutOfThePriceWithTax) {
  Line l;
  l.kol = 2;
  l.pcsp = 12.50;
  l.smpr = 10;
  l.stp = 25;
  Remembered r;
  auxcalc::Izracun(l, r, retail());
  const double expected[][2] = {{l.pvsp, 25.00}, {l.impr, 2.50}, {l.csp, 11.25}, {l.vsp, 22.50},
                                {l.ip, 4.50},    {l.cbp, 9.00},  {l.vbp, 18.00}, {l.pvbp, 20.00},
                                {l.pcbp, 10.0},  {l.ir, 2.00}};
  for (const auto& [got, want] : expected) EXPECT_EQ(got, want);
  EXPECT_EQ(l.sr, 10.f);
  // What the line stores of its retail discount: with tax, its tax and without tax.
  const auxcalc::RetailDiscount d = auxcalc::Maloprodajni(l, 2);
  EXPECT_EQ(d.msr, 10.f);
  EXPECT_EQ(d.mpvsp, 2.50);
  EXPECT_EQ(d.mpip, 0.50);
  EXPECT_EQ(d.mpvbp, 2.00);
}

TEST(AuxCalc, RetailEdgeCases) {
  struct Case {
    const char* name;
    float kol, smpr, smpsr;
    int profile;
    double pvbp, pcbp, ir;
  };
  // 100 % in all: the value before discounts stays the value without tax. Quantity 0: the
  // price before discounts keeps the price without tax.
  const Case cases[] = {{"one rate of 100", 2, 100, 0, 0, 0, 0, 0},
                        {"60 and 40 (profile 83)", 2, 60, 40, 83, 0, 0, 0},
                        {"quantity 0", 0, 10, 0, 0, 0, 11.25 - 2.25, 0}};
  for (const Case& c : cases) {
    Line l;
    l.kol = c.kol;
    l.pcsp = 12.50;
    l.smpr = c.smpr;
    l.smpsr = c.smpsr;
    l.stp = 25;
    Context ctx = retail();
    ctx.profile = c.profile;
    Remembered r;
    auxcalc::Izracun(l, r, ctx);
    EXPECT_EQ(l.pvbp, l.vbp) << c.name;
    EXPECT_EQ(l.ir, c.ir) << c.name;
    if (c.kol == 0) EXPECT_EQ(l.pcbp, c.pcbp) << c.name;
  }
}

TEST(AuxCalc, WholesaleFromTheRetailPriceList) {
  Context ctx = wholesale();
  ctx.fromRetail = true;
  ctx.panelCbp = 9.99;
  ctx.panelStp = 25;
  ctx.panelCsp = 12.50;
  Line l;
  l.kol = 3;
  l.pcbp = 9.99;
  l.stp = 25;
  Remembered r;
  auxcalc::Izracun(l, r, ctx);
  // The list's retail price exactly, the value without tax by the tax share 20.
  EXPECT_EQ(l.csp, 12.50);
  EXPECT_EQ(l.vsp, 37.50);
  EXPECT_EQ(l.ip, 7.50);
  EXPECT_EQ(l.vbp, 30.00);
  EXPECT_EQ(l.pvbp, 30.00);
  EXPECT_EQ(l.ir, 0.0);
  // With a discount the price of the wholesale steps stays and the discount absorbs the rest.
  l = Line();
  l.kol = 3;
  l.pcbp = 9.99;
  l.sr = 10;
  l.stp = 25;
  r = Remembered();
  auxcalc::Izracun(l, r, ctx);
  EXPECT_EQ(l.csp, 11.24);
  EXPECT_EQ(l.vsp, 33.72);
  EXPECT_EQ(l.vbp, 26.98);
  EXPECT_EQ(l.ir, 2.99);
  EXPECT_EQ(l.pvbp, 29.97);
}

TEST(AuxCalc, FieldsLeft) {
  // Packages: 30 of 12 a package is 2.5 packages; 3 packages are 36, without a recomputation.
  Context pack = wholesale();
  pack.packaging = true;
  Line l;
  l.part = 12;
  l.kol = 30;
  l.pcbp = 2;
  Remembered r;
  EXPECT_TRUE(auxcalc::FieldLeft(l, r, pack, Field::Kol));
  EXPECT_EQ(l.pak, 2.5f);
  EXPECT_EQ(l.vsp, 60.00);
  l.pak = 3;
  EXPECT_TRUE(auxcalc::FieldLeft(l, r, pack, Field::Pak));
  EXPECT_EQ(l.kol, 36.f);
  EXPECT_EQ(l.pvbp, 72.00);
  EXPECT_EQ(l.vsp, 60.00);
  // Leaving a quantity that still holds its computed value does nothing.
  l.kol = 36;
  r.kol = 36;
  l.pvbp = 1;
  EXPECT_FALSE(auxcalc::FieldLeft(l, r, pack, Field::Kol));
  EXPECT_EQ(l.pvbp, 1.0);
  l.part = 0;
  l.kol = 5;
  auxcalc::FieldLeft(l, r, pack, Field::Kol);
  EXPECT_EQ(l.pak, 0.f);

  // A value of 100 for 3: the price to 3 decimals, or to the price decimals set.
  for (const auto& [decimals, price] : {std::pair{0, 33.333}, {2, 33.33}}) {
    Context c = wholesale();
    c.priceDecimals = decimals;
    Line v;
    v.kol = 3;
    v.pvbp = 100;
    auxcalc::Prepare(v, c, Field::Pvbp);
    EXPECT_EQ(v.pcbp, price) << decimals;
  }
  // A discount amount is a rate of the value before discounts (0 without one).
  for (const auto& [value, rate] : {std::pair{120.0, 12.5f}, {0.0, 0.f}}) {
    Line d;
    d.pvbp = value;
    d.ir = 15;
    auxcalc::Prepare(d, wholesale(), Field::Ir);
    EXPECT_EQ(d.sr, rate) << value;
  }
}

TEST(AuxCalc, ForeignCurrencyAndPricesWithTax) {
  // Euro years: home = foreign / rate; earlier: home = foreign x rate.
  for (const auto& [euro, rate, home] : {std::tuple{true, 1.08, 18.518519}, {false, 7.5, 150.0}}) {
    Context c = wholesale();
    c.currencyShown = true;
    c.euroYear = euro;
    c.rate = rate;
    Line l;
    l.kol = 2;
    l.pcbpv = 10.00;
    auxcalc::Prepare(l, c, Field::Pcbpv);
    EXPECT_EQ(l.pvbpv, 20.00);
    EXPECT_EQ(l.pvbp, home) << rate;
    EXPECT_EQ(l.pcbp, Round(home / 2, 6)) << rate;
  }
  // A gross price of 125 at 25 % is 100 net and 25 tax, and clears the four discounts.
  Line g;
  g.kol = 1;
  g.csp = 125;
  g.stp = 25;
  g.sr = 5;
  g.ssr = 2;
  g.ir = 1;
  g.isr = 1;
  Remembered r;
  EXPECT_TRUE(auxcalc::FieldLeft(g, r, wholesale(), Field::Csp));
  EXPECT_EQ(g.cbp, 100.00);
  EXPECT_EQ(g.ip, 25.00);
  EXPECT_EQ(g.csp, 125.00);
  EXPECT_EQ(g.sr, 0.f);
  EXPECT_EQ(g.ssr, 0.f);
  EXPECT_EQ(g.ir, 0.0);
  EXPECT_EQ(g.isr, 0.0);
  // A net price of 90 against a list price of 100 is a discount of 10; the recomputation
  // gives 90 back. Against a list price of 0 the rate stays and the net follows the list.
  Line n;
  n.kol = 1;
  n.pcbp = 100;
  n.cbp = 90;
  r = Remembered();
  auxcalc::FieldLeft(n, r, wholesale(), Field::Cbp);
  EXPECT_EQ(n.sr, 10.f);
  EXPECT_EQ(n.cbp, 90.00);
  Line z;
  z.kol = 1;
  z.sr = 3;
  z.cbp = 90;
  r = Remembered();
  auxcalc::FieldLeft(z, r, wholesale(), Field::Cbp);
  EXPECT_EQ(z.sr, 3.f);
  EXPECT_EQ(z.cbp, 0.0);
}

TEST(AuxCalc, WithoutPriceMethodOnlyTheRememberedValuesFollow) {
  Context c;
  c.nic = 0;
  Line l;
  l.kol = 3;
  l.pcbp = 10;
  Remembered r;
  auxcalc::Izracun(l, r, c);
  EXPECT_EQ(l.pvbp, 0.0);
  EXPECT_EQ(r.kol, 3.f);
  EXPECT_EQ(r.pcbp, 10.0);
}
