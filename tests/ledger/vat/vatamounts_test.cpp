#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "core/format.h"
#include "ledger/vat/vatamounts.h"

using pdvk::Kontrole;

namespace {

using Polja = std::initializer_list<std::pair<const char*, double>>;

QString n(const char* stem) {
  return QStringLiteral("tdbn_pdvk_") + QLatin1String(stem);
}

Currency c(double v) {
  return Currency::fromDouble(v);
}

// An empty record of the book with the given amounts, remembered as loaded.
struct Zapis {
  Kontrole k = pdvk::Prazno();
  Kontrole pamti;
  pdvk::Okolnosti o;
  int knjiga;
  explicit Zapis(int knjiga, Polja p = {}, int vrsta = 0) : knjiga(knjiga) {
    k.insert(knjiga == pdvk::Ura ? QStringLiteral("cbox_pdvk_1pdvobr")
                                 : QStringLiteral("cbox_pdvk_2pdvobr"),
             vrsta);
    k.insert(QStringLiteral("cbox_pdvk_z"), 0);
    postavi(p);
    pdvk::Zapamti(k, knjiga, pamti);
  }
  void postavi(Polja p) {
    for (const auto& [s, v] : p) k.insert(n(s), QVariant::fromValue(c(v)));
  }
  // The user types into a field and leaves it.
  bool upisi(const char* s, double v) {
    k.insert(n(s), QVariant::fromValue(c(v)));
    return knjiga == pdvk::Ura ? pdvk::UraNapusteno(n(s), k, pamti, o)
                               : pdvk::IraNapusteno(n(s), k, pamti, o);
  }
  Currency operator[](const char* s) const { return k.value(n(s)).value<Currency>(); }
};

// Every listed field holds its figure, to the cent.
void expectFields(const Zapis& z, Polja p) {
  for (const auto& [s, v] : p) EXPECT_EQ(z[s], c(v)) << s;
}

}  // namespace

TEST(VatAmountsReceived, TotalDistributedByKindAndDeductibility) {
  struct Case {
    int vrsta, z;
    double total;
    Polja want;
  };
  const Case cases[] = {
      // III.1: VAT inside the total, deductible.
      {0,
       0,
       1250,
       {{"1osn25", 1000}, {"1p25mo", 250}, {"1p25no", 0}, {"1poruk", 250}, {"1racuk", 1250}}},
      // "3 - Ne može se odbiti": all non-deductible.
      {0,
       2,
       1250,
       {{"1osn25", 1000}, {"1p25mo", 0}, {"1p25no", 250}, {"1poruk", 250}, {"1racuk", 1250}}},
      // III.3 self-assessed: VAT on top, the total stays.
      {2, 0, 1000, {{"1osn25", 1000}, {"1p25mo", 250}, {"1poruk", 250}, {"1racuk", 1000}}},
  };
  for (const Case& t : cases) {
    Zapis z(pdvk::Ura, {}, t.vrsta);
    z.k.insert(QStringLiteral("cbox_pdvk_z"), t.z);
    EXPECT_TRUE(z.upisi("1racuk", t.total));
    expectFields(z, t.want);
  }
}

TEST(VatAmountsReceived, BasesBalanceOnTheTotal) {
  // A 5 % base typed on an empty record: the 25 % base takes the negative remainder.
  Zapis z(pdvk::Ura);
  z.upisi("1osn05", 100);
  expectFields(z,
               {{"1p05mo", 5}, {"1osn25", -84}, {"1p25mo", -21}, {"1poruk", -16}, {"1racuk", 0}});
  // The 25 % base typed next: the total follows the bases.
  z.upisi("1osn25", 1000);
  expectFields(z, {{"1p25mo", 250}, {"1poruk", 255}, {"1racuk", 1355}});

  // With a total of 1250.00, a 5 % base of 100.00: 20 % of the gross 1145.00.
  Zapis g(pdvk::Ura);
  g.upisi("1racuk", 1250);
  g.upisi("1osn05", 100);
  expectFields(
      g, {{"1p05mo", 5}, {"1p25mo", 229}, {"1osn25", 916}, {"1poruk", 234}, {"1racuk", 1250}});
}

