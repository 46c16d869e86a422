#include "articles/reckoning/articlecodechange.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "articles/forms/mp_e_art92.h"
#include "codes/codeusage.h"
#include "company/dbconnection.h"
#include "core/currency.h"
#include "schema/sy_table.h"
#include "support/db/codeholders.h"

namespace {

using article_codechange::Pair;

// A company with a row of article "A" and one of article "C" in every table that holds article
// codes: the master tables, the year tables of 2024, 2023 and 2021 and a point-of-sale day of
// each of those years.
class ArticleCodeChangeTest : public CodeHoldersTest {
 protected:
  ArticleCodeChangeTest() : CodeHoldersTest("DART") {}

  void SetUp() override {
    CodeHoldersTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(sy_table::Table123(db()) && sy_table::Table124(db()));
    for (const char* code : {"A", "B", "C"})
      ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_POR, "
                                         "DART_EAN) VALUES (?, ?, 'P25', ?)"),
                          {QLatin1String(code), QStringLiteral("Pšenica ") + QLatin1String(code),
                           QStringLiteral("385000000") + QLatin1String(code)}));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1, DPOR_SP2) "
                               "VALUES ('P25', 'Opća', 25, 0), ('P13', 'Snižena', 13, 0)")));
    ASSERT_NO_FATAL_FAILURE(fillHolders([](const sy_table::TableDef& def) {
      if (perYear(def)) return years(def);
      if (def.rule == sy_table::NameRule::Day)
        return QStringList{QStringLiteral("T240315"), QStringLiteral("T230315"),
                           QStringLiteral("T210315")};
      return QStringList{QString()};
    }));
    ASSERT_TRUE(sy_table::TableByNumber(db(), 9, QString()));
  }
  article_codechange::Options options(int years) {
    article_codechange::Options o;
    o.businessYear = 2024;
    o.years = years;
    o.user = QStringLiteral("pero");
    o.progress = [this](int percent, const QString&) { progress << percent; };
    return o;
  }
  QString value(const QString& sql) { return d->column(sql).value(0); }
  double number(const QString& sql) {
    const QVariantMap r = d->row(sql);
    const QVariant v = r.isEmpty() ? QVariant() : r.first();
    return v.canConvert<Currency>() && v.metaType() == QMetaType::fromType<Currency>()
               ? v.value<Currency>().toDouble()
               : v.toDouble();
  }
};

// Lines, normatives (as product and as material), prices, orders, the point of sale: every
// column of 2024 and 2023 moves, 2021 and the other article stay, the audit log names 2023.
TEST_P(ArticleCodeChangeTest, RenameMovesEveryReferenceOfTheYearsAsked) {
  const QMap<QString, int> before = census(QStringLiteral("A"));
  const QMap<QString, int> others = census(QStringLiteral("C"));
  for (const char* must : {"DNOR.DNOR_SIF", "DNOR.DNOR_ART", "DCIJ.DCIJ_ART", "PPRE2023.PPRE_U_ART",
                           "PRNL2024.PRNL_I_ART", "T240315.PPOS_ART", "DRZP.DRZP_SIF",
                           "WEBPNAR.WEBPNAR_ART", "DEPOPDOK.DEPOPDOK_ART"})
    EXPECT_EQ(before.value(QLatin1String(must)), 1) << must;
  EXPECT_FALSE(before.contains(QStringLiteral("VAGADODV.VAGADODV_ART")));
  const auto r = article_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("NOVA-1")}}, options(1));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.merged, 0);
  EXPECT_EQ(r.closedYears, QStringList{QStringLiteral("2023")});
  EXPECT_EQ(progress.last(), 100);
  const QMap<QString, int> after = census(QStringLiteral("NOVA-1"));
  const QMap<QString, int> left = census(QStringLiteral("A"));
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    const bool old =
        it.key().contains(QLatin1String("2021")) || it.key().startsWith(QLatin1String("T21"));
    EXPECT_EQ(after[it.key()], old ? 0 : it.value()) << it.key().toStdString();
    EXPECT_EQ(left[it.key()], old ? it.value() : 0) << it.key().toStdString();
  }
  EXPECT_EQ(census(QStringLiteral("C")), others);
  EXPECT_EQ(value(QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_NAZ = 'Pšenica A'")),
            QStringLiteral("NOVA-1"));
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_ID FROM SYSL2024 WHERE SYSL_MODUL = ?"),
                      {QStringLiteral("mp_e_art92")}),
            QStringList{QStringLiteral("A -> NOVA-1")});
}

