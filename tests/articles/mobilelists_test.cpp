#include "trade/mobilelists.h"
#include <QPushButton>
#include "articles/forms/mla_a_list.h"
#include "articles/forms/mla_b_list.h"
#include "articles/registerforms.h"
#include "articletest.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

using uitest::onModal;

namespace {

class MobileListForms : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table260(db()));
    articles::RegisterForms(FormRegistry::Current());
  }
};

}  // namespace

// The export editor saves a document's lines, one added through the line editor (the article
// code fills its name), under the proposed name; a second export of that name is refused; the
// picker shows the list with its articles and returns its name, and deletes it on request.
TEST_P(MobileListForms, ExportThenPick) {
  auto set = mobilelists::TmpRsMINV();
  ASSERT_TRUE(set->AddNew() && set->Fields("TMP_SIFART").SetValue("7") &&
              set->Fields("TMP_KOLART").SetValue(2.5f) && set->Update());
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<mla_a_list1*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbt_minv_lista->text(), "Lista #01/PRI/1/2024");
    onModal([&](QWidget* e) {
      auto* line = qobject_cast<mla_a_list2*>(e);
      ASSERT_NE(line, nullptr);
      line->tdbt_minv_sifart->setValue("8");
      EXPECT_EQ(line->tdbt_minv_nazart->text(), "Kukuruz");
      line->tdbn_minv_kolart->setValue(4.0);
      line->cmdb_uredu->click();
    });
    f->cmdb_sta_add->click();
    f->tdbt_minv_napomena->setValue("skladište");
    f->cmdb_uredu->click();
  });
  EXPECT_EQ(
      FormRegistry::Current()
          .Run("mla_a_list1", {"Lista #01/PRI/1/2024", QVariant::fromValue<QObject*>(set.get())})
          .toString(),
      "Lista #01/PRI/1/2024");
  EXPECT_EQ(d->column("SELECT MINV_SIFART || ':' || MINV_NAZART || ':' || MINV_NAPOMENA FROM MINV "
                      "ORDER BY AUTOID"),
            (QStringList{"7::skladište", "8:Kukuruz:skladište"}));

  onModal([&](QWidget* w) {
    auto* f = qobject_cast<mla_a_list1*>(w);
    ASSERT_NE(f, nullptr);
    f->cmdb_uredu->click();
    EXPECT_EQ(d->t.prompts(), QStringList{"Šifra liste već postoji u evidenciji!"});
    f->cmdb_odustani->click();
  });
  EXPECT_EQ(
      FormRegistry::Current()
          .Run("mla_a_list1", {"Lista #01/PRI/1/2024", QVariant::fromValue<QObject*>(set.get())})
          .toString(),
      QString());
  EXPECT_EQ(d->rowCount("MINV"), 2);

  onModal([&](QWidget* w) {
    auto* f = qobject_cast<mla_b_list*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lists()->RecordCount(), 1);
    EXPECT_EQ(f->articles()->RecordCount(), 2);
    f->cmdb_uredu->click();
  });
  EXPECT_EQ(FormRegistry::Current().Run("mla_b_list", {}).toString(), "Lista #01/PRI/1/2024");

  d->t.messages.clear();
  d->t.answers = {SyLibClsMsg::Yes};
  onModal([&](QWidget* w) {
    auto* f = qobject_cast<mla_b_list*>(w);
    ASSERT_NE(f, nullptr);
    f->PopUpMenuListe_ItemClick("delete");
    EXPECT_EQ(f->lists()->RecordCount(), 0);
    EXPECT_EQ(f->articles()->RecordCount(), 0);
    f->PopUpMenuListe_ItemClick("import");  // nothing to choose
    f->PopUpMenuListe_ItemClick("close");
  });
  EXPECT_EQ(FormRegistry::Current().Run("mla_b_list", {}).toString(), QString());
  EXPECT_EQ(d->t.prompts(),
            QStringList{"Jeste li sigurni da želite obrisati izabranu listu sa svim artiklima?"});
  EXPECT_EQ(d->rowCount("MINV"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, MobileListForms, ::testing::ValuesIn(testProviders()),
                         providerName);
