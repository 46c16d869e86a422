#include <gtest/gtest.h>

#include "trade/salesline.h"

// Expected figures were worked with Python's decimal module (ROUND_HALF_EVEN), step by step
// as the chain states them.

using salesline::Field;
using salesline::Line;

namespace {

salesline::Context wholesale() {
  salesline::Context c;
  c.method = 1;
  return c;
}

salesline::Context retail() {
  salesline::Context c;
  c.method = 2;
  return c;
}

}  // namespace

// The wholesale line of ten at 12.50 with 10 % and 5 % discounts: the second discount's tie
// 5.625 goes to the even 5.62, and each value is rounded where the chain rounds it.
TEST(SalesLine, WholesaleChain) {
  Line l;
  l.kol = 10;
  l.pcbp = 12.5;
  l.nc = 8;
  l.sr = 10;
  l.ssr = 5;
  l.stp = 25;
  salesline::Last last;
  salesline::Obracun(l, wholesale(), last);
  const std::pair<double, double> expect[] = {
      {l.pvbp, 125.00}, {l.nv, 80.00},   {l.ir, 12.50}, {l.cr, 1.25},   {l.isr, 5.62},
      {l.cbp, 10.69},   {l.vbp, 106.88}, {l.ip, 26.72}, {l.csp, 13.36}, {l.vsp, 133.60}};
  for (size_t i = 0; i < std::size(expect); ++i)
    EXPECT_DOUBLE_EQ(expect[i].first, expect[i].second) << i;
  // Twice in a row changes nothing; a discount alone does not take the list value again.
  Line again = l;
  salesline::Obracun(again, wholesale(), last);
  EXPECT_DOUBLE_EQ(again.vsp, l.vsp);
  again.pvbp = 124;
  again.sr = 0;
  EXPECT_TRUE(salesline::FieldLeft(again, wholesale(), last, Field::Sr));
  EXPECT_DOUBLE_EQ(again.pvbp, 124);
  EXPECT_DOUBLE_EQ(again.vbp, 117.80);
}

// The retail line of three at 19.99 with 10 %, and the retail discount columns of the line.
TEST(SalesLine, RetailChainAndDiscountColumns) {
  Line l;
  l.kol = 3;
  l.pcsp = 19.99;
  l.smpr = 10;
  l.stp = 25;
  salesline::Last last;
  salesline::Obracun(l, retail(), last);
  const std::pair<double, double> expect[] = {{l.pvsp, 59.97}, {l.impr, 6.00},    {l.csp, 17.99},
                                              {l.vsp, 53.97},  {l.ip, 10.79},     {l.cbp, 14.39},
                                              {l.vbp, 43.18},  {l.cr, 2.00},      {l.sr, 10},
                                              {l.pvbp, 47.98}, {l.pcbp, 15.9933}, {l.ir, 4.80}};
  for (size_t i = 0; i < std::size(expect); ++i)
    EXPECT_DOUBLE_EQ(expect[i].first, expect[i].second) << i;
  const salesline::MaloprodajniPopust p = salesline::Popust(l, 2);
  EXPECT_DOUBLE_EQ(p.msr, 10);
  EXPECT_DOUBLE_EQ(p.mpvsp, 6.00);
  EXPECT_DOUBLE_EQ(p.mpip, 1.20);
  EXPECT_DOUBLE_EQ(p.mpvbp, 4.80);
  EXPECT_DOUBLE_EQ(salesline::Popust(l, 1).mpvsp, 0);
}

// Edges: 20 % off 125.00 at 25 %; a 100 % retail discount; a rate of 0; a quantity of 0; the
// completed share of profile 74; a unit price of another method.
TEST(SalesLine, Edges) {
  struct Case {
    const char* name;
    salesline::Context ctx;
    Line in;
    std::vector<std::pair<double Line::*, double>> out;
  };
  salesline::Context p74 = wholesale();
  p74.profile = 74;
  salesline::Context none;
  none.method = 3;
  Line retail20;
  retail20.kol = 1, retail20.pcsp = 125, retail20.smpr = 20, retail20.stp = 25;
  Line retail100;
  retail100.kol = 2, retail100.pcsp = 50, retail100.smpr = 100, retail100.stp = 25;
  Line rate0;
  rate0.kol = 2, rate0.pcbp = 4.99, rate0.cpn = 0.10, rate0.stp = 0;
  Line kol0;
  kol0.kol = 0, kol0.pcbp = 10, kol0.sr = 10, kol0.stp = 25;
  Line done80;
  done80.kol = 1, done80.pcbp = 100, done80.sr = 80;
  Line other;
  other.kol = 2, other.pcbp = 3, other.pvbp = 7;
  const Case cases[] = {
      {"retail 20 %",
       retail(),
       retail20,
       {{&Line::csp, 100}, {&Line::cbp, 80}, {&Line::pvbp, 100}, {&Line::sr, 20}, {&Line::ip, 20}}},
      {"retail 100 %",
       retail(),
       retail100,
       {{&Line::csp, 0}, {&Line::vsp, 0}, {&Line::pvbp, 0}, {&Line::pcbp, 0}, {&Line::impr, 100}}},
      {"rate 0",
       wholesale(),
       rate0,
       {{&Line::ip, 0}, {&Line::csp, 5.09}, {&Line::vpn, 0.20}, {&Line::vsp, 10.18}}},
      {"quantity 0",
       wholesale(),
       kol0,
       {{&Line::pvbp, 0}, {&Line::ir, 0}, {&Line::cr, 0}, {&Line::vsp, 0}, {&Line::cbp, 9}}},
      {"profile 74", p74, done80, {{&Line::cbp, 80}, {&Line::ir, 20}, {&Line::vbp, 80}}},
      {"other method", none, other, {{&Line::pvbp, 7}, {&Line::vsp, 0}}},
  };
  for (const Case& c : cases) {
    Line l = c.in;
    salesline::Last last;
    salesline::Obracun(l, c.ctx, last);
    for (const auto& [field, value] : c.out) EXPECT_DOUBLE_EQ(l.*field, value) << c.name;
    EXPECT_DOUBLE_EQ(last.kol, l.kol) << c.name;
  }
}

