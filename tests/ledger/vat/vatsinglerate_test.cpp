#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "ledger/vat/vatsinglerate.h"

using pdvk::Kontrole;
namespace js = pdvk::jednastopa;

namespace {

using Polja = std::initializer_list<std::pair<const char*, double>>;

QString n(const char* stem) {
  return QStringLiteral("tdbn_pdvk_") + QLatin1String(stem);
}
Currency c(double v) {
  return Currency::fromDouble(v);
}

struct Zapis {
  Kontrole k, pamti;
  int knjiga;
  double stopa = 25;
  Zapis(int knjiga, int z) : knjiga(knjiga) {
    k.insert(QStringLiteral("cbox_pdvk_z"), z);
    js::Zapamti(k, knjiga, pamti);
  }
  bool upisi(const char* s, double v) {
    k.insert(n(s), QVariant::fromValue(c(v)));
    return knjiga == pdvk::Ura ? js::UraNapusteno(n(s), k, pamti, stopa)
                               : js::IraNapusteno(n(s), k, pamti, stopa);
  }
  Currency operator[](const char* s) const { return k.value(n(s)).value<Currency>(); }
};

void expectFields(const Zapis& z, Polja p) {
  for (const auto& [s, v] : p) EXPECT_EQ(z[s], c(v)) << s;
}

}  // namespace

TEST(VatSingleRate, ShareOfVatInAGrossAmount) {
  const std::pair<double, double> cases[] = {{25, 20}, {17, 14.5299}, {0, 0}, {10, 9.0909}};
  for (const auto& [r, share] : cases) EXPECT_DOUBLE_EQ(js::Udio(r), share) << r;
}

TEST(VatSingleRate, ReceivedTotalSplitsByDeductibility) {
  struct Case {
    int z;
    Polja want;
  };
  const Case cases[] = {
      {0, {{"1osn22", 100}, {"1poruk", 25}, {"1p22mo", 25}, {"1p22no", 0}}},
      {1, {{"1osn22", 100}, {"1poruk", 25}, {"1p22mo", 0}, {"1p22no", 25}}},
  };
  for (const Case& t : cases) {
    Zapis z(pdvk::Ura, t.z);
    EXPECT_TRUE(z.upisi("1racuk", 125));
    expectFields(z, t.want);
  }
  // "1 - Može se odbiti" chosen afterwards moves the tax back.
  Zapis z(pdvk::Ura, 1);
  z.upisi("1racuk", 125);
  js::Odbitak(0, z.k);
  expectFields(z, {{"1p22mo", 25}, {"1p22no", 0}});

  // The base typed: the tax by the rate, the total follows.
  Zapis b(pdvk::Ura, 0);
  b.upisi("1osn00", 10);
  b.upisi("1osn22", 100);
  expectFields(b, {{"1poruk", 25}, {"1p22mo", 25}, {"1racuk", 135}});
  // Unchanged: nothing.
  const Kontrole before = b.k;
  EXPECT_FALSE(js::UraNapusteno(n("1osn22"), b.k, b.pamti, 25));
  EXPECT_EQ(b.k, before);
  // A non-deductible part typed: the deductible takes the rest.
  b.upisi("1p22no", 5);
  expectFields(b, {{"1p22mo", 20}, {"1poruk", 25}});
}

TEST(VatSingleRate, IssuedTotalLessExemptions) {
  Zapis z(pdvk::Ira, 0);
  z.upisi("2racuk", 125);
  expectFields(z, {{"2osn22", 100}, {"2por22", 25}});
  z.upisi("2osnizv", 25);
  expectFields(z, {{"2osn22", 80}, {"2por22", 20}, {"2racuk", 125}});
  z.upisi("2osn22", 100);
  expectFields(z, {{"2por22", 25}, {"2racuk", 150}});
  z.upisi("2por22", 24);
  expectFields(z, {{"2osn22", 100}, {"2racuk", 149}});
}
