#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include "articles/forms/mp_e_art1.h"
#include "articles/forms/mp_e_art6.h"
#include "articletest.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

class WebLabelDialog : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table183(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DWOZ (DWOZ_SIF, DWOZ_NAZ) VALUES "
                               "('NOVO', 'Novo u ponudi'), ('AKCIJA', 'Akcija')")));
    for (const auto& [name, size] :
         {std::pair{"DWOA_ART", 25}, {"DWOA_OZN", 20}, {"DWOA_NOZN", 40}, {"DWOA_TIMESTAMP", 20}})
      ASSERT_TRUE(rows.Fields().Append(QLatin1String(name), AdoType::VarWChar, size));
    ASSERT_TRUE(rows.Open());
  }
  void save(const QString& code) {
    uitest::onModal([code](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_art6*>(w);
      ASSERT_NE(dlg, nullptr);
      dlg->tdbt_dwoa_ozn->setValue(code);
      dlg->cmdb_uredu->click();
    });
  }
  QString field(const char* name) { return rows.Fields(QLatin1String(name)).Value().toString(); }
  Recordset rows;
};

// A label's name follows its code; the same label twice and an unknown code are stored as
// typed; editing changes the current row.
TEST_P(WebLabelDialog, AddsAndChangesLabelsOfTheWorkingRows) {
  save(QStringLiteral("NOVO"));
  mp_e_art6::Stavka_Add(QStringLiteral("7"), rows);
  save(QStringLiteral("NOVO"));
  mp_e_art6::Stavka_Add(QStringLiteral("7"), rows);
  save(QStringLiteral("XX"));
  mp_e_art6::Stavka_Add(QStringLiteral("7"), rows);
  ASSERT_EQ(rows.RecordCount(), 3);
  EXPECT_EQ(field("DWOA_NOZN"), QString());
  EXPECT_EQ(field("DWOA_TIMESTAMP").size(), 15);
  EXPECT_EQ(field("DWOA_TIMESTAMP").at(8), QLatin1Char('T'));
  rows.MoveFirst();
  EXPECT_EQ(field("DWOA_NOZN"), QStringLiteral("Novo u ponudi"));
  save(QStringLiteral("AKCIJA"));
  mp_e_art6::Stavka_Edit(QStringLiteral("7"), rows);
  EXPECT_EQ(rows.RecordCount(), 3);
  EXPECT_EQ(field("DWOA_OZN"), QStringLiteral("AKCIJA"));
  EXPECT_EQ(field("DWOA_NOZN"), QStringLiteral("Akcija"));
  EXPECT_EQ(field("DWOA_ART"), QStringLiteral("7"));
}

// The article form's web page adds a label through the dialog; the article's save stores it.
TEST_P(WebLabelDialog, TheArticleFormStoresItsLabels) {
  list.MoveFirst();
  ASSERT_TRUE(list.Find(QStringLiteral("DART_SIF = '7'")));
  uitest::onModal([this](QWidget* f) {
    save(QStringLiteral("AKCIJA"));
    uitest::child<QPushButton>(f, "cmdb_webozn_poz_add")->click();
    auto* labels = uitest::child<QTableWidget>(f, "TDBGrid_WebOzn");
    ASSERT_EQ(labels->rowCount(), 1);
    EXPECT_EQ(labels->item(0, 0)->text(), QStringLiteral("Akcija"));
    uitest::child<QPushButton>(f, "cmdb_uredu")->click();
    if (f->isVisible()) qobject_cast<QDialog*>(f)->reject();
  });
  mp_e_art1::Stavka_Edit(-1, {}, list);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DWOA_NOZN FROM DWOA WHERE DWOA_ART = '7'")),
            QStringList{"Akcija"});
}

INSTANTIATE_TEST_SUITE_P(Engines, WebLabelDialog, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
