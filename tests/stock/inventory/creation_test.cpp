#include <QDateTime>

#include "invtestdb.h"
#include "invworker.h"
#include "stock/inventory/creation.h"
#include "stock/inventory/inventory.h"
#include "support/db/failtrigger.h"
#include "support/db/workerprocess.h"

using inventura::Kriteriji;
using inventura::Rezultat;

namespace {

Kriteriji criteria(qint32 rbr = 1) {
  Kriteriji k;
  k.jed = QStringLiteral("01");
  k.rbr = rbr;
  k.dat = QDate(2024, 6, 30);
  k.proOd = QDate(2024, 1, 1);
  k.proDo = k.dat;
  return k;
}

}  // namespace

// The book side of each article and its breakdown, the counted side, the prices of the line,
// the articles left out and the number taken past an existing one.
TEST_P(InvTest, CreationFromTheLedger) {
  ASSERT_TRUE(d->insert("DART", {{"DART_SIF", "S1"}, {"DART_NAZ", "Set"}, {"DART_TIP", "S"}}));
  const QDate jan1(2024, 1, 1), mar1(2024, 3, 1);
  // A1: 10 in on 1 January, its storno of 2 the same day, 3 out, 1 of them back.
  ASSERT_TRUE(d->move("PS", 1, jan1, 1, "A1", 10, "100", "10", "12", "15"));
  ASSERT_TRUE(d->move("STU", 1, jan1, 3, "A1", 2, "20"));
  ASSERT_TRUE(d->move("IZD", 1, mar1, 2, "A1", 3, "30"));
  ASSERT_TRUE(d->move("SIZ", 1, QDate(2024, 3, 2), 4, "A1", 1, "10"));
  // A2 only goes out: negative book stock; its price-list row keeps its prices.
  ASSERT_TRUE(d->move("IZD", 2, mar1, 2, "A2", 5, "50"));
  ASSERT_TRUE(d->priceList("A2", "7", "8", "10"));
  // A1's price-list row has no price without tax: the last input's prices hold.
  ASSERT_TRUE(d->priceList("A1", "1", "0", "5"));
  // X9 is no article; S1 is composite; after the date nothing counts.
  ASSERT_TRUE(d->move("PRI", 3, mar1, 1, "X9", 1, "4", "4"));
  ASSERT_TRUE(d->move("PRI", 4, mar1, 1, "S1", 1, "4", "4"));
  ASSERT_TRUE(d->move("PRI", 5, QDate(2024, 7, 1), 1, "A1", 100, "1000", "10"));
  ASSERT_TRUE(d->inventory("01", 1, QDate(2024, 5, 1)));

  Kriteriji k = criteria(1);
  k.krcij = 1;
  QStringList log;
  const Rezultat r = inventura::Kreiraj(conn(), k, {[&](const QString& l) { log << l; }, {}});
  ASSERT_EQ(r.ishod, Rezultat::Gotovo) << r.greska.toStdString();
  EXPECT_EQ(r.rbr, 2);  // 1 was taken
  EXPECT_EQ(d->articles(2), (QStringList{"A1", "A2", "X9"}));
  EXPECT_EQ(log.value(0), QStringLiteral("1. \tA1                        \tArtikl A1"));

  const QVariantMap a1 = d->line(2, 1);
  EXPECT_DOUBLE_EQ(a1["PINV_K_KOL"].toDouble(), 6);
  EXPECT_DOUBLE_EQ(amount(a1["PINV_K_NV"]), 60);
  EXPECT_DOUBLE_EQ(a1["PINV_K_PKOL"].toDouble(), 10);  // the opening balance
  EXPECT_DOUBLE_EQ(a1["PINV_K_UKOL"].toDouble(), -2);  // the storno of 1 January lowers inputs
  EXPECT_DOUBLE_EQ(a1["PINV_K_IKOL"].toDouble(), 2);   // outputs less their storno
  EXPECT_DOUBLE_EQ(a1["PINV_P_KOL"].toDouble(), 2);
  EXPECT_DOUBLE_EQ(amount(a1["PINV_NC"]), 10);  // book value over book quantity
  EXPECT_DOUBLE_EQ(amount(a1["PINV_CSP"]), 15);
  EXPECT_DOUBLE_EQ(a1["PINV_S_KOL"].toDouble(), 6);
  EXPECT_DOUBLE_EQ(amount(a1["PINV_S_VSP"]), 90);
  EXPECT_DOUBLE_EQ(amount(a1["PINV_X_CIJ"]), 15);
  EXPECT_EQ(a1["PINV_USR"].toString(), QStringLiteral("marko"));

  const QVariantMap a2 = d->line(2, 2);
  EXPECT_DOUBLE_EQ(a2["PINV_K_KOL"].toDouble(), -5);
  EXPECT_DOUBLE_EQ(a2["PINV_S_KOL"].toDouble(), 0);
  EXPECT_DOUBLE_EQ(amount(a2["PINV_S_NV"]), 0);
  EXPECT_DOUBLE_EQ(a2["PINV_X_KOL"].toDouble(), 5);
  EXPECT_DOUBLE_EQ(amount(a2["PINV_CSP"]), 10);  // no input: the price list stays
  EXPECT_DOUBLE_EQ(amount(a2["PINV_NC"]), 10);   // -50 / -5

  const QVariantMap x9 = d->line(2, 3);
  EXPECT_EQ(x9["PINV_NART"].toString(), QString());
  EXPECT_EQ(x9["PINV_VP"].toString(), QString());

  const QVariantMap h = d->row(QStringLiteral("SELECT * FROM ZINV2024 WHERE ZINV_RBR = 2"));
  EXPECT_EQ(h["ZINV_VIS"].toString() + h["ZINV_MAN"].toString() + h["ZINV_USK"].toString() +
                h["ZINV_KRL"].toString(),
            QStringLiteral("IVIMIUIK"));
  EXPECT_EQ(h["ZINV_KRCIJ"].toInt(), 1);
}