TEST(VatAmountsReceived, SplitTypedEarlierStays) {
  struct Case {
    double mo, no;
    double wantMo, wantNo;
  };
  const Case cases[] = {{100, 50, 200, 50}, {0, 30, 0, 250}, {70, 0, 250, 0}};
  for (const Case& t : cases) {
    Zapis z(pdvk::Ura, {{"1racuk", 1250}, {"1p25mo", t.mo}, {"1p25no", t.no}});
    z.upisi("1osn00", 0.001);  // a base left changed runs the recompute
    z.upisi("1osn00", 0);
    expectFields(z, {{"1p25mo", t.wantMo}, {"1p25no", t.wantNo}, {"1osn25", 1000}});
  }
}

TEST(VatAmountsReceived, TypedTaxSplitsOrCorrectsWithinOne) {
  struct Case {
    double mo;
    Polja want;
  };
  const Case cases[] = {
      // More than 1.00 off: the rest is non-deductible, totals untouched.
      {125, {{"1p25no", 125}, {"1poruk", 250}, {"1racuk", 1250}}},
      // Within 1.00: a correction of the tax, the totals follow.
      {250.40, {{"1p25no", 0}, {"1poruk", 250.40}, {"1racuk", 1250.40}}},
      // Exactly 1.00 is still a correction.
      {249, {{"1p25no", 0}, {"1poruk", 249}, {"1racuk", 1249}}},
  };
  for (const Case& t : cases) {
    Zapis z(pdvk::Ura);
    z.upisi("1racuk", 1250);
    z.upisi("1p25mo", t.mo);
    expectFields(z, t.want);
    EXPECT_EQ(z["1p25mo"], c(t.mo));
  }
  // Typing the non-deductible part moves the rest to deductible.
  Zapis z(pdvk::Ura);
  z.upisi("1racuk", 1250);
  z.upisi("1p25no", 50);
  expectFields(z, {{"1p25mo", 200}, {"1poruk", 250}});
}

TEST(VatAmountsReceived, TotalInputVatToASingleRate) {
  // No 25 % base, only a 13 % base: the whole typed amount is the 13 % tax.
  Zapis z(pdvk::Ura, {{"1osn13", 1000}, {"1racuk", 1130}, {"1p13mo", 130}, {"1poruk", 130}});
  z.upisi("1poruk", 131);
  expectFields(z, {{"1p13mo", 131}, {"1p25mo", 0}, {"1racuk", 1131}});
  // With a 25 % base the 25 % tax takes what the base-computed rates leave.
  Zapis y(pdvk::Ura);
  y.upisi("1racuk", 1250);
  y.upisi("1osn05", 100);
  y.upisi("1poruk", 240);
  expectFields(y, {{"1p05mo", 5}, {"1p25mo", 235}, {"1racuk", 1256}});
}

TEST(VatAmountsReceived, UnchangedOrFreeFieldRecomputesNothing) {
  Zapis z(pdvk::Ura);
  z.upisi("1racuk", 1250);
  z.upisi("1p25mo", 125);
  const Kontrole before = z.k;
  EXPECT_FALSE(pdvk::UraNapusteno(n("1racuk"), z.k, z.pamti, z.o));
  EXPECT_FALSE(pdvk::UraNapusteno(n("1osn05"), z.k, z.pamti, z.o));
  EXPECT_EQ(z.k, before);

  z.o.slobodno = true;
  EXPECT_FALSE(z.upisi("1racuk", 2000));
  EXPECT_FALSE(z.upisi("1osn05", 100));
  expectFields(z, {{"1osn25", 1000}, {"1p25no", 125}, {"1poruk", 250}, {"1osnno", 0}});

  // Outside the VAT system the total is copied as not subject to tax even then.
  z.o.orac = 0;
  z.upisi("1racuk", 500);
  EXPECT_EQ(z["1osnno"], c(500));
  Zapis out(pdvk::Ura);
  out.o.orac = 0;
  out.upisi("1racuk", 500);
  expectFields(out, {{"1osnno", 500}, {"1osn25", 0}, {"1poruk", 0}, {"1racuk", 500}});
}