// Entries worked back: a list value of 100.00 for three at two price decimals, a field left
// unchanged, the typed tax amount of the shift mode, the price with tax.
TEST(SalesLine, FieldEntries) {
  salesline::Context ctx = wholesale();
  ctx.priceDecimals = 2;
  Line l;
  l.kol = 3;
  l.pcbp = 10;
  l.stp = 25;
  salesline::Last last;
  salesline::Obracun(l, ctx, last);
  EXPECT_FALSE(salesline::FieldLeft(l, ctx, last, Field::Pcbp));
  l.pvbp = 100;
  EXPECT_TRUE(salesline::FieldLeft(l, ctx, last, Field::Pvbp));
  EXPECT_DOUBLE_EQ(l.pcbp, 33.33);
  EXPECT_DOUBLE_EQ(l.pvbp, 99.99);
  EXPECT_DOUBLE_EQ(l.vsp, 124.99);

  // Shift mode: the typed tax stays through later recomputations, the value follows it.
  ctx.shift = true;
  EXPECT_DOUBLE_EQ(l.ip, 25);
  EXPECT_FALSE(salesline::FieldLeft(l, ctx, last, Field::Ip));
  l.ip = 24;
  EXPECT_TRUE(salesline::FieldLeft(l, ctx, last, Field::Ip));
  EXPECT_DOUBLE_EQ(l.vsp, 123.99);
  l.kol = 4;
  EXPECT_TRUE(salesline::FieldLeft(l, ctx, last, Field::Kol));
  EXPECT_DOUBLE_EQ(l.pvbp, 133.32);
  EXPECT_DOUBLE_EQ(l.ip, 24);
  EXPECT_DOUBLE_EQ(l.vsp, 157.32);

  // A price with tax entered: tax taken out, discounts cleared.
  ctx.shift = false;
  l.sr = 5;
  salesline::Obracun(l, ctx, last);
  l.csp = 12.50;
  EXPECT_TRUE(salesline::FieldLeft(l, ctx, last, Field::Csp));
  EXPECT_DOUBLE_EQ(l.cbp, 10);
  EXPECT_DOUBLE_EQ(l.sr, 0);
  EXPECT_DOUBLE_EQ(l.pcbp, 10);
  EXPECT_DOUBLE_EQ(l.vsp, 50);
}

// The currency sub-chain: from the euro year the rate multiplies the list value into the
// currency and divides it back, before it the other way round.
TEST(SalesLine, ForeignCurrency) {
  struct Case {
    bool euro;
    double rate, pvbpv, pcbpv, pcbp, pvbp;
  };
  for (const Case& c : {Case{false, 7.5345, 3.99, 1.33, 10.020885, 30.06},
                        Case{true, 1.0823, 32.50, 10.833333, 10.009548, 30.03}}) {
    salesline::Context ctx = wholesale();
    ctx.foreign = true;
    ctx.rate = c.rate;
    ctx.euroYear = c.euro;
    Line l;
    l.kol = 3;
    l.pcbp = 10.01;
    salesline::Last last;
    EXPECT_TRUE(salesline::FieldLeft(l, ctx, last, Field::Pcbp));
    EXPECT_DOUBLE_EQ(l.pvbpv, c.pvbpv) << c.euro;
    EXPECT_DOUBLE_EQ(l.pcbpv, c.pcbpv) << c.euro;
    EXPECT_DOUBLE_EQ(l.pcbp, c.pcbp) << c.euro;
    EXPECT_DOUBLE_EQ(l.pvbp, c.pvbp) << c.euro;
  }
}

TEST(SalesLine, TaxShareAndTotals) {
  EXPECT_FLOAT_EQ(salesline::Udio(25), 20);
  EXPECT_FLOAT_EQ(salesline::Udio(13), 11.5044f);
  EXPECT_FLOAT_EQ(salesline::Udio(5), 4.7619f);
  const salesline::Totals t = salesline::Udjel(53.97, 6.00, 47.98, 4.80, 0, 43.18, 10.79, 0);
  const double expect[9] = {59.97, 6.00, 47.98, 4.80, 0, 43.18, 10.79, 0, 53.97};
  for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(t.v[i], expect[i]) << i;
  salesline::Totals sum;
  sum += t;
  sum += t;
  EXPECT_DOUBLE_EQ((sum - t).v[0], 59.97);
}