// Under the last-input kind the input wins over a full price list; counted = 0 writes no
// counted values; an article at zero is left out only with the check box; "none" of the
// groups gives the header alone; the "from/to" bounds are included.
TEST_P(InvTest, CreationFilters) {
  const QDate mar1(2024, 3, 1);
  ASSERT_TRUE(d->move("PRI", 1, mar1, 1, "A1", 4, "40", "10", "12", "15"));
  ASSERT_TRUE(d->priceList("A1", "9", "11", "14"));
  ASSERT_TRUE(d->move("PRI", 2, mar1, 1, "A2", 1, "5", "5"));
  ASSERT_TRUE(d->move("IZD", 2, mar1, 2, "A2", 1, "5"));

  Kriteriji k = criteria();
  k.krsta = 1;
  ASSERT_EQ(inventura::Kreiraj(conn(), k, {}).ishod, Rezultat::Gotovo);
  EXPECT_EQ(d->articles(1), QStringList{"A1"});
  EXPECT_DOUBLE_EQ(amount(d->line(1, 1)["PINV_CSP"]), 15);
  EXPECT_DOUBLE_EQ(d->line(1, 1)["PINV_S_KOL"].toDouble(), 0);
  EXPECT_DOUBLE_EQ(d->line(1, 1)["PINV_X_KOL"].toDouble(), -4);

  k.preskociNule = false;
  k.grupe = 1;
  k.gruOd = QStringLiteral("G2");
  k.gruDo = QStringLiteral("G2");
  const Rezultat only = inventura::Kreiraj(conn(), k, {});
  EXPECT_EQ(d->articles(only.rbr), QStringList{"A2"});

  k.grupe = 2;
  const Rezultat none = inventura::Kreiraj(conn(), k, {});
  EXPECT_EQ(none.ishod, Rezultat::Gotovo);
  EXPECT_TRUE(d->articles(none.rbr).isEmpty());
  EXPECT_EQ(d->rowCount("ZINV2024"), 3);
}