TEST(VatAmountsReceived, KindChangeRedistributesAndHalfDeduction) {
  Zapis z(pdvk::Ura);
  z.upisi("1racuk", 1250);
  z.k.insert(QStringLiteral("cbox_pdvk_1pdvobr"), 2);
  pdvk::UraVrsta(z.k, z.pamti, z.o);
  expectFields(z, {{"1osn25", 1250}, {"1poruk", 312.50}, {"1p25mo", 312.50}, {"1racuk", 1250}});

  Zapis h(pdvk::Ura, {{"1osn25", 1000}, {"1poruk", 250}, {"1racuk", 1250}});
  pdvk::UraObracunaj(h.k);
  expectFields(
      h,
      {{"1p25mo", 125}, {"1p25no", 125}, {"1pdvaddosn1", 500}, {"1poruk", 250}, {"1racuk", 1250}});
}

TEST(VatAmountsIssued, GrossTotalSplitByTheFactors) {
  struct Case {
    Polja before;
    double total;
    Polja want;
  };
  const Case cases[] = {
      {{}, 1250, {{"2osn25", 1000}, {"2por25", 250}, {"2racuk", 1250}}},
      // 1050 × 4.7619 / 100 = 49.99995
      {{{"2osn05", 1}}, 1050, {{"2por05", 50}, {"2osn05", 1000}, {"2racuk", 1050}}},
      {{{"2osn05", 1}},
       1050000,
       {{"2por05", 49999.95}, {"2osn05", 1000000.05}, {"2racuk", 1050000}}},
      {{{"2osn13", 1}}, 1130, {{"2por13", 130}, {"2osn13", 1000}}},
      {{{"2osn10", 1}}, 1100, {{"2por10", 100}, {"2osn10", 1000}}},
      {{{"2osn25", 1}, {"2osn05", 100}, {"2por05", 5}},
       1355,
       {{"2osn25", 1000}, {"2por25", 250}, {"2osn05", 100}, {"2por05", 5}}},
      // 5 % with 13 %: nothing moves, the total is the sum of the parts.
      {{{"2osn05", 100}, {"2por05", 5}, {"2osn13", 100}, {"2por13", 13}},
       999,
       {{"2osn05", 100}, {"2osn13", 100}, {"2racuk", 218}}},
  };
  for (const Case& t : cases) {
    Zapis z(pdvk::Ira, t.before);
    z.upisi("2racuk", t.total);
    expectFields(z, t.want);
  }
}

TEST(VatAmountsIssued, BasesAndTaxesTypedByHand) {
  Zapis z(pdvk::Ira);
  z.upisi("2osn25", 1000);
  expectFields(z, {{"2por25", 250}, {"2racuk", 1250}});
  // With the 25 % base set a typed 5 % tax stands; the 25 % rate absorbs the difference.
  Zapis y(pdvk::Ira,
          {{"2racuk", 1355}, {"2osn25", 1000}, {"2por25", 250}, {"2osn05", 100}, {"2por05", 5}});
  y.upisi("2por05", 6);
  expectFields(y, {{"2por05", 6}, {"2osn25", 999.20}, {"2por25", 249.80}, {"2racuk", 1355}});
  // A single 5 % rate: the typed tax is computed again from the total.
  Zapis s(pdvk::Ira, {{"2racuk", 1050}, {"2osn05", 1000}, {"2por05", 50}});
  s.upisi("2por05", 40);
  expectFields(s, {{"2por05", 50}, {"2osn05", 1000}});
}