// A new code that another article has: the history moves to it and the old row stays; a price
// row of a unit the other article already has stays with the old code.
TEST_P(ArticleCodeChangeTest, MergeMovesHistoryToTheExistingArticle) {
  const auto r = article_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("C")}}, options(0));
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(r.merged, 1);
  EXPECT_EQ(d->column(QStringLiteral("SELECT DART_SIF FROM DART ORDER BY DART_SIF")),
            (QStringList{"A", "B", "C"}));
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PNAB2024 WHERE PNAB_ART = 'C'")),
            QStringLiteral("2"));
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PNAB2023 WHERE PNAB_ART = 'A'")),
            QStringLiteral("1"));
}

// A statement failing at the end (the article row) leaves every table as it was; bad pairs are
// refused before anything is written.
TEST_P(ArticleCodeChangeTest, AFailureOrABadPairChangesNothing) {
  const QMap<QString, int> before = census(QStringLiteral("A"));
  struct Case {
    const char* from;
    const char* to;
    const char* error;
  };
  const Case cases[] = {{"A", "", "Stara i nova šifra artikla moraju biti upisane!"},
                        {"A", "12345678901234567890123456", "najviše 25 znakova"},
                        {"X", "N", "Artikl sa šifrom X ne postoji!"},
                        {"A", "a", "su iste"}};
  for (const Case& c : cases) {
    const auto r = article_codechange::Change(
        conn(), {Pair{QStringLiteral("B"), QStringLiteral("N")}, Pair{c.from, c.to}}, options(5));
    EXPECT_FALSE(r.ok) << c.from;
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(refuseUpdates());
  const auto r = article_codechange::Change(
      conn(), {Pair{QStringLiteral("A"), QStringLiteral("N")}}, options(5));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(QStringLiteral("zabranjeno"))) << r.error.toStdString();
  EXPECT_EQ(census(QStringLiteral("A")), before);
  EXPECT_EQ(census(QStringLiteral("N")).values(), QList<int>(before.size(), 0));
  EXPECT_EQ(d->rowCount(QStringLiteral("SYSL2024")), 0);
}

// A code file may name an article by its EAN; the row carries the article code.
TEST_P(ArticleCodeChangeTest, CodeFileFindsArticlesByCodeOrEan) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sifre.txt"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("POLJE1;POLJE2\n385000000A;A1\nB;B1\nX;X1\n");
  f.close();
  const auto file = article_codechange::ReadCodeFile(conn(), path, QStringLiteral(";"), false);
  EXPECT_TRUE(file.header);
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_EQ(file.rows[0].oldCode, QStringLiteral("A"));
  EXPECT_TRUE(file.rows[0].check.isEmpty());
  EXPECT_TRUE(file.rows[1].check.isEmpty());
  EXPECT_EQ(file.rows[2].check,
            QStringLiteral("GREŠKA - stara šifra artikl nije pronađen u datoteci artikala"));
  EXPECT_FALSE(file.usable());
}

