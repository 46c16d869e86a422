#include <QDateTime>
#include <QListWidget>
#include <QPushButton>

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "proctestdb.h"
#include "procurement/documents/fromsettlement.h"
#include "procurement/forms/vaga_k_obrotkupa_kal.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

class FromSettlementTest : public ProcTest {
 protected:
  void SetUp() override {
    ProcTest::SetUp();
    ctx().session.settings.TRANSMOD = 1;
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = 'X' WHERE "
                                       "PJED_SIF = '01'"),
                        {QDateTime(QDate(2024, 12, 31), QTime(0, 0))}));
  }

  // A stored settlement of the article with the settled quantity, price per tonne and amount.
  void settlement(qint32 rbr, const char* art, double kol, double cij, double izn) {
    ASSERT_TRUE(d->insert("VAGAZOBR2024", {{"VAGAZOBR_JED", "01"},
                                           {"VAGAZOBR_ISP", "1"},
                                           {"VAGAZOBR_RBR", rbr},
                                           {"VAGAZOBR_ART", art},
                                           {"VAGAZOBR_PARVLA", "1"},
                                           {"VAGAZOBR_RASUKKOL", kol},
                                           {"VAGAZOBR_RASUKCIJ", QVariant::fromValue(money(cij))},
                                           {"VAGAZOBR_RASUKIZN", QVariant::fromValue(money(izn))},
                                           {"VAGAZOBR_STA", 0}}));
  }

  static obrkal::Isprava target() {
    return {QStringLiteral("01"), QStringLiteral("KAL"),      1,
            QDate(2024, 7, 8),    QStringLiteral("09:30:00"), QStringLiteral("1")};
  }

  double col(const char* table, const char* column, qint32 rbr) {
    const QString p = QString::fromLatin1(table).left(4);
    return tradedb::num(d->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3_JED = '01' AND "
                                                 "%3_ISP = 'KAL' AND %3_RBR = ?")
                                      .arg(QLatin1String(column), QLatin1String(table), p),
                                  {rbr}));
  }

  QString footprint() {
    QStringList out;
    for (const char* t : {"ZNAB2024", "PNAB2024", "ZDOK2024", "PDOK2024"})
      out << QString::number(d->rowCount(QLatin1String(t)));
    return out.join(QLatin1Char(' '));
  }
};

}  // namespace

// The document is worth the settled amount to the cent, whatever the price per kilogram
// rounds to; its price is the per-tonne price over 1000 to four decimals.
TEST_P(FromSettlementTest, DocumentValueEqualsSettledAmount) {
  const struct {
    double kol, cij, izn, nc;
  } cases[] = {{38714, 197.0204, 7627.45, 0.197},
               {12340, 250.0, 3085.00, 0.25},
               {24987, 189.9999, 4747.53, 0.19},
               {987, 201.4455, 198.83, 0.2014}};
  qint32 rbr = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cij);
    // Each save leaves a price-list row of the article; the case is about an article without.
    ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DCIJ WHERE DCIJ_ART = 'A1'")));
    settlement(++rbr, "A1", c.kol, c.cij, c.izn);
    obrkal::Isprava n = target();
    n.rbr = rbr;
    QString why;
    ASSERT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), rbr}, n, &why),
              obrkal::Ishod::Pohranjeno)
        << why.toStdString() << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(n.rbr, rbr);
    EXPECT_EQ(d->rowCount(QStringLiteral("PNAB2024")), rbr);
    for (const char* v : {"PNAB_BFV", "PNAB_NFV", "PNAB_NV", "PNAB_VBP", "PNAB_VSP"})
      EXPECT_EQ(money(col("PNAB2024", v, rbr)), money(c.izn)) << v;
    EXPECT_EQ(money(col("PNAB2024", "PNAB_NC", rbr)), money(c.nc));
    EXPECT_EQ(money(col("PNAB2024", "PNAB_CBP", rbr)), money(c.nc));
    EXPECT_EQ(col("PNAB2024", "PNAB_KOL", rbr), c.kol);
    EXPECT_EQ(col("ZNAB2024", "ZNAB_STA", rbr), 0);
    EXPECT_EQ(tradedb::text(d->scalar(QStringLiteral("SELECT ZNAB_BPI FROM ZNAB2024 WHERE "
                                                     "ZNAB_RBR = ?"),
                                      {rbr})),
              QStringLiteral("OBR.01/1/%1").arg(rbr));
  }
}

