#include <gtest/gtest.h>

#include "company/recordset.h"
#include "procurement/reckoning/depcosts.h"
#include "procurement/reckoning/discounts.h"
#include "procurement/reckoning/shrinkage.h"
#include "procurement/reckoning/vatsummary.h"
#include "schema/sy_tabledef.h"

namespace {

constexpr double kEps = 1e-9;

Currency money(double v) {
  return Currency::fromDouble(v);
}

}  // namespace

TEST(Discounts, ChainedOnWhatIsLeft) {
  discounts::Rabati r;
  r.bfv = 1000;
  discounts::Stavka_Ucitaj(r);
  r.srn[0] = 10;
  EXPECT_TRUE(discounts::RateLeft(r, 0));
  r.srn[1] = 5;
  EXPECT_TRUE(discounts::RateLeft(r, 1));
  EXPECT_NEAR(r.irn[0], 100, kEps);
  EXPECT_NEAR(r.irn[1], 45, kEps);
  EXPECT_NEAR(r.ir, 145, kEps);
  EXPECT_NEAR(r.sr, 14.5, kEps);
  EXPECT_FALSE(discounts::RateLeft(r, 1));
  // An amount typed gives its rate on its own base, and the amount stays.
  r.irn[2] = 50;
  EXPECT_TRUE(discounts::AmountLeft(r, 2));
  EXPECT_NEAR(r.srn[2], 5.847953, kEps);
  EXPECT_NEAR(r.irn[2], 50, kEps);
  EXPECT_NEAR(r.ir, 195, kEps);
  EXPECT_FALSE(discounts::AmountLeft(r, 2));
}

TEST(Discounts, OpeningAndZeroBase) {
  // A total typed in the line becomes the first discount.
  discounts::Rabati typed;
  typed.bfv = 1000;
  typed.sr = 12;
  typed.ir = 120;
  typed.srn[3] = 7;
  discounts::Stavka_Ucitaj(typed);
  EXPECT_EQ(typed.srn[0], 12);
  EXPECT_EQ(typed.irn[0], 120);
  EXPECT_EQ(typed.srn[3], 0);
  // Parts that make up the total stay.
  discounts::Rabati parts;
  parts.bfv = 1000;
  parts.sr = 14.5;
  parts.ir = 145;
  parts.srn[0] = 10;
  parts.irn[0] = 100;
  parts.srn[1] = 5;
  parts.irn[1] = 45;
  discounts::Stavka_Ucitaj(parts);
  EXPECT_EQ(parts.srn[1], 5);
  // No gross value: amounts and rates are 0.
  discounts::Rabati zero;
  discounts::Stavka_Ucitaj(zero);
  zero.srn[0] = 10;
  discounts::RateLeft(zero, 0);
  EXPECT_EQ(zero.irn[0], 0);
  EXPECT_EQ(zero.sr, 0);
  zero.irn[1] = 30;
  discounts::AmountLeft(zero, 1);
  EXPECT_EQ(zero.srn[1], 0);
  EXPECT_EQ(zero.irn[1], 0);
}

TEST(Shrinkage, QuantityFromRateHasTwoDecimals) {
  EXPECT_NEAR(shrinkage::KolicinaIzStope(2, 1234.567), 24.69, kEps);
  EXPECT_EQ(shrinkage::KolicinaIzStope(0, 50), 0);
}

TEST(VatSummary, BasesMode) {
  using namespace vatsummary;
  struct Case {
    int row;
    double t, s;
  };
  // Row III.1 carries the tax in the total; III.3 is self-assessed.
  for (const Case& c : {Case{0, 135, 25}, Case{2, 110, 25}}) {
    PdvRekap p;
    p.row = c.row;
    p[N] = money(10);
    FieldLeft(p, N);
    p[B25] = money(100);
    EXPECT_TRUE(FieldLeft(p, B25));
    EXPECT_EQ(p[V25], money(25)) << c.row;
    EXPECT_EQ(p[S], money(c.s)) << c.row;
    EXPECT_EQ(p[T], money(c.t)) << c.row;
    // Leaving unchanged fields drifts nothing.
    for (int f = T; f < S; ++f) EXPECT_FALSE(FieldLeft(p, Amount(f))) << f;
  }
  // A tax typed in the bases mode moves the total.
  PdvRekap p;
  p[B13] = money(100);
  FieldLeft(p, B13);
  EXPECT_EQ(p[V13], money(13));
  p[V13] = money(12);
  FieldLeft(p, V13);
  EXPECT_EQ(p[T], money(112));
  EXPECT_EQ(p[S], money(12));
}