TEST(VatAmountsIssued, NonTaxableKindsAndParts) {
  Zapis z(pdvk::Ira);
  z.upisi("2racuk", 800);
  expectFields(z, {{"2osn25", 640}, {"2por25", 160}});
  z.k.insert(QStringLiteral("cbox_pdvk_2pdvobr"), 3);
  pdvk::IraVrsta(z.k, z.pamti);
  expectFields(z, {{"2osnnpo", 800},
                   {"2osnnpo03", 800},
                   {"2osnnpo08", 0},
                   {"2osn25", 0},
                   {"2por25", 0},
                   {"2racuk", 800}});
  z.k.insert(QStringLiteral("cbox_pdvk_2pdvobr"), 0);
  pdvk::IraVrsta(z.k, z.pamti);
  expectFields(
      z, {{"2osnnpo", 0}, {"2osnnpo03", 0}, {"2osn25", 640}, {"2por25", 160}, {"2racuk", 800}});

  // Row I.8 takes what the other parts leave of a typed non-taxable amount.
  struct Case {
    double dio3, want8;
  };
  for (const Case& t : {Case{0, 300}, Case{100, 200}}) {
    Zapis p(pdvk::Ira, {{"2osnnpo03", t.dio3}});
    p.upisi("2osnnpo", 300);
    EXPECT_EQ(p["2osnnpo08"], c(t.want8));
  }

  // Outside the VAT system the total is non-taxable, in row I.8 or the kind's own row.
  for (const auto& [vrsta, dio] : {std::pair{0, "2osnnpo08"}, std::pair{5, "2osnnpo05"}}) {
    Zapis o(pdvk::Ira, {}, vrsta);
    o.o.orac = 0;
    o.upisi("2racuk", 500);
    expectFields(o, {{"2osnnpo", 500}, {dio, 500}, {"2osn25", 0}, {"2racuk", 500}});
  }
}

// The rounding of the amounts is the double as computed, half to even: the same doubles
// through Python's decimal ROUND_HALF_EVEN give the same cents.
TEST(VatAmountsRounding, AgreesWithDecimalHalfEven) {
  const std::pair<double, double> steps[] = {
      {1050, 4.7619}, {1050000, 4.7619}, {1130, 11.5044}, {1100, 9.0909}, {1250, 20},  {1145, 20},
      {-105, 20},     {1250, 25},        {0.125, 100},    {0.135, 100},   {2.675, 100}};
  QStringList doubles;
  for (const auto& [a, f] : steps) doubles << QString::number(a * f / 100 * 100, 'g', 17);
  QStringList args{QStringLiteral("-c"),
                   QStringLiteral("import sys\nfrom decimal import Decimal, ROUND_HALF_EVEN\n"
                                  "for a in sys.argv[1:]: print(Decimal(float(a)).quantize("
                                  "Decimal(1), rounding=ROUND_HALF_EVEN))")};
  QProcess py;
  py.start(QStringLiteral("python3"), args + doubles);
  ASSERT_TRUE(py.waitForFinished(20000)) << "python3 did not run";
  const QStringList got =
      QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(got.size(), doubles.size());
  for (int i = 0; i < got.size(); ++i) {
    const auto [a, f] = steps[i];
    EXPECT_EQ(Round(a * f / 100, 2), got[i].toDouble() / 100) << a << " x " << f;
  }
}

// A slot's button fills only an empty slot of an invoice not yet paid in full.
TEST(VatAmountsPayments, ButtonTakesOnlyAnOpenBalance) {
  struct Case {
    const char* what;
    double paid901, invoice;
    bool dated902;
    bool fills;
  };
  const Case cases[] = {{"open 600.00", 400, 1000, false, true},
                        {"a dated empty slot", 400, 1000, true, false},
                        {"paid in full", 1000, 1000, false, false},
                        {"paid above the invoice", 1200, 1000, false, false}};
  const QDate today(2024, 3, 5);
  for (const Case& t : cases) {
    Kontrole k = pdvk::Prazno();
    k.insert(pdvk::Slot(901, 'i'), QVariant::fromValue(c(t.paid901)));
    if (t.dated902) k.insert(pdvk::Slot(902, 'd'), today);
    EXPECT_EQ(pdvk::NaplataOstatak(902, c(t.invoice), today, k), t.fills) << t.what;
    EXPECT_EQ(k.value(pdvk::Slot(902, 'i')).value<Currency>(),
              t.fills ? c(t.invoice - t.paid901) : Currency())
        << t.what;
    if (t.fills) {
      EXPECT_EQ(pdvk::NaplateZbroji(k), c(t.invoice)) << t.what;
      EXPECT_EQ(k.value(pdvk::Slot(902, 'n')).toInt(), 1) << t.what;
      EXPECT_EQ(k.value(pdvk::Slot(902, 'u')).toInt(), 0) << t.what;
    }
  }
}
