#include <QPushButton>
#include "company/recordset.h"
#include "stock/documents/lotslots.h"
#include "stock/forms/rk_e_atr.h"
#include "stock/forms/rk_e_lot.h"
#include "stock/forms/rk_e_sbr.h"
#include "stock/forms/rk_e_size.h"
#include "stockdoctestdb.h"
#include "ui/sygrid.h"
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

// The lot list reads the slots, a lot added through the entry form is checked against the line,
// and closing with Esc still writes the rows back into the first slots.
TEST_P(LineDialogs, LotsGoBackIntoTheSlots) {
  const LotKontekst k{"01", "IZD", 1, QDate(2024, 3, 1), "", 2, "A1"};
  QStringList slots = {QString("LOTA").leftJustified(20) + "2500",
                       "",
                       QString("LOTB").leftJustified(20) + "500",
                       "",
                       "",
                       "",
                       "",
                       ""};
  onModal([&](QWidget* w) {
    auto* list = qobject_cast<rk_e_lot1*>(w);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->set()->RecordCount(), 2);
    EXPECT_EQ(list->tdbn_ukupno->toDouble(), 3);
    onModal([&](QWidget* e) {
      auto* entry = qobject_cast<rk_e_lot2*>(e);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->tdbn_tmp_poz->toDouble(), 3);
      entry->tdbt_tmp_lot->setValue("LOTC");
      entry->tdbn_tmp_kol->setValue(2.5);
      entry->cmdb_uredu->click();
      EXPECT_EQ(shown(), QStringList{"Količina po serijama ne može biti veća od ukupne količine."});
      entry->tdbn_tmp_kol->setValue(1.25);
      entry->cmdb_uredu->click();
      EXPECT_FALSE(entry->isVisible());
    });
    list->Stavka_Add();
    EXPECT_EQ(list->tdbn_ukupno->toDouble(), 4.25);
    QTest::keyClick(list, Qt::Key_Escape);
  });
  rk_e_lot1::Stavka_Lot(k, "Artikl A1", "kg", "R", 5, slots);
  EXPECT_EQ(slots.mid(0, 4), (QStringList{QString("LOTA").leftJustified(20) + "2500",
                                          QString("LOTB").leftJustified(20) + "500",
                                          QString("LOTC").leftJustified(20) + "1250", ""}));
}

// Serial numbers: the text's numbers and a new empty row are offered; the confirmed rows become
// the whole text, a cancel leaves it as it was.
TEST_P(LineDialogs, SerialNumbersReplaceTheText) {
  QString text = "SB: 111\r\nnapomena";
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_sbr*>(w);
    ASSERT_NE(f, nullptr);
    f->cmdb_odustani->click();
  });
  EXPECT_FALSE(rk_e_sbr::Stavka_SerBroj_Add(1, "A1", 2, text));
  EXPECT_EQ(text, "SB: 111\r\nnapomena");
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_sbr*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbt_poz_nart->text(), "Artikl A1");
    Recordset* rows = f->rows();
    ASSERT_EQ(rows->RecordCount(), 3);
    rows->MoveLast();
    ASSERT_TRUE(rows->Fields("PSBR_SBR").SetValue("333") && rows->Update());
    f->cmdb_uredu->click();
  });
  ASSERT_TRUE(rk_e_sbr::Stavka_SerBroj_Add(1, "A1", 2, text));
  EXPECT_EQ(text, "SB: 111\r\nSB: omena\r\nSB: 333");
}

// The pick list of an attribute offers the article's stock items; a pick fills every attribute
// the company names.
TEST_P(LineDialogs, AttributePickFillsTheNamedFields) {
  settings().DCFG_TRG_A01 = "Boja";
  settings().DCFG_TRG_A03 = "Serija";
  auto in = stockdoc::TmpRs991();
  line(*in, 1, "R", "A1", 10, "2");
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 2, 1)), *in), 1);
  ASSERT_TRUE(d->exec("UPDATE PDOK2024 SET PDOK_A01 = 'crvena', PDOK_A03 = 'S1'"));
  QStringList values = {"", "drugo", "", "", "", "", "", ""};
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_e_atr*>(w);
    ASSERT_NE(f, nullptr);
    onModal([](QWidget* browser) {
      ASSERT_EQ(browser->objectName(), QStringLiteral("sy_brtra"));
      auto* grid = uitest::child<SyGrid>(browser, "TDBGrid1");
      ASSERT_GE(grid->recordset()->VisibleRowCount(), 1);
      grid->setCurrentIndex(grid->model()->index(0, 0));
      grid->setFocus();
      uitest::key(Qt::Key_Return);
    });
    f->cmdb_a[0]->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->tdbt_a[0]->text() == "crvena"; }));
    EXPECT_EQ(f->tdbt_a[2]->text(), "S1");
    f->cmdb_uredu->click();
  });
  ASSERT_TRUE(rk_e_atr::Stavka_Atributi("01", 1, "A1", "", "", "R", 5, values));
  EXPECT_EQ(values.mid(0, 3), (QStringList{"crvena", "drugo", "S1"}));
}

// F2 in the lot box offers the article's lots still on stock; the chosen one fills the lot and
// its open quantity, which the line's quantity then limits.
TEST_P(LineDialogs, TheLotLookupOffersOpenLots) {
  auto in = stockdoc::TmpRs991();
  line(*in, 1, "R", "A1", 10, "2");
  ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 2, 1)), *in), 1);
  ASSERT_TRUE(
      d->exec("UPDATE PDOK2024 SET PDOK_A01 = ?", {QString("LOTX").leftJustified(20) + "10000"}));
  auto set = lotslots::TmpRs991();
  const LotKontekst k{"01", "IZD", 1, QDate(2024, 3, 1), "", 2, "A1"};
  onModal([&](QWidget* w) {
    auto* entry = qobject_cast<rk_e_lot2*>(w);
    ASSERT_NE(entry, nullptr);
    onModal([](QWidget* browser) {
      ASSERT_EQ(browser->objectName(), QStringLiteral("sy_brtra"));
      auto* grid = uitest::child<SyGrid>(browser, "TDBGrid1");
      ASSERT_EQ(grid->recordset()->VisibleRowCount(), 1);
      grid->setCurrentIndex(grid->model()->index(0, 0));
      grid->setFocus();
      uitest::key(Qt::Key_Return);
    });
    entry->tdbt_tmp_lot->setFocus();
    uitest::key(Qt::Key_F2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return entry->tdbt_tmp_lot->text().trimmed() == "LOTX"; }));
    EXPECT_EQ(entry->tdbn_tmp_kol->toDouble(), 10);
    entry->cmdb_uredu->click();
    EXPECT_EQ(shown(), QStringList{"Količina po serijama ne može biti veća od ukupne količine."});
    entry->tdbn_tmp_kol->setValue(5.0);
    entry->cmdb_uredu->click();
  });
  ASSERT_TRUE(rk_e_lot2::Stavka_Add(k, *set, 5));
  EXPECT_EQ(lotslots::Slots(*set).value(0), QString("LOTX").leftJustified(20) + "5000");
}

INSTANTIATE_TEST_SUITE_P(Engines, LineDialogs, ::testing::ValuesIn(testProviders()), providerName);