// The move to the 13 % group: values without tax follow those with tax less the deposit fee,
// rounded to the cent, the same on both engines; only the article's rows of the business year
// change.
TEST_P(ArticleCodeChangeTest, TaxGroupRecomputesPricesWithoutTax) {
  for (const char* t : {"PNAB2024", "POTP2024", "PPRO2024", "PPIS2024", "PPRE2024", "PDOK2024"}) {
    const QString p = QLatin1String(t).left(4) + QLatin1Char('_');
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE %1 SET %2VSP = 10, %2VPN = 0, %2CSP = 20.07, %2CPN = 0.07")
                    .arg(QLatin1String(t), p)));
  }
  for (const char* t : {"POTP2024", "PPIS2024"}) {
    const QString p = QLatin1String(t).left(4) + QLatin1Char('_');
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE %1 SET %2KOL = 4, %2IR = 1").arg(QLatin1String(t), p)));
  }
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE T240315 SET PPOS_VSP = 10, PPOS_VPN = 0")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DCIJ SET DCIJ_CSP = 10, DCIJ_CPN = 0")));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PNAB2023 SET PNAB_VSP = 10, PNAB_VBP = 7")));
  article_codechange::TaxChange c;
  c.article = QStringLiteral("A");
  c.newGroup = QStringLiteral("P13");
  c.businessYear = 2024;
  QString error;
  ASSERT_TRUE(article_codechange::ChangeTaxGroup(conn(), c, &error)) << error.toStdString();
  // 10 x 0.8849558: 8.8495... -> 8.85 and 20 -> 17.70 on either engine.
  const double b10 = 8.85, b20 = 17.70;
  struct Check {
    const char* sql;
    double expected;
  };
  const Check checks[] = {
      {"SELECT PNAB_VBP FROM PNAB2024 WHERE PNAB_ART = 'A'", b10},
      {"SELECT PNAB_CBP FROM PNAB2024 WHERE PNAB_ART = 'A'", b20},
      {"SELECT PNAB_IP FROM PNAB2024 WHERE PNAB_ART = 'A'", 10 - b10},
      {"SELECT PNAB_STP FROM PNAB2024 WHERE PNAB_ART = 'A'", 13},
      {"SELECT POTP_PVBP FROM POTP2024 WHERE POTP_ART = 'A'", b10 + 1},
      {"SELECT POTP_PCBP FROM POTP2024 WHERE POTP_ART = 'A'", b20 + 0.25},
      {"SELECT PPIS_PVBP FROM PPIS2024 WHERE PPIS_ART = 'A'", b10 - 1 - 1},
      {"SELECT PPOS_VBP FROM T240315 WHERE PPOS_ART = 'A'", b10},
      {"SELECT PPRE_VBP FROM PPRE2024 WHERE PPRE_ART = 'A'", b10},
      {"SELECT PDOK_CBP FROM PDOK2024 WHERE PDOK_ART = 'A'", b20},
      {"SELECT DCIJ_CBP FROM DCIJ WHERE DCIJ_ART = 'A'", b10},
      // Other years and articles stay.
      {"SELECT PNAB_VBP FROM PNAB2023 WHERE PNAB_ART = 'A'", 7},
      {"SELECT PNAB_STP FROM PNAB2024 WHERE PNAB_ART = 'C'", 2},
  };
  for (const Check& k : checks)
    EXPECT_NEAR(number(QLatin1String(k.sql)), k.expected, 1e-6) << k.sql;
  EXPECT_EQ(value(QStringLiteral("SELECT PNAB_POR FROM PNAB2024 WHERE PNAB_ART = 'A'")),
            QStringLiteral("P13"));
  EXPECT_EQ(value(QStringLiteral("SELECT DART_POR FROM DART WHERE DART_SIF = 'A'")),
            QStringLiteral("P13"));
  EXPECT_FLOAT_EQ(article_codechange::TaxFactor(25), 0.8f);
}

// A failing table rolls the whole move back.
TEST_P(ArticleCodeChangeTest, TaxGroupFailureChangesNothing) {
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DCIJ SET DCIJ_CSP = 10, DCIJ_CPN = 0")));
  ASSERT_TRUE(d->exec(QStringLiteral("ALTER TABLE PDOK2024 DROP COLUMN PDOK_CBP")));
  article_codechange::TaxChange c;
  c.article = QStringLiteral("A");
  c.newGroup = QStringLiteral("P13");
  c.businessYear = 2024;
  QString error;
  EXPECT_FALSE(article_codechange::ChangeTaxGroup(conn(), c, &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("PDOK2024"))) << error.toStdString();
  EXPECT_EQ(value(QStringLiteral("SELECT PNAB_POR FROM PNAB2024 WHERE PNAB_ART = 'A'")),
            QStringLiteral("1"));
  EXPECT_EQ(value(QStringLiteral("SELECT DART_POR FROM DART WHERE DART_SIF = 'A'")),
            QStringLiteral("P25"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ArticleCodeChangeTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace
