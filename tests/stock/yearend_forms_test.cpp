#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include "schema/sy_table.h"
#include "stock/forms/rk_u_zal.h"
#include "stock/forms/rk_z_god.h"
#include "stock/registerforms.h"
#include "stocktestdb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using uitest::onModal;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class YearEndForms : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    d->company.CompanyRDo = QStringLiteral("31.12.2024");
    stock::RegisterForms(FormRegistry::Current());
    d->unit(QStringLiteral("P1"));
    d->kind(QStringLiteral("ULZ"), 1);
    d->kind(QStringLiteral("IZL"), 2);
    d->insert(QStringLiteral("RISP"),
              {{"RISP_SIF", QStringLiteral("PS")}, {"RISP_TIP", 1}, {"RISP_VRS", 110}});
    d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.0000", "20.00");
    d->line("P1", "IZL", 1, 1, D(2, 5), 2, "A", 4, "2.0000", "8.00");
  }
};

}  // namespace

TEST_P(YearEndForms, StockUpdateFromTheMenu) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL) VALUES "
                             "('P1', 'A', 50), ('P2', 'A', 7)")));
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_u_zal*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->cbox_jed_tip->currentText(), QStringLiteral("Sve"));
    EXPECT_FALSE(f->tdbt_krit_jed->isEnabled());
    EXPECT_FALSE(f->chkb_krit_acij->isEnabled());
    EXPECT_FALSE(f->chkb_krit_bcij->isEnabled());
    f->cbox_jed_tip->setCurrentIndex(0);
    f->cbox_jed_tip_Click();
    f->tdbt_krit_jed->setValue(QStringLiteral("P2"));
    f->cbox_jed_tip->setCurrentIndex(1);
    f->cbox_jed_tip_Click();
    EXPECT_EQ(f->tdbt_krit_jed->text(), QString());
    f->cbox_jed_tip->setCurrentIndex(0);
    f->cbox_jed_tip_Click();
    f->tdbt_krit_jed->setValue(QStringLiteral("P1"));

    f->cmdb_krit_uredu->click();
    EXPECT_FALSE(f->fram_krit->isEnabled());
    EXPECT_TRUE(f->pbox_krit_azal->isVisibleTo(f));
    EXPECT_FALSE(f->pbox_krit_acij->isVisibleTo(f));
    EXPECT_TRUE(f->lbox_proc->item(f->lbox_proc->count() - 1)
                    ->text()
                    .endsWith(QStringLiteral("]   Ažuriranje zaliha završeno.")));
    EXPECT_EQ(f->cmdb_proc_prekid->text(), QStringLiteral("&Kraj"));
    f->cmdb_proc_prekid->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run("rk_u_zal", {}).toBool());
  EXPECT_DOUBLE_EQ(
      d->scalar(QStringLiteral("SELECT DCIJ_ZAL FROM DCIJ WHERE DCIJ_JED = 'P1'")).toDouble(), 6);
  // Another unit than the chosen one keeps its stock.
  EXPECT_DOUBLE_EQ(
      d->scalar(QStringLiteral("SELECT DCIJ_ZAL FROM DCIJ WHERE DCIJ_JED = 'P2'")).toDouble(), 7);
}

