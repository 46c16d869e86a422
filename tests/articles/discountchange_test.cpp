#include <QComboBox>
#include <QPushButton>

#include "articles/forms/mp_e_cij94.h"
#include "articles/reckoning/discountchange.h"
#include "articles/registerforms.h"
#include "articletest.h"
#include "core/sylibclsmsg.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

// 1,000 articles in groups "01" and "0101" (every tenth), each with a price row in units 01
// and 02, read as the form's callers pass them: price rows with their article's fields.
class DiscountChange : public ArticleDbTest {
 protected:
  void SetUp() override {
    ArticleDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table161(db()));
    DbConnection& c = conn();
    DbTransaction tx(c);
    for (int start = 0; start < 1000; start += 250) {
      QStringList articles, prices;
      QVariantList a, p;
      for (int i = start; i < start + 250; ++i) {
        const QString code = QStringLiteral("A%1").arg(i, 4, 10, QLatin1Char('0'));
        articles << QStringLiteral("(?, ?, ?, ?)");
        a << code << QStringLiteral("Artikl %1").arg(i)
          << (i % 10 == 0 ? QStringLiteral("0101") : QStringLiteral("01"))
          << (i % 2 ? QStringLiteral("ZITO") : QStringLiteral("STOCNA"));
        prices << QStringLiteral("('01', ?, 1, '1')") << QStringLiteral("('02', ?, 1, '1')");
        p << code << code;
      }
      ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_GRU, "
                                        "DART_WEBKAT) VALUES ") +
                             articles.join(QLatin1Char(',')),
                         a));
      ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_DSR, "
                                        "DCIJ_TIMESTAMP) VALUES ") +
                             prices.join(QLatin1Char(',')),
                         p));
    }
    ASSERT_TRUE(tx.commit());
    ASSERT_TRUE(rows.Open(QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DART_GRU, DART_WEBKAT, "
                                         "DART_SIF FROM DCIJ INNER JOIN DART ON DART_SIF = "
                                         "DCIJ_ART ORDER BY DCIJ_ART, DCIJ_JED"),
                          db(), {}, RsLock::ReadOnly));
  }
  int withDiscount(double dsr) {
    return d->scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_DSR = ?"), {dsr}).toInt();
  }
  Recordset rows;
};

TEST_P(DiscountChange, MatchingRowsGetTheDiscountInOneTransaction) {
  struct Case {
    discount_change::Criteria c;
    int changed;
  };
  const Case cases[] = {
      {{QString(), QString(), QString(), 5}, 2000},
      // The group is compared exactly: "01" is not "0101".
      {{QStringLiteral("01"), QString(), QString(), 6}, 1800},
      {{QStringLiteral("0101"), QStringLiteral("ZITO"), QString(), 7}, 0},
      {{QStringLiteral("01"), QStringLiteral("ZITO"), QString(), 8}, 1000},
      {{QString(), QString(), QStringLiteral("A0007"), 9}, 2},
  };
  for (const Case& k : cases) {
    QString error;
    QList<int> progress;
    EXPECT_EQ(discount_change::Apply(
                  conn(), rows, k.c, [&](int p) { progress << p; }, &error),
              k.changed)
        << error.toStdString();
    EXPECT_EQ(withDiscount(k.c.discount), k.changed) << k.c.discount;
    EXPECT_EQ(progress.value(progress.size() - 1), 100);
  }
  EXPECT_NE(d->scalar(QStringLiteral("SELECT DCIJ_TIMESTAMP FROM DCIJ WHERE DCIJ_ART = 'A0007'"))
                .toString(),
            QStringLiteral("1"));
  // A row refused midway leaves every row as it was.
  const QString refuse =
      conn().dialect().isServer()
          ? QStringLiteral(
                "CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF NEW.DCIJ_ART "
                "= 'A0500' THEN RAISE EXCEPTION 'zabranjeno'; END IF; RETURN NEW; END "
                "$$ LANGUAGE plpgsql")
          : QString();
  if (!refuse.isEmpty()) {
    ASSERT_TRUE(d->exec(refuse));
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER no_dsr BEFORE UPDATE ON DCIJ FOR EACH ROW "
                               "EXECUTE FUNCTION refuse()")));
  } else {
    ASSERT_TRUE(
        d->exec(QStringLiteral("CREATE TRIGGER no_dsr BEFORE UPDATE ON DCIJ WHEN "
                               "NEW.DCIJ_ART = 'A0500' BEGIN SELECT RAISE(ABORT, "
                               "'zabranjeno'); END")));
  }
  QString error;
  EXPECT_EQ(discount_change::Apply(conn(), rows, {QString(), QString(), QString(), 11}, {}, &error),
            -1);
  EXPECT_TRUE(error.contains(QStringLiteral("zabranjeno"))) << error.toStdString();
  EXPECT_EQ(withDiscount(11), 0);
  EXPECT_EQ(withDiscount(9), 2);
}

// The form: "=" with an unknown group is refused on its box; a discount typed with a decimal
// comma is stored with its fraction after Yes.
TEST_P(DiscountChange, FormChecksTheCriteriaAndAsks) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DGRU (DGRU_SIF, DGRU_NAZ) VALUES ('01', 'Žitarice')")));
  articles::RegisterForms(FormRegistry::Current());
  uitest::onModal([&](QWidget* f) {
    auto* form = qobject_cast<mp_e_cij94*>(f);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->tdbt_krit_gru->isEnabled());
    form->cbox_gru_tip->setCurrentIndex(0);
    ASSERT_TRUE(form->tdbt_krit_gru->isEnabled());
    form->tdbt_krit_gru->setValue(QStringLiteral("99"));
    form->cmdb_uredu->click();
    EXPECT_EQ(d->t.prompts().size(), 1);
    EXPECT_TRUE(form->isVisible());
    form->tdbt_krit_gru->setValue(QStringLiteral("01"));
    form->tdbn_krit_dsr->setFocus();
    form->tdbn_krit_dsr->selectAll();
    uitest::typeInto(form->tdbn_krit_dsr, QStringLiteral("2,5"));
    d->t.answers = {SyLibClsMsg::Yes};
    form->cmdb_uredu->click();
    if (form->isVisible()) form->reject();
  });
  EXPECT_TRUE(FormRegistry::Current()
                  .Run(QStringLiteral("mp_e_cij94.Form_Init"),
                       {QVariant::fromValue(static_cast<QObject*>(&rows))})
                  .toBool());
  EXPECT_EQ(d->t.prompts().value(1),
            QStringLiteral("Ova operacija će automatski dodjeliti unešeni dozvoljeni rabat za sve "
                           "artikle\r\nkoji zadovoljavaju uvjetima selekcije.\r\nNastavak?"));
  EXPECT_EQ(withDiscount(2.5), 1800);
}

INSTANTIATE_TEST_SUITE_P(Engines, DiscountChange, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