// No movement: the header stays alone. A stop keeps the lines written up to it. A failing line
// leaves the header and no line.
TEST_P(InvTest, CreationStopsAndFailures) {
  EXPECT_EQ(inventura::Kreiraj(conn(), criteria(), {}).ishod, Rezultat::NemaSlogova);
  EXPECT_EQ(d->rowCount("ZINV2024"), 1);

  ASSERT_TRUE(d->move("PRI", 1, QDate(2024, 3, 1), 1, "A1", 4, "40", "10"));
  ASSERT_TRUE(d->move("PRI", 2, QDate(2024, 3, 1), 1, "A2", 4, "40", "10"));
  int calls = 0;
  const Rezultat stopped =
      inventura::Kreiraj(conn(), criteria(), {{}, [&](int) { return ++calls < 2; }});
  EXPECT_EQ(stopped.ishod, Rezultat::Prekinuto);
  EXPECT_EQ(d->articles(stopped.rbr), QStringList{"A1"});

  ASSERT_TRUE(FailOn(*d, "PINV2024", "INSERT"));
  const Rezultat failed = inventura::Kreiraj(conn(), criteria(), {});
  EXPECT_EQ(failed.ishod, Rezultat::Greska);
  EXPECT_TRUE(failed.greska.contains(QStringLiteral("kvar upisa"))) << failed.greska.toStdString();
  EXPECT_EQ(d->rowCount("PINV2024"), 1);
  EXPECT_EQ(d->rowCount("ZINV2024"), 3);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

// In business year 2022 a price-list row dated 2023 or later is passed over.
TEST_P(InvTest, CreationIn2022IgnoresALaterPriceRow) {
  d->company.CompanyGod = QStringLiteral("2022");
  d->year = 2022;
  ASSERT_TRUE(d->define({"ZINV", "PINV", "PDOK"}));
  ASSERT_TRUE(d->move("IZD", 1, QDate(2022, 3, 1), 2, "A1", 1, "0"));
  ASSERT_TRUE(d->move("IZD", 1, QDate(2022, 3, 1), 2, "A2", 1, "0"));
  ASSERT_TRUE(d->priceList("A1", "1", "2", "3", 0, QDateTime(QDate(2023, 1, 1), QTime(0, 0))));
  ASSERT_TRUE(d->priceList("A2", "1", "2", "3", 0, QDateTime(QDate(2022, 1, 1), QTime(0, 0))));
  Kriteriji k = criteria();
  k.dat = QDate(2022, 6, 30);
  const Rezultat r = inventura::Kreiraj(conn(), k, {});
  ASSERT_EQ(r.ishod, Rezultat::Gotovo) << r.greska.toStdString();
  EXPECT_DOUBLE_EQ(amount(d->line(1, 1)["PINV_CSP"]), 0);
  EXPECT_DOUBLE_EQ(amount(d->line(1, 2)["PINV_CSP"]), 3);
}

// The refresh leaves the inventory's own postings out, keeps counted quantities and follows
// the new book quantity with the difference; a locked inventory is refused.
TEST_P(InvTest, RefreshKeepsCountedQuantities) {
  const QDate mar1(2024, 3, 1);
  ASSERT_TRUE(d->move("PRI", 1, mar1, 1, "A1", 10, "100", "10", "12", "15"));
  Kriteriji k = criteria();
  ASSERT_EQ(inventura::Kreiraj(conn(), k, {}).ishod, Rezultat::Gotovo);
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PINV2024 SET PINV_S_KOL = 4, PINV_R_KOL = 1")));
  // Its own shortage document does not count; another number of that kind does.
  ASSERT_TRUE(d->move("IM", 1, mar1, 2, "A1", 6, "60"));
  ASSERT_TRUE(d->move("IM", 7, mar1, 2, "A1", 2, "20"));
  ASSERT_TRUE(d->move("PRI", 8, mar1, 1, "A1", 5, "50", "10", "12", "15", "05"));

  const Rezultat r = inventura::Obnovi(conn(), {"01", 1, k.dat, 5}, {});
  ASSERT_EQ(r.ishod, Rezultat::Gotovo) << r.greska.toStdString();
  const QVariantMap a1 = d->line(1, 1);
  EXPECT_DOUBLE_EQ(a1["PINV_K_KOL"].toDouble(), 8);
  EXPECT_DOUBLE_EQ(a1["PINV_K_IKOL"].toDouble(), 2);
  EXPECT_DOUBLE_EQ(a1["PINV_P_KOL"].toDouble(), 0);  // created without outputs, kept
  EXPECT_DOUBLE_EQ(a1["PINV_S_KOL"].toDouble(), 4);
  EXPECT_DOUBLE_EQ(a1["PINV_R_KOL"].toDouble(), 1);
  EXPECT_DOUBLE_EQ(a1["PINV_X_KOL"].toDouble(), -4);

  ASSERT_TRUE(inventura::Stanje(conn(), "01", 1, 1, nullptr));
  const Rezultat locked = inventura::Obnovi(conn(), {"01", 1, k.dat, 5}, {});
  EXPECT_EQ(locked.ishod, Rezultat::Greska);
  EXPECT_EQ(locked.greska, inventura::Zakljucano());
}

// Lock and unlock write the stored header's state alone; a missing header is reported.
TEST_P(InvTest, LockAndUnlock) {
  ASSERT_TRUE(d->inventory("01", 3, QDate(2024, 5, 1)));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE ZINV2024 SET ZINV_TXT = 'drugi'")));
  EXPECT_TRUE(inventura::Stanje(conn(), "01", 3, 1, nullptr));
  EXPECT_EQ(inventura::SpremljenoStanje(conn(), "01", 3), 1);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZINV_TXT FROM ZINV2024")).toString(), "drugi");
  EXPECT_TRUE(inventura::Stanje(conn(), "01", 3, 0, nullptr));
  EXPECT_EQ(inventura::SpremljenoStanje(conn(), "01", 3), 0);
  QString why;
  EXPECT_FALSE(inventura::Stanje(conn(), "01", 4, 1, &why));
  EXPECT_EQ(why, QStringLiteral("Inventura 01/4 ne postoji."));
}

// Two workstations creating inventories of one unit, both typing number 1, at once: every
// header gets a number of its own and its own lines.
TEST_P(InvTest, TwoWorkstationsCreatingGetDistinctNumbers) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  ASSERT_TRUE(d->move("PRI", 1, QDate(2024, 3, 1), 1, "A1", 10, "100", "10"));
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(invworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, "create", 20));
  const QSet<int> numbers(all.begin(), all.end());
  EXPECT_EQ(numbers.size(), 40);
  EXPECT_EQ(d->rowCount("ZINV2024"), 40);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(DISTINCT PINV_RBR) FROM PINV2024")).toInt(), 40);
  EXPECT_EQ(d->rowCount("PINV2024"), 40);
}