TEST_P(YearEndForms, YearClosingAsksBeforeItReplacesAnOpening) {
  for (int round = 0; round < 2; ++round) {
    // The wrong kind, then the cost of goods not calculated: go on; the second time replace
    // the first document.
    d->t.answers = {SyLibClsMsg::Ok, SyLibClsMsg::Yes, SyLibClsMsg::Yes};
    if (round == 1) d->t.answers.push_back(SyLibClsMsg::Yes);
    onModal([&](QWidget* w) {
      auto* f = qobject_cast<rk_z_god*>(w);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->label_zgod_naslov2->text(), QStringLiteral("2024 --> 2025"));
      EXPECT_FALSE(f->frame_krit_periodindeuro->isVisibleTo(f));
      EXPECT_EQ(f->tdbd_krit_dat->date(), QDate(2025, 1, 1));
      f->tdbt_krit_jed->setValue(QStringLiteral("P1"));
      f->tdbt_krit_isp->setValue(QStringLiteral("ULZ"));
      f->cmdb_zgod_ok->click();
      EXPECT_FALSE(f->fram_zgod_proc->isVisible());
      f->tdbt_krit_isp->setValue(QStringLiteral("PS"));
      f->cmdb_zgod_ok->click();
      ASSERT_EQ(f->cmdb_zgod_proc->text(), QStringLiteral("&Kraj"))
          << d->t.prompts().join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(f->label_zgod_proc->text(),
                QStringLiteral("Zaključivanje i formiranje početnih stanja uspješno završeno!\r\n"
                               "Formirana je isprava početnog stanja P1/PS/1 s datumom "
                               "01.01.2025."));
      EXPECT_FALSE(f->TabOne1->isEnabled());
      EXPECT_EQ(f->cmdb_zgod_proc->text(), QStringLiteral("&Kraj"));
      f->cmdb_zgod_proc->click();
    });
    EXPECT_TRUE(FormRegistry::Current().Run("rk_z_god", {}).toBool());
  }
  QStringList expected{QStringLiteral("Vrsta isprave mora biti 110!"),
                       QStringLiteral("Nabavna vrijednost poslovne jedinice nije obračunata do "
                                      "kraja godine. Nastaviti zaključivanje?"),
                       QStringLiteral("Nastavak izvođenja zaključivanja poslovne godine?")};
  expected << expected[0] << expected[1]
           << QStringLiteral(
                  "Isprava početnog stanja poslovne jedinice već postoji. Zamijeniti "
                  "je novom?")
           << expected[2];
  EXPECT_EQ(d->t.prompts(), expected);
  EXPECT_EQ(d->rowCount(QStringLiteral("ZDOK2025")), 1);
  EXPECT_DOUBLE_EQ(d->scalar(QStringLiteral("SELECT SUM(PDOK_KOL) FROM PDOK2025")).toDouble(), 6);
}

// In the last year before the euro the rate is shown; a rate of 0 is refused before anything
// is written, the fixed rate closes and converts the price list.
TEST_P(YearEndForms, TheLastYearBeforeTheEuro) {
  d->company.CompanyGod = QStringLiteral("2022");
  d->company.CompanyGodRDo = QStringLiteral("31.12.2022");
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 242, QString()));
  d->insert(QStringLiteral("PDOK2022"), {{"PDOK_JED", QStringLiteral("P1")},
                                         {"PDOK_ISP", QStringLiteral("ULZ")},
                                         {"PDOK_RBR", 1},
                                         {"PDOK_POZ", 1},
                                         {"PDOK_BLR", 0},
                                         {"PDOK_DAT", QDate(2022, 5, 1)},
                                         {"PDOK_XX", 1},
                                         {"PDOK_VP", QStringLiteral("R")},
                                         {"PDOK_ART", QStringLiteral("A")},
                                         {"PDOK_KOL", 2},
                                         {"PDOK_NV", CurV("150.69")}});
  d->t.answers = {SyLibClsMsg::Ok, SyLibClsMsg::Yes, SyLibClsMsg::Yes};
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_z_god*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->frame_krit_periodindeuro->isVisibleTo(f));
    EXPECT_TRUE(f->chkb_krit_periodindeuro->isChecked());
    EXPECT_FALSE(f->chkb_krit_periodindeuro->isEnabled());
    EXPECT_DOUBLE_EQ(f->tdbn_krit_fixtecajeuro->toDouble(), 7.5345);
    f->tdbt_krit_jed->setValue(QStringLiteral("P1"));
    f->tdbt_krit_isp->setValue(QStringLiteral("PS"));
    f->tdbn_krit_fixtecajeuro->setValue(0);
    f->cmdb_zgod_ok->click();
    EXPECT_FALSE(f->fram_zgod_proc->isVisible());
    f->tdbn_krit_fixtecajeuro->setValue(7.5345);
    f->chkb_krit_azurcijeuro->setChecked(true);
    f->cmdb_zgod_ok->click();
    EXPECT_EQ(f->cmdb_zgod_proc->text(), QStringLiteral("&Kraj"));
    f->cmdb_zgod_proc->click();
  });
  EXPECT_TRUE(FormRegistry::Current().Run("rk_z_god", {}).toBool());
  EXPECT_EQ(d->t.prompts().first(), QStringLiteral("Tečaj konverzije mora biti veći od 0!"));
  EXPECT_EQ(stock::CurrencyOf(d->scalar(QStringLiteral("SELECT PDOK_NV FROM PDOK2023"))),
            Cur("20.00"));
  EXPECT_EQ(d->rowCount(QStringLiteral("ZZAP2023")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, YearEndForms, ::testing::ValuesIn(testProviders()), providerName);