TEST(VatSummary, TotalMode) {
  using namespace vatsummary;
  PdvRekap p;
  p.totalMode = true;
  p[T] = money(125);
  TotalChanged(p);
  EXPECT_EQ(p[V25], money(25));
  EXPECT_EQ(p[B25], money(100));
  EXPECT_EQ(p[S], money(25));
  // Once the total was remembered its changes wait for the field to be left.
  p[T] = money(200);
  TotalChanged(p);
  EXPECT_EQ(p[B25], money(100));
  p[T] = money(125);
  p[B5] = money(10);
  FieldLeft(p, B5);
  EXPECT_EQ(p[V5], money(0.5));
  EXPECT_EQ(p[V25], money(22.9));
  EXPECT_EQ(p[B25], money(91.6));
  EXPECT_EQ(p[S], money(23.4));
  // A tax typed makes the base of its rate take the rest; the total stays.
  PdvRekap q;
  q.totalMode = true;
  q[T] = money(226);
  q[V13] = money(26);
  FieldLeft(q, V13);
  EXPECT_EQ(q[B13], money(200));
  EXPECT_EQ(q[T], money(226));
  EXPECT_EQ(q[S], money(26));
  EXPECT_EQ(q.remembered[B13], money(200));
  EXPECT_EQ(q.remembered[B25], Currency());
  // Self-assessed: the tax comes on top of the total.
  PdvRekap g;
  g.totalMode = true;
  g.row = 3;
  g[T] = money(100);
  FieldLeft(g, T);
  EXPECT_EQ(g[B25], money(100));
  EXPECT_EQ(g[V25], money(25));
  // A 25 % base typed moves the total first; the remainder rule then settles the tax.
  PdvRekap b;
  b.totalMode = true;
  b[B25] = money(33.33);
  FieldLeft(b, B25);
  EXPECT_EQ(b[T], money(41.66));
  EXPECT_EQ(b[V25], money(8.33));
  EXPECT_EQ(b[B25], money(33.33));
}

TEST(VatSummary, FromLines) {
  using namespace vatsummary;
  PdvRekap p;
  p.remembered[T] = money(7);
  FromLines(p, std::vector<LineAmounts>{{money(0.5), money(100), 25},
                                        {money(0), money(40), 22},
                                        {money(0), money(10), 13},
                                        {money(0), money(20), 5},
                                        {money(0), money(8), 0}});
  EXPECT_EQ(p[B25], money(140));
  EXPECT_EQ(p[V25], money(35));
  EXPECT_EQ(p[B13], money(10));
  EXPECT_EQ(p[V13], money(1.3));
  EXPECT_EQ(p[B5], money(20));
  EXPECT_EQ(p[V5], money(1));
  EXPECT_EQ(p[N], money(8.5));
  EXPECT_EQ(p[S], money(37.3));
  EXPECT_EQ(p[T], money(8.5 + 170 + 37.3));
  EXPECT_EQ(p.remembered[T], money(7));
  FromLines(p, std::vector<LineAmounts>{});
  for (int f = T; f <= S; ++f) EXPECT_EQ(p.a[f], Currency()) << f;
  EXPECT_EQ(RowItems().size(), 8);
  EXPECT_EQ(RowItems()[7], "III.8. Pretporez pri uvozu - obračunsko plaćanje PDV-a");
}

TEST(DependentCosts, BaseAndRates) {
  using namespace depcosts;
  ZavisniTroskovi euro;
  euro.year = 2023;
  euro.tec = 1.1;
  euro.iruv = money(110);
  IruvChanged(euro);
  EXPECT_EQ(euro.ozt, money(100));
  OztChanged(euro);
  EXPECT_EQ(euro.iruv, money(110));

  ZavisniTroskovi kuna;
  kuna.year = 2022;
  kuna.tec = 7.5;
  kuna.iruv = money(10);
  IruvChanged(kuna);
  EXPECT_EQ(kuna.ozt, money(75));
  kuna.ozt = money(150);
  OztChanged(kuna);
  EXPECT_EQ(kuna.iruv, money(20));
  EXPECT_EQ(kuna.ozt, money(150));

  // A rate of 0 from 2023 takes the typed base back to 0 through the amount in currency.
  ZavisniTroskovi zero;
  zero.year = 2025;
  zero.iruv = money(50);
  IruvChanged(zero);
  EXPECT_EQ(zero.ozt, Currency());
  zero.ozt = money(80);
  OztChanged(zero);
  EXPECT_EQ(zero.iruv, Currency());
  EXPECT_EQ(zero.ozt, Currency());

  ZavisniTroskovi z;
  z.ozt = money(1000);
  z.amount[Car] = money(25);
  z.amount[Tra] = money(12.5);
  ZavisniTroskovi_Preracunaj(z);
  EXPECT_NEAR(z.rate[Car], 2.5, kEps);
  EXPECT_NEAR(z.rate[Tra], 1.25, kEps);
  EXPECT_EQ(z.izt, money(37.5));
  EXPECT_NEAR(z.szt, 3.75, kEps);
  z.ozt = Currency();
  ZavisniTroskovi_Preracunaj(z);
  EXPECT_EQ(z.szt, 0);
  EXPECT_EQ(z.izt, money(37.5));
  z.ozt = money(3);
  z.amount[Car] = money(1);
  z.amount[Tra] = Currency();
  ZavisniTroskovi_Preracunaj(z);
  EXPECT_NEAR(z.rate[Car], 33.333333, kEps);
}

TEST(DependentCosts, SpreadOverTheLines) {
  Recordset lines;
  for (const char* f : {"PNAB_KOL", "PNAB_SZT", "PNAB_SM"})
    lines.Fields().Append(f, AdoType::Single);
  for (const char* f : {"PNAB_NFV", "PNAB_IZT", "PNAB_NC", "PNAB_NV", "PNAB_VBP", "PNAB_IM"})
    lines.Fields().Append(f, AdoType::Currency);
  ASSERT_TRUE(lines.Open());
  auto add = [&](double kol, double nfv, double vbp) {
    lines.AddNew();
    lines.Fields("PNAB_KOL").SetValue(kol);
    lines.Fields("PNAB_NFV").SetValue(QVariant::fromValue(money(nfv)));
    lines.Fields("PNAB_NV").SetValue(QVariant::fromValue(money(nfv)));
    lines.Fields("PNAB_VBP").SetValue(QVariant::fromValue(money(vbp)));
    lines.Fields("PNAB_IM").SetValue(QVariant::fromValue(money(vbp - nfv)));
    lines.Update();
  };
  add(3, 100, 120);
  add(0, 10, 0);
  lines.MoveFirst();
  const depcosts::Totals t = depcosts::AzurirajPozicije(lines, 3.75);
  EXPECT_EQ(lines.AbsolutePosition(), 1);
  auto money2 = [&](int row, const char* f) {
    return lines.ValueAt(row, lines.FieldIndex(f)).value<Currency>();
  };
  EXPECT_EQ(money2(0, "PNAB_IZT"), money(3.75));
  EXPECT_EQ(money2(0, "PNAB_NV"), money(103.75));
  EXPECT_EQ(money2(0, "PNAB_NC"), money(34.58));
  EXPECT_EQ(money2(0, "PNAB_IM"), money(16.25));
  EXPECT_NEAR(lines.ValueAt(0, lines.FieldIndex("PNAB_SM")).toDouble(), 15.662651, 1e-5);
  EXPECT_FLOAT_EQ(lines.ValueAt(0, lines.FieldIndex("PNAB_SZT")).toFloat(), 3.75f);
  // Quantity 0 gives price 0.
  EXPECT_EQ(money2(1, "PNAB_NC"), Currency());
  EXPECT_EQ(money2(1, "PNAB_IZT"), money(0.38));
  EXPECT_EQ(t.izt, money(3.75 + 0.38));
  EXPECT_EQ(t.nv, money(3.75 + 0.38));
  EXPECT_EQ(t.im, -money(3.75 + 0.38));

  // The costs are rounded line by line: no remainder is carried.
  Recordset three;
  for (const char* f : {"PNAB_KOL", "PNAB_SZT", "PNAB_SM"})
    three.Fields().Append(f, AdoType::Single);
  for (const char* f : {"PNAB_NFV", "PNAB_IZT", "PNAB_NC", "PNAB_NV", "PNAB_VBP", "PNAB_IM"})
    three.Fields().Append(f, AdoType::Currency);
  ASSERT_TRUE(three.Open());
  for (int i = 0; i < 3; ++i) {
    three.AddNew();
    three.Fields("PNAB_KOL").SetValue(1);
    three.Fields("PNAB_NFV").SetValue(QVariant::fromValue(money(10)));
    three.Update();
  }
  EXPECT_EQ(depcosts::AzurirajPozicije(three, 33.333333).izt, money(9.99));
}
