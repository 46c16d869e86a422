#include <QPushButton>

#include "articles/forms/mp_e_wat2.h"
#include "articles/reckoning/webattributes.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

TEST(WebValues, SlugLeavesCroatianLettersAndBlanks) {
  EXPECT_EQ(web_attributes::Slug(QStringLiteral("Boja"), QStringLiteral("Crna Šljiva")),
            QStringLiteral("boja-crna-sljiva"));
  EXPECT_EQ(web_attributes::Slug(QStringLiteral("Đ@ Č"), QStringLiteral("a  b.1")),
            QStringLiteral("dz-c-a--b.1"));
}

class WebValueDialog : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table180(db()) && sy_table::Table181(db()) && sy_table::Table182(db()));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DWAP (DWAP_ATR, DWAP_TERM, DWAP_NTERM, DWAP_WEBID, DWAP_WEBSLUG) VALUES "
        "('BOJA', '007', 'Crvena', 0, 'boja-crvena'), ('PROIZ', 'P1', 'Agro', 0, '')")));
    ASSERT_TRUE(values.Open(QStringLiteral("SELECT * FROM DWAP WHERE DWAP_ATR = 'BOJA'"), db()));
    colour.code = QStringLiteral("BOJA");
    colour.name = QStringLiteral("Boja");
  }
  void run(const std::function<void(mp_e_wat2*)>& then) {
    uitest::onModal([then](QWidget* w) {
      auto* dlg = qobject_cast<mp_e_wat2*>(w);
      ASSERT_NE(dlg, nullptr);
      then(dlg);
      if (dlg->isVisible()) dlg->reject();
    });
  }
  Recordset values;
  mp_e_wat2::Attribute colour;
};

TEST_P(WebValueDialog, ProposesACodeAndChecksBeforeWriting) {
  struct Case {
    const char* codes;
    const char* proposed;
  };
  for (const Case& c :
       {Case{"", "1"}, Case{"7", "8"}, Case{"007", "008"}, Case{"1 2 3 4 5 6 7 8 9 10", "10"}}) {
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DWAP WHERE DWAP_ATR = 'X'")));
    for (const QString& code : QString::fromLatin1(c.codes).split(' ', Qt::SkipEmptyParts))
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DWAP (DWAP_ATR, DWAP_TERM) VALUES ('X', ?)"),
                          {code}));
    EXPECT_EQ(web_attributes::ProposedTerm(conn(), QStringLiteral("X")), QLatin1String(c.proposed))
        << c.codes;
  }
  colour.parent1 = true;
  colour.parentAttribute1 = QStringLiteral("PROIZ");
  run([&](mp_e_wat2* dlg) {
    EXPECT_EQ(dlg->tdbt_dwap_term->text(), QStringLiteral("008"));
    dlg->tdbt_dwap_term->setValue(QStringLiteral("007"));
    dlg->cmdb_uredu->click();  // no name
    dlg->tdbt_dwap_nterm->setValue(QStringLiteral("Zelena Šuma"));
    dlg->cmdb_uredu->click();  // no parent value
    dlg->tdbt_dwap_rodterm1->setValue(QStringLiteral("P1"));
    EXPECT_EQ(dlg->tdbt_dwap_rodnterm1->text(), QStringLiteral("Agro"));
    dlg->tdbt_dwap_term->setValue(QStringLiteral("008"));
    dlg->tdbt_dwap_webslug->setValue(QStringLiteral("boja-crvena"));
    dlg->cmdb_uredu->click();  // slug of another value
    dlg->cmdb_dwap_webslug->click();
    EXPECT_EQ(dlg->tdbt_dwap_webslug->text(), QStringLiteral("boja-zelena-suma"));
    dlg->tdbt_dwap_term->setValue(QStringLiteral("007"));
    dlg->cmdb_uredu->click();  // the code exists
    EXPECT_EQ(dlg->tdbt_dwap_term->text(), QString());
    dlg->tdbt_dwap_term->setValue(QStringLiteral("008"));
    dlg->cmdb_uredu->click();
    EXPECT_FALSE(dlg->isVisible());
  });
  mp_e_wat2::Stavka_Add(colour, values);
  EXPECT_EQ(
      d->t.prompts(),
      (QStringList{"Naziv vrijednosti atributa nije dobro upisan. Molimo Vas pokušajte ponovo!",
                   "Šifra vrijednosti atributa roditelja ne postoji. Molimo Vas pokušajte ponovo!",
                   "Web slug već postoji definiran za drugi atribut. Molimo Vas pokušajte ponovo!",
                   "Šifra postoji u evidenciji!"}));
  const QVariantMap row = d->row(QStringLiteral("SELECT * FROM DWAP WHERE DWAP_TERM = '008'"));
  EXPECT_EQ(row.value(QStringLiteral("DWAP_NTERM")).toString(), QStringLiteral("Zelena Šuma"));
  EXPECT_EQ(row.value(QStringLiteral("DWAP_RODTERM1")).toString(), QStringLiteral("P1"));
  EXPECT_EQ(row.value(QStringLiteral("DWAP_TIMESTAMP")).toString().size(), 15);
}

// A new name reaches the articles' rows at the value's positions only; every article whose
// row holds the code anywhere gets a new stamp.
TEST_P(WebValueDialog, ARenameReachesTheArticles) {
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO DWAA (DWAA_ART, DWAA_ATR, DWAA_TERM, DWAA_NTERM) VALUES "
                     "('7', 'BOJA', '001|007', 'Bijela|Crvena'), ('8', 'BOJA', '0071', 'Tamna')")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DART SET DART_TIMESTAMP = 'x'")));
  values.MoveFirst();
  run([](mp_e_wat2* dlg) {
    EXPECT_FALSE(dlg->tdbt_dwap_term->isEnabled());
    dlg->tdbt_dwap_nterm->setValue(QStringLiteral("Grimizna"));
    dlg->cmdb_uredu->click();
  });
  mp_e_wat2::Stavka_Edit(colour, values);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DWAA_NTERM FROM DWAA ORDER BY DWAA_ART")),
            (QStringList{"Bijela|Grimizna", "Tamna"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT COUNT(*) FROM DART WHERE DART_TIMESTAMP <> 'x'")),
            QStringList{"2"});
  EXPECT_EQ(d->column(QStringLiteral("SELECT DWAP_NTERM FROM DWAP WHERE DWAP_TERM = '007'")),
            QStringList{"Grimizna"});
}

INSTANTIATE_TEST_SUITE_P(Engines, WebValueDialog, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
