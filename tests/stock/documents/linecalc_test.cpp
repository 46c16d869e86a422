#include "stock/documents/linecalc.h"
#include <gtest/gtest.h>
#include "stockdoctestdb.h"

using linecalc::Field;

namespace {

std::string text(Currency c) {
  return c.toPlainString().toStdString();
}

}  // namespace

// The worked lines of the price chain: retail units compute from the price with tax, the
// others from the price without tax; a rate of -100 leaves no tax share; a return fee stays
// out of the tax.
TEST(LineCalc, WorkedLines) {
  struct Case {
    const char* name;
    int unitType;
    double stp, kol;
    const char *nc, *nv, *cbp, *cpn, *csp;
    // expected
    const char *eCbp, *eVbp, *eCsp, *eVsp, *eIp;
    double eSm;
  };
  const Case cases[] = {
      {"retail from the purchase price", 5, 25, 3, "8", "24", "0", "0", "0",  //
       "8", "24", "10", "30", "6", 0},
      {"wholesale from the purchase price", 4, 25, 2, "10", "20", "0", "0", "0",  //
       "10", "20", "12.5", "25", "5", 0},
      {"rate -100 leaves no tax share", 5, -100, 1, "0", "0", "0", "0", "11",  //
       "11", "11", "11", "11", "0", 0},
      {"a return fee is not taxed", 5, 25, 2, "0", "0", "0", "1", "11",  //
       "8", "16", "11", "22", "4", 0},
  };
  for (const Case& c : cases) {
    linecalc::Line l;
    l.kol = c.kol;
    l.stp = c.stp;
    l.nc = money(c.nc);
    l.nv = money(c.nv);
    l.cbp = money(c.cbp);
    l.cpn = money(c.cpn);
    l.csp = money(c.csp);
    linecalc::Context ctx;
    ctx.unitType = c.unitType;
    linecalc::Stavka_Izracun(l, ctx);
    EXPECT_EQ(text(l.cbp), c.eCbp) << c.name;
    EXPECT_EQ(text(l.vbp), c.eVbp) << c.name;
    EXPECT_EQ(text(l.csp), c.eCsp) << c.name;
    EXPECT_EQ(text(l.vsp), c.eVsp) << c.name;
    EXPECT_EQ(text(l.ip), c.eIp) << c.name;
    EXPECT_DOUBLE_EQ(l.sm, c.eSm) << c.name;
  }
  EXPECT_DOUBLE_EQ(linecalc::TaxShare(25), 20.0);
  EXPECT_DOUBLE_EQ(linecalc::TaxShare(-100), 0.0);
}

// The rules of the fields left: values follow quantity and prices, the unit's leading price
// wins after a change of the other one, and quantity 0 does not divide.
TEST(LineCalc, FieldRules) {
  linecalc::Context retail;
  retail.unitType = 5;
  linecalc::Line l;
  l.stp = 25;
  l.kol = 4;
  l.nc = money("8");
  linecalc::FieldLeft(l, retail, Field::Nc);
  EXPECT_EQ(text(l.nv), "32");
  EXPECT_EQ(text(l.csp), "10");
  // A new price without tax in a retail unit yields the price with tax, from which the price
  // without tax follows again.
  l.cbp = money("9.99");
  linecalc::FieldLeft(l, retail, Field::Cbp);
  EXPECT_EQ(text(l.csp), "12.49");
  EXPECT_EQ(text(l.cbp), "9.99");
  EXPECT_EQ(text(l.vsp), "49.96");
  EXPECT_DOUBLE_EQ(l.sm, Round(100.0 * (l.vbp - l.nv).toDouble() / 32.0, 6));
  // The margin rate gives the prices in a wholesale unit.
  linecalc::Context whole;
  whole.unitType = 4;
  l.sm = 50;
  linecalc::FieldLeft(l, whole, Field::Sm);
  EXPECT_EQ(text(l.cbp), "12");
  EXPECT_EQ(text(l.vbp), "48");
  EXPECT_EQ(text(l.csp), "15");

  linecalc::Line z;
  z.kol = 0;
  z.nv = money("24");
  z.nc = money("8");
  linecalc::FieldLeft(z, whole, Field::Nv);
  EXPECT_EQ(text(z.nc), "0");
  z.vsp = money("7.5");
  linecalc::FieldLeft(z, retail, Field::Vsp);
  EXPECT_EQ(text(z.csp), "7.5");

  // Margin 0 without purchase values; over the purchase price when only the value is 0.
  linecalc::Line m;
  m.kol = 1;
  linecalc::Stavka_Izracun(m, whole);
  EXPECT_DOUBLE_EQ(m.sm, 0);
  m.nc = money("10");
  m.cbp = money("12");
  linecalc::Stavka_Izracun(m, whole);
  EXPECT_DOUBLE_EQ(m.sm, 20);
}

// Packages change the quantity only; the purchase value follows when the quantity is left.
// A value line in a correction keeps what was typed.
TEST(LineCalc, PackagesAndCorrectedValueLines) {
  linecalc::Context ctx;
  ctx.unitType = 4;
  ctx.packages = true;
  linecalc::Line l;
  l.part = 25;
  l.pak = 3;
  l.nc = money("2");
  linecalc::FieldLeft(l, ctx, Field::Pak);
  EXPECT_DOUBLE_EQ(l.kol, 75);
  EXPECT_EQ(text(l.nv), "0");
  linecalc::FieldLeft(l, ctx, Field::Kol);
  EXPECT_EQ(text(l.nv), "150");
  EXPECT_DOUBLE_EQ(l.pak, 3);

  linecalc::Context corr;
  corr.correction = true;
  corr.valueLine = true;
  linecalc::Line v;
  v.vsp = money("100");
  for (Field f : {Field::Vsp, Field::Csp, Field::Kol, Field::Nc}) linecalc::FieldLeft(v, corr, f);
  linecalc::Stavka_Izracun(v, corr);
  EXPECT_EQ(text(v.vsp), "100");
  EXPECT_EQ(text(v.csp), "0");
}

// Customer profile 14: the price with tax less 5 % and the margin it leaves; a field left as
// the chain wrote it changes nothing, a changed one gives the price with tax back.
TEST(LineCalc, PriceLessFivePercent) {
  linecalc::Context ctx;
  ctx.unitType = 5;
  linecalc::Line l;
  l.stp = 25;
  l.kol = 2;
  l.nc = money("8");
  l.nv = money("16");
  l.csp = money("12");
  linecalc::Stavka_Izracun(l, ctx);
  EXPECT_EQ(text(l.kcsp), "11.4");
  // KT = 20 % of 22.80 = 4.56; KM = 22.80 - 4.56 - 16 = 2.24; KSM = 14 %.
  EXPECT_DOUBLE_EQ(l.ksm, 14);
  const Currency csp = l.csp;
  linecalc::FieldLeft(l, ctx, Field::Kcsp);
  EXPECT_EQ(l.csp, csp);
  l.kcsp = money("9.5");
  linecalc::FieldLeft(l, ctx, Field::Kcsp);
  EXPECT_EQ(text(l.csp), "10");
  l.ksm = 0;
  linecalc::FieldLeft(l, ctx, Field::Ksm);
  EXPECT_EQ(text(l.kcsp), "10");    // 8 + 0 + 25 % tax
  EXPECT_EQ(text(l.csp), "10.53");  // 1.05263157 x 10
}