// With a price-list row the line takes its price without tax and rate, and the selling value
// adds the tax to it; the purchase value stays the settled amount.
TEST_P(FromSettlementTest, PriceListGivesTaxAndSellingPrice) {
  settlement(3, "A6", 100, 9876.5, 987.65);
  obrkal::Isprava n = target();
  QString why;
  ASSERT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 3}, n, &why),
            obrkal::Ishod::Pohranjeno)
      << why.toStdString() << shown().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(money(col("PNAB2024", "PNAB_NV", 1)), money(987.65));
  EXPECT_EQ(money(col("PNAB2024", "PNAB_CBP", 1)), money(13));
  EXPECT_EQ(money(col("PNAB2024", "PNAB_VBP", 1)), money(1300));
  EXPECT_EQ(money(col("PNAB2024", "PNAB_CSP", 1)), money(16.25));
  EXPECT_EQ(money(col("PNAB2024", "PNAB_VSP", 1)), money(1625));
  EXPECT_EQ(col("PNAB2024", "PNAB_STP", 1), 25);
}

// A settlement gives one document: a second one is refused naming the first, a missing
// settlement is refused, and neither writes anything.
TEST_P(FromSettlementTest, SecondDocumentAndMissingSettlementRefused) {
  settlement(17, "A1", 1000, 200, 200);
  obrkal::Isprava n = target();
  n.rbr = 4;
  QString why;
  ASSERT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 17}, n, &why),
            obrkal::Ishod::Pohranjeno);
  EXPECT_EQ(obrkal::PostojecaIsprava({QStringLiteral("01"), QStringLiteral("1"), 17}),
            QStringLiteral("01/KAL/4"));
  const QString before = footprint();
  obrkal::Isprava again = target();
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 17}, again, &why),
            obrkal::Ishod::Odbijeno);
  EXPECT_EQ(why, QStringLiteral("Za ovaj obračun već postoji kalkulacija 01/KAL/4."));
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 18}, again, &why),
            obrkal::Ishod::Odbijeno);
  EXPECT_EQ(why, QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"));
  EXPECT_EQ(footprint(), before);
}

// The settled goods' code names no article: the step refuses, naming the goods and what to
// do, and writes nothing.
TEST_P(FromSettlementTest, GoodsWithoutAnArticleRefused) {
  ASSERT_TRUE(sy_table::TableByNumber(db(), 837, QString()));  // the goods, "5" wheat among them
  settlement(6, "5", 1000, 200, 200);
  const QString before = footprint();
  obrkal::Isprava n = target();
  QString why;
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 6}, n, &why),
            obrkal::Ishod::Odbijeno);
  EXPECT_EQ(why, QStringLiteral("Za robu 5 - Pšenica ne postoji artikl šifre 5. Kalkulacija nije "
                                "kreirana: u matičnim podacima (Artikli) dodajte artikl šifre 5 "
                                "pa kreiranje ponovite."));
  EXPECT_EQ(footprint(), before);
  EXPECT_TRUE(obrkal::PostojecaIsprava({QStringLiteral("01"), QStringLiteral("1"), 6}).isEmpty());
}

// A failure after the document was written (at the settlement's lock) rolls back the document
// with its stock document, so the settlement stays free for the next try.
TEST_P(FromSettlementTest, FailureLeavesNeitherDocumentNorLink) {
  settlement(5, "A1", 1000, 200, 200);
  const QString before = footprint();
  ASSERT_TRUE(failOn(*d, QStringLiteral("VAGAZOBR2024"), "UPDATE"));
  d->t.answers = {SyLibClsMsg::No};
  obrkal::Isprava n = target();
  QString why;
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 5}, n, &why),
            obrkal::Ishod::Neuspjelo);
  EXPECT_FALSE(shown().isEmpty());
  EXPECT_EQ(footprint(), before);
  EXPECT_TRUE(obrkal::PostojecaIsprava({QStringLiteral("01"), QStringLiteral("1"), 5}).isEmpty());
  ASSERT_TRUE(dropFail(*d, QStringLiteral("VAGAZOBR2024")));
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 5}, n, &why),
            obrkal::Ishod::Pohranjeno);
  EXPECT_EQ(footprint(), QStringLiteral("1 1 1 1"));
}