// The creation without a menu entry: codes compared at their full width (two articles that
// share their first 13 characters keep their own names), positions counted over every
// article so that those of another group leave gaps, no breakdown of the book stock.
TEST_P(InvTest, SimpleCreationKeepsLongCodesApart) {
  for (const char* sif : {"ARTIKL-DUGI-K-1", "ARTIKL-DUGI-K-2"})
    ASSERT_TRUE(d->insert("DART", {{"DART_SIF", sif},
                                   {"DART_NAZ", QStringLiteral("Naziv ") + sif},
                                   {"DART_TIP", "R"},
                                   {"DART_GRU", "G1"}}));
  const QDate mar1(2024, 3, 1);
  ASSERT_TRUE(d->move("PRI", 1, mar1, 1, "A2", 1, "5", "5"));
  ASSERT_TRUE(d->move("PRI", 1, mar1, 1, "ARTIKL-DUGI-K-1", 2, "20", "10"));
  ASSERT_TRUE(d->move("PRI", 1, mar1, 1, "ARTIKL-DUGI-K-2", 3, "30", "10"));
  Kriteriji k = criteria();
  k.jednostavno = true;
  k.grupe = 1;
  k.gruOd = QStringLiteral("G1");
  const Rezultat r = inventura::Kreiraj(conn(), k, {});
  ASSERT_EQ(r.ishod, Rezultat::Gotovo) << r.greska.toStdString();
  EXPECT_EQ(d->column(QStringLiteral("SELECT PINV_NART FROM PINV2024 ORDER BY PINV_POZ")),
            (QStringList{"Naziv ARTIKL-DUGI-K-1", "Naziv ARTIKL-DUGI-K-2"}));
  EXPECT_EQ(d->column(QStringLiteral("SELECT PINV_POZ FROM PINV2024 ORDER BY PINV_POZ")),
            (QStringList{"2", "3"}));
  EXPECT_DOUBLE_EQ(d->line(1, 3)["PINV_S_KOL"].toDouble(), 3);
  EXPECT_DOUBLE_EQ(d->line(1, 3)["PINV_K_UKOL"].toDouble(), 0);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT ZINV_KRL FROM ZINV2024")).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, InvTest, ::testing::ValuesIn(testProviders()), providerName);
