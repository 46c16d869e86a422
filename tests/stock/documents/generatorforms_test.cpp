#include <QListWidget>
#include <QPushButton>
#include "stock/forms/rk_k_isp_isp.h"
#include "stock/forms/rk_k_isp_kalo.h"
#include "stock/forms/rk_k_isp_povrat.h"
#include "stock/registerforms.h"
#include "stockdoctestdb.h"
#include "ui/formregistry.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using stockdoc::TmpRs991;
using uitest::child;
using uitest::onModal;

namespace {

class GeneratorForms : public StockDocTest {
 protected:
  void SetUp() override {
    StockDocTest::SetUp();
    stock::RegisterForms(FormRegistry::Current());
    auto in = TmpRs991();
    line(*in, 1, "R", "A1", 250, "2");
    ASSERT_EQ(save(header("01", "PRI", 1, QDate(2024, 2, 1)), *in), 1);
    shown();
  }
  static QString lastLog(StockGeneratorForm* f) {
    return f->lbox_proc->item(f->lbox_proc->count() - 1)->text().mid(13);
  }
};

}  // namespace

// The return form refuses a kind that is not an input, proposes the number of the kind typed,
// and after the question writes the document; "&Kraj" then closes it.
TEST_P(GeneratorForms, ReturnThroughTheForm) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_POVRAT = 1 WHERE DART_SIF = 'A1'"));
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_k_isp_povrat*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbn_risp_tip->toDouble(), 2);
    EXPECT_EQ(f->tdbn_krit_rbr->toDouble(), 1);
    f->cmdb_krit_ok_Click();
    EXPECT_EQ(shown(), QStringList{"Tip isprave mora biti definirana kao 1-ulaz ili 3-storno "
                                   "ulaza!"});
    f->tdbt_krit_isp->setValue("PRI");
    EXPECT_EQ(f->tdbn_krit_rbr->toDouble(), 2);
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_krit_ok_Click();
    EXPECT_EQ(shown(), QStringList{"Nastavak izvođenja kreiranja isprave za povrat?"});
    EXPECT_EQ(lastLog(f), QStringLiteral("Kreiranje isprave je završeno."));
    EXPECT_EQ(f->cmdb_proc->text(), QStringLiteral("&Kraj"));
    f->cmdb_proc->click();
    EXPECT_FALSE(f->isVisible());
  });
  FormRegistry::Current().Run("rk_k_isp_povrat", {5, "01", "IZD", 0, QDate(2024, 3, 1)});
  EXPECT_EQ(
      d->scalar("SELECT PDOK_KOL FROM PDOK2024 WHERE PDOK_ISP = 'PRI' AND PDOK_RBR = 2").toDouble(),
      -250);
  EXPECT_EQ(d->stock("A1"), 0);
}

// The shrinkage form over the business year and the copy form with the list's document as its
// criterion each write one document and log it.
TEST_P(GeneratorForms, ShrinkageAndCopyThroughTheForms) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_KALO = 10 WHERE DART_SIF = 'A1'"));
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_k_isp_kalo*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbd_krit_raz_od->date(), QDate(2024, 1, 1));
    EXPECT_EQ(f->tdbd_krit_raz_do->date(), QDate(2024, 12, 31));
    f->tdbd_krit_dat->setValue(QDate(2024, 6, 30));
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_krit_ok_Click();
    EXPECT_EQ(shown(), QStringList{"Nastavak izvođenja kreiranja isprave za kalo?"});
    EXPECT_EQ(lastLog(f), QStringLiteral("Kreiranje isprave je završeno."));
    f->cmdb_proc->click();
  });
  FormRegistry::Current().Run("rk_k_isp_kalo", {5, "01", "IZD"});
  EXPECT_EQ(d->stock("A1"), 225);

  onModal([&](QWidget* w) {
    auto* f = qobject_cast<rk_k_isp_isp*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbn_krit_rmk_rbr->toDouble(), 2);
    f->tdbd_krit_rmk_dat->setValue(QDate(2024, 7, 1));
    f->tdbt_krit_rmk_time->setValue("09:30:00");
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_krit_ok_Click();
    EXPECT_EQ(shown(), QStringList{"Nastavak izvođenja kreiranja kalkulacije iz kalkulacije?"});
    ASSERT_GE(f->lbox_proc->count(), 3);
    EXPECT_EQ(f->lbox_proc->item(1)->text().mid(13),
              QStringLiteral("Isprava: 01/PRI/1 ==> isprava: 01/PRI/2"));
    f->cmdb_proc->click();
  });
  FormRegistry::Current().Run("rk_k_isp_isp",
                              {"01", "PRI", 1, 1, QDate(2024, 2, 1), QDate(2024, 2, 1)});
  EXPECT_EQ(d->stock("A1"), 475);
  EXPECT_EQ(d->scalar("SELECT ZDOK_TIME FROM ZDOK2024 WHERE ZDOK_ISP = 'PRI' AND ZDOK_RBR = 2")
                .toString(),
            "09:30:00");
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneratorForms, ::testing::ValuesIn(testProviders()),
                         providerName);