// A document of the settlement that appears while this one is being saved (here written by a
// trigger inside the same save) is caught in the save's transaction: nothing of it is kept.
TEST_P(FromSettlementTest, DocumentAppearingDuringTheSaveIsRefused) {
  settlement(5, "A1", 1000, 200, 200);
  const QString before = footprint();
  const QString insert = QStringLiteral(
      "INSERT INTO ZNAB2024 (ZNAB_JED, ZNAB_ISP, ZNAB_RBR, ZNAB_DAT, ZNAB_PAR, ZNAB_BPI) SELECT "
      "'05', 'KAL', 99, ZNAB_DAT, ZNAB_PAR, ZNAB_BPI FROM ZNAB2024 WHERE ZNAB_BPI = "
      "'OBR.01/1/5'");
  if (d->isServer())
    ASSERT_TRUE(d->exec(QStringLiteral("CREATE OR REPLACE FUNCTION RIVAL() RETURNS trigger AS $$ "
                                       "BEGIN %1; RETURN NEW; END $$ LANGUAGE plpgsql")
                            .arg(insert)) &&
                d->exec(QStringLiteral("CREATE TRIGGER RIVAL AFTER INSERT ON PNAB2024 FOR EACH "
                                       "ROW EXECUTE FUNCTION RIVAL()")));
  else
    ASSERT_TRUE(d->exec(
        QStringLiteral("CREATE TRIGGER RIVAL AFTER INSERT ON PNAB2024 BEGIN %1; END").arg(insert)));
  d->t.answers = {SyLibClsMsg::No};
  obrkal::Isprava n = target();
  QString why;
  EXPECT_EQ(obrkal::Kreiraj({QStringLiteral("01"), QStringLiteral("1"), 5}, n, &why),
            obrkal::Ishod::Neuspjelo);
  const QString asked = shown().join(QLatin1Char('|'));
  EXPECT_TRUE(asked.contains(QStringLiteral("već postoji kalkulacija 05/KAL/99")))
      << asked.toStdString();
  EXPECT_EQ(footprint(), before);
}

// The form proposes the next number of the chosen kind, writes the document after the
// question and logs its key; a second run on the same settlement is refused and the criteria
// come back.
TEST_P(FromSettlementTest, FormWritesOnceAndLogsTheDocument) {
  settlement(17, "A1", 38714, 197.0204, 7627.45);
  ASSERT_TRUE(d->insert("ZNAB2024", {{"ZNAB_JED", "01"}, {"ZNAB_ISP", "KAL"}, {"ZNAB_RBR", 8}}));
  const auto run = [&](int proposed, const std::function<void(vaga_k_obrotkupa_kal*)>& then) {
    uitest::onModal([&](QWidget* w) {
      auto* f = qobject_cast<vaga_k_obrotkupa_kal*>(w);
      ASSERT_NE(f, nullptr);
      f->tdbt_krit_kal_isp->setValue(QStringLiteral("KAL"));
      EXPECT_EQ(f->tdbn_krit_kal_rbr->value().toInt(), proposed);
      f->tdbd_krit_kal_dat->setValue(QDate(2024, 7, 8));
      d->t.answers = {SyLibClsMsg::Yes};
      f->cmdb_krit_ok->click();
      then(f);
      f->done(0);
    });
    vaga_k_obrotkupa_kal::Form_Init(QStringLiteral("01"), QStringLiteral("1"), 17,
                                    QStringLiteral("1"));
  };
  run(9, [&](vaga_k_obrotkupa_kal* f) {
    ASSERT_GT(f->lbox_proc->count(), 0);
    EXPECT_TRUE(f->lbox_proc->item(f->lbox_proc->count() - 1)
                    ->text()
                    .endsWith(QStringLiteral(
                        "Formirana je isprava zaduženja 01/KAL/9 s datumom 08.07.2024.")))
        << f->lbox_proc->item(f->lbox_proc->count() - 1)->text().toStdString();
    EXPECT_EQ(f->cmdb_proc_cancel->text(), "&Kraj");
    EXPECT_FALSE(f->cmdb_krit_ok->isEnabled());
  });
  EXPECT_EQ(money(col("PNAB2024", "PNAB_NV", 9)), money(7627.45));
  shown();
  run(10, [&](vaga_k_obrotkupa_kal* f) {
    EXPECT_EQ(shown().last(), "Za ovaj obračun već postoji kalkulacija 01/KAL/9.");
    EXPECT_TRUE(f->cmdb_krit_ok->isEnabled());
  });
  EXPECT_EQ(d->rowCount(QStringLiteral("ZNAB2024")), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, FromSettlementTest, ::testing::ValuesIn(testProviders()),
                         providerName);
