#include <QPushButton>
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_size.h"
#include "stockdoctestdb.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {
class LineDialogs : public StockDocTest {};
}  // namespace

// Sizes: only the article's labelled sizes are offered; clicks add and take one (never below 0),
// and confirming gives the sizes and their sum as the line's quantity, hidden sizes included.
TEST_P(LineDialogs, SizesSumIntoTheQuantity) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_V01 = 'S', DART_V02 = 'M' WHERE DART_SIF = 'A1'"));
  std::array<double, 10> sizes{};
  sizes[1] = 2;
  sizes[5] = 1;  // passed without a label: kept and counted
  double kol = 99;
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_size*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->cmdb_v[0]->isEnabled());
    EXPECT_EQ(f->cmdb_v[1]->text(), "M");
    EXPECT_FALSE(f->cmdb_v[2]->isEnabled());
    EXPECT_EQ(f->tdbn_vuk->toDouble(), 3);
    f->Velicina_Klik(0, 1);
    f->Velicina_Klik(0, 1);
    f->Velicina_Klik(1, -1);
    f->Velicina_Klik(1, -1);
    f->Velicina_Klik(1, -1);
    EXPECT_EQ(f->tdbn_v[1]->toDouble(), 0);
    EXPECT_EQ(f->tdbn_vuk->toDouble(), 3);
    f->cmdb_uredu->click();
  });
  ASSERT_TRUE(rk_e_size::Stavka_Size("01", 1, "A1", "", "", "R", kol, sizes));
  EXPECT_EQ(kol, 3);
  EXPECT_EQ(sizes[0], 2);
  EXPECT_EQ(sizes[1], 0);
  EXPECT_EQ(sizes[5], 1);
}

// Attributes: the fields the company names are shown; a cancel keeps the caller's values and a
// confirm returns all eight, hidden ones as passed.
TEST_P(LineDialogs, AttributesComeBackOnlyWhenConfirmed) {
  settings().DCFG_TRG_A01 = "Boja";
  settings().DCFG_TRG_A03 = "Serija";
  QStringList values = {"crvena", "skriven", "S1", "", "", "", "", ""};
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_atr*>(w);
    ASSERT_NE(f, nullptr);
    f->tdbt_a[0]->setValue("plava");
    f->cmdb_odustani->click();
  });
  EXPECT_FALSE(rk_e_atr::Stavka_Atributi("01", 1, "A1", "", "", "R", 5, values));
  EXPECT_EQ(values[0], "crvena");
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_atr*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->tdbt_a[0]->isEnabled());
    EXPECT_FALSE(f->tdbt_a[1]->isEnabled());
    f->tdbt_a[0]->setValue("plava");
    f->cmdb_uredu->click();
  });
  ASSERT_TRUE(rk_e_atr::Stavka_Atributi("01", 1, "A1", "", "", "R", 5, values));
  EXPECT_EQ(values.mid(0, 3), (QStringList{"plava", "skriven", "S1"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, LineDialogs, ::testing::ValuesIn(testProviders()), providerName);
