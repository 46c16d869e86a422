#include "stock/documents/stocksave.h"
#include <QDateTime>
#include <cmath>
#include "stock/documents/stockline.h"
#include "stockdoctestdb.h"

using namespace stockdoc;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

}  // namespace

// A receipt and an issue move the price-list stock; an edit moves it by what changed; a delete
// reverses exactly what the saves moved, value lines included, and a composite article moves
// stock only through its components.
TEST_P(StockDocTest, SavesEditsAndDeletesMoveTheStockAndNothingElse) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 10, "2");
  line(*lines, 2, "V", "V1", 3, "1");
  line(*lines, 3, "S", "S1", 2);
  line(*lines, 3, "P", "A1", 4);
  line(*lines, 3, "P", "A2", 1);
  line(*lines, 4, "U", "U1", 7);  // a service is neither written nor counted
  line(*lines, 9, "R", "A2", 5, "3");
  const qint32 receipt = save(header("01", "PRI", 1, D(3, 10)), *lines);
  ASSERT_EQ(receipt, 1);
  EXPECT_EQ(d->column("SELECT PDOK_POZ || ':' || PDOK_VP || ':' || PDOK_ART FROM PDOK2024 ORDER "
                      "BY AUTOID"),
            (QStringList{"1:R:A1", "2:V:V1", "3:S:S1", "3:P:A1", "3:P:A2", "4:R:A2"}));
  EXPECT_EQ(d->stock("A1"), 14);
  EXPECT_EQ(d->stock("A2"), 6);
  EXPECT_EQ(d->stock("V1"), 3);
  EXPECT_TRUE(std::isnan(d->stock("S1")));
  EXPECT_EQ(d->scalar("SELECT ZDOK_STA FROM ZDOK2024").toInt(), 0);
  EXPECT_EQ(d->scalar("SELECT ZDOK_USR FROM ZDOK2024").toString(), "marko");
  // The incoming document priced the price list.
  EXPECT_EQ(d->scalar("SELECT DCIJ_NC FROM DCIJ WHERE DCIJ_ART = 'A2'").value<Currency>(),
            money("3"));

  auto issue = TmpRs991();
  line(*issue, 1, "R", "A1", 4);
  ASSERT_EQ(save(header("01", "IZD", 1, D(3, 11)), *issue), 1);
  EXPECT_EQ(d->stock("A1"), 10);

  // Edit the receipt: A1 10 -> 13 and the value line removed.
  Recordset& l = list();
  l.Requery();
  ASSERT_TRUE(l.Find("ZDOK_ISP = 'PRI'"));
  Header h = Zaglavlje_Ucitaj(l);
  h.smjer = 1;
  auto stored = TmpRs991();
  auto quantities = TmpRs992();
  ASSERT_TRUE(Stavke_Ucitaj(h.jed, h.isp, h.rbr, *stored, quantities.get(), nullptr));
  EXPECT_EQ(quantities->RecordCount(), 3);  // A1 (10 + 4), V1, A2 (1 + 5); not S1
  stored->MoveFirst();
  ASSERT_TRUE(stored->Fields("PDOK_KOL").SetValue(13.0) && stored->Update());
  stored->MoveNext();
  ASSERT_TRUE(stored->Delete());
  Pohrana p{Edit, h, stored.get(), &l};
  ASSERT_TRUE(Pohrani(p));
  EXPECT_EQ(d->stock("A1"), 13);
  EXPECT_EQ(d->stock("V1"), 0);
  EXPECT_EQ(d->rowCount("PDOK2024"), 6);

  // Delete both: the stock is where it started.
  ASSERT_TRUE(l.Find("ZDOK_ISP = 'PRI'", 0, Recordset::SearchForward, l.BookmarkAt(0)));
  ASSERT_TRUE(Obrisi(l));
  EXPECT_EQ(d->stock("A1"), -4);
  ASSERT_TRUE(l.Find("ZDOK_ISP = 'IZD'", 0, Recordset::SearchForward, l.BookmarkAt(0)));
  ASSERT_TRUE(Obrisi(l));
  for (const char* art : {"A1", "A2", "V1"}) EXPECT_EQ(d->stock(art), 0) << art;
  EXPECT_EQ(d->rowCount("ZDOK2024"), 0);
  EXPECT_EQ(d->rowCount("PDOK2024"), 0);
  EXPECT_EQ(l.RecordCount(), 0);
  EXPECT_TRUE(shown().isEmpty());
}

// A storno of a receipt takes stock out and leaves the price list's prices alone.
TEST_P(StockDocTest, AStornoOfAReceiptLowersTheStockWithoutPricing) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 3, "5");
  ASSERT_EQ(save(header("01", "STU", 1, D(3, 1)), *lines), 1);
  EXPECT_EQ(d->stock("A1"), -3);
  EXPECT_EQ(d->scalar("SELECT DCIJ_NC FROM DCIJ WHERE DCIJ_ART = 'A1'").value<Currency>(),
            Currency());
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_DAT > ?",
                      {QDateTime(QDate(2000, 1, 1), QTime(0, 0))})
                .toInt(),
            0);
  EXPECT_EQ(d->scalar("SELECT PDOK_XX FROM PDOK2024").toInt(), 3);
}

// A typed number that the unit and kind already use gives the next free one; the same number
// under another unit or kind does not count. The number used comes back to the form.
TEST_P(StockDocTest, ANewDocumentTakesTheFirstFreeNumberFromTheTypedOne) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  for (int n : {5, 6, 8}) ASSERT_EQ(save(header("01", "PRI", n, D(2, 1)), *lines), n);
  ASSERT_EQ(save(header("05", "PRI", 7, D(2, 1)), *lines), 7);
  ASSERT_EQ(save(header("01", "IZD", 7, D(2, 1)), *lines), 7);
  EXPECT_EQ(save(header("01", "PRI", 5, D(2, 1)), *lines), 7);
  EXPECT_EQ(save(header("01", "PRI", 5, D(2, 1)), *lines), 9);
  EXPECT_EQ(SljedeciBroj("01", "PRI"), 10);
  EXPECT_TRUE(BrojPostoji("01", "PRI", 7));
  EXPECT_FALSE(BrojPostoji("02", "PRI", 7));
  // No number is left up to 999999: the save says so once and ends.
  d->t.answers = {SyLibClsMsg::Yes};
  EXPECT_EQ(save(header("01", "PRI", 999999, D(2, 1)), *lines), 999999);
  EXPECT_EQ(save(header("01", "PRI", 999999, D(2, 1)), *lines), 0);
  EXPECT_EQ(
      shown().first(),
      QStringLiteral("Greška:\r\nNema slobodnog broja isprave do 999999.\r\nPokušaj ponovo?"));
}

// A failure in the middle of the save (after header, lines and stock were written) leaves
// nothing: No ends the save with nothing stored and the list as it was; Yes runs the whole
// save again, which then stores everything once.
TEST_P(StockDocTest, AFailureInTheMiddleOfTheSaveLeavesNothing) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 10, "2");
  ASSERT_EQ(save(header("01", "PRI", 1, D(3, 1)), *lines), 1);
  ASSERT_TRUE(d->setMark(D(12, 31)));
  ASSERT_TRUE(failMarkUpdates(*d, true));
  const int listRows = list().RecordCount();

  d->t.answers = {SyLibClsMsg::No};
  EXPECT_EQ(save(header("01", "PRI", 2, D(3, 5)), *lines), 0);
  EXPECT_EQ(d->rowCount("ZDOK2024"), 1);
  EXPECT_EQ(d->rowCount("PDOK2024"), 1);
  EXPECT_EQ(d->stock("A1"), 10);
  EXPECT_EQ(list().RecordCount(), listRows);
  const QStringList p = shown();
  ASSERT_FALSE(p.isEmpty());
  EXPECT_TRUE(p.first().startsWith(QStringLiteral("Greška:\r\n"))) << p.first().toStdString();
  EXPECT_TRUE(p.first().contains(QStringLiteral("kvar upisa oznake obračuna")));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("rk_e_is1")));

  // Yes: the question's answer first mends the fault, so the second run goes through.
  int asked = 0;
  ctx().msg.setResponder([&](const QString&, int, const QString&) {
    ++asked;
    EXPECT_TRUE(failMarkUpdates(*d, false));
    return int(SyLibClsMsg::Yes);
  });
  EXPECT_EQ(save(header("01", "PRI", 2, D(3, 5)), *lines), 2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(d->rowCount("ZDOK2024"), 2);
  EXPECT_EQ(d->rowCount("PDOK2024"), 2);
  EXPECT_EQ(d->stock("A1"), 20);
  EXPECT_EQ(d->mark(), D(3, 4));
}

// The cost-of-goods mark goes back to the day before the document's date; an edit that moves
// the document later takes it back before the earlier of the stored and the new date; a
// delete before the date of the deleted document.
TEST_P(StockDocTest, TheCostOfGoodsMarkGoesBackToTheEarlierDate) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  ASSERT_TRUE(d->setMark(D(6, 30)));
  ASSERT_EQ(save(header("01", "PRI", 1, D(5, 10)), *lines), 1);
  EXPECT_EQ(d->mark(), D(5, 9));
  EXPECT_EQ(d->scalar("SELECT PJED_ONV2 FROM PJED WHERE PJED_SIF = '01'").toString(), "01/PRI/1");

  ASSERT_TRUE(d->setMark(D(6, 30)));
  Recordset& l = list();
  l.Requery();
  Header h = Zaglavlje_Ucitaj(l);
  h.smjer = 1;
  h.dat = D(5, 20);
  Pohrana p{Edit, h, lines.get(), &l};
  ASSERT_TRUE(Pohrani(p));
  EXPECT_EQ(d->mark(), D(5, 9));
  EXPECT_EQ(d->scalar("SELECT PDOK_DAT FROM PDOK2024").toDateTime().date(), D(5, 20));

  ASSERT_TRUE(d->setMark(D(6, 30)));
  ASSERT_TRUE(Obrisi(l));
  EXPECT_EQ(d->mark(), D(5, 19));
  // A unit without a mark keeps none.
  ASSERT_TRUE(d->exec("UPDATE PJED SET PJED_ONV = ? WHERE PJED_SIF = '01'",
                      {QDateTime(QDate(1899, 12, 30), QTime(0, 0))}));
  ASSERT_EQ(save(header("01", "PRI", 1, D(5, 10)), *lines), 1);
  EXPECT_EQ(d->mark(), QDate(1899, 12, 30));
}

// The negative-stock check of an edited outgoing line counts the document's stored quantity
// once: 15 in stock before the issue of 10; raising it to 12 leaves 3, to 16 is refused.
TEST_P(StockDocTest, AnEditedIssueDoesNotCountItsStoredQuantityTwice) {
  settings().DCFG_TRG_NEGZAL = 1;
  auto in = TmpRs991();
  line(*in, 1, "R", "A1", 15);
  ASSERT_EQ(save(header("01", "PRI", 1, D(3, 1)), *in), 1);
  auto out = TmpRs991();
  line(*out, 1, "R", "A1", 10);
  ASSERT_EQ(save(header("01", "IZD", 1, D(3, 2)), *out), 1);
  ASSERT_EQ(d->stock("A1"), 5);

  Header h = header("01", "IZD", 1, D(3, 2));
  auto lines = TmpRs991();
  auto quantities = TmpRs992();
  ASSERT_TRUE(Stavke_Ucitaj("01", "IZD", 1, *lines, quantities.get(), nullptr));
  lines->MoveFirst();
  stockline::Stavka s = stockline::Procitaj(*lines);
  s.kol = 12;
  EXPECT_FALSE(stockline::Pohrani_Provjera(h, s, false, *lines, quantities.get(), false, false));
  EXPECT_TRUE(shown().isEmpty());
  s.kol = 16;
  EXPECT_EQ(stockline::Pohrani_Provjera(h, s, false, *lines, quantities.get(), false, false),
            stockline::Polje::Kol);
  const QStringList p = shown();
  ASSERT_EQ(p.size(), 1);
  EXPECT_TRUE(p[0].contains(QStringLiteral("ide u minus - negativna zaliha nije dozvoljena!")));
  EXPECT_TRUE(p[0].contains(QStringLiteral("Stara zaliha:")));
}

// A receipt that changes the retail price of goods in stock writes the automatic price-change
// record and its stock document in the same unit of work.
TEST_P(StockDocTest, ARetailReceiptWithANewPriceWritesThePriceChangeRecord) {
  ASSERT_TRUE(d->exec("UPDATE PJED SET PJED_APC = 1 WHERE PJED_SIF = '05'"));
  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_APC = 'ZPA' WHERE RISP_SIF = 'PRI'"));
  auto first = TmpRs991();
  line(*first, 1, "R", "A1", 10, "8", "8", "10");
  ASSERT_EQ(save(header("05", "PRI", 1, D(3, 1)), *first), 1);
  EXPECT_EQ(d->rowCount("ZZAP2024"), 0);
  auto second = TmpRs991();
  line(*second, 1, "R", "A1", 5, "8", "9.6", "12");
  ASSERT_EQ(save(header("05", "PRI", 2, D(3, 2)), *second), 2);
  EXPECT_EQ(d->rowCount("ZZAP2024"), 1);
  EXPECT_EQ(d->scalar("SELECT PZAP_KOL FROM PZAP2024").toDouble(), 10);
  EXPECT_EQ(d->scalar("SELECT ZDOK_BPI FROM ZDOK2024 WHERE ZDOK_ISP = 'ZPA'").toString(),
            "ZPC:05/ZPA/2");
  EXPECT_EQ(d->stock("A1", "05"), 15);
  EXPECT_TRUE(shown().isEmpty());
}

// Lines stored under a key without their header do not make that key free: a new document
// takes the next number and the stray lines stay as they were, stock included.
TEST_P(StockDocTest, StrayLinesKeepTheirKeyFromANewDocument) {
  ASSERT_TRUE(d->insert("PDOK2024", {{"PDOK_JED", "01"},
                                     {"PDOK_ISP", "PRI"},
                                     {"PDOK_RBR", 1},
                                     {"PDOK_VP", "R"},
                                     {"PDOK_ART", "A2"},
                                     {"PDOK_KOL", 7.0}}));
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 3, "2");
  EXPECT_EQ(save(header("01", "PRI", 1, D(3, 10)), *lines), 2);
  EXPECT_EQ(d->column("SELECT PDOK_RBR || ':' || PDOK_ART FROM PDOK2024 ORDER BY PDOK_RBR"),
            (QStringList{"1:A2", "2:A1"}));
  EXPECT_EQ(d->stock("A1"), 3);
  EXPECT_TRUE(std::isnan(d->stock("A2")));
}

INSTANTIATE_TEST_SUITE_P(Engines, StockDocTest, ::testing::ValuesIn(testProviders()), providerName);

// The stock column of the article list (DART_ZAL, the stock summed over the units) moves in the
// same save as the price-list rows, so it is right without a recount; a delete takes back what
// its save moved.
TEST_P(StockDocTest, TheArticleListStockFollowsEverySave) {
  const auto summary = [&](const char* art) {
    return d->scalar("SELECT DART_ZAL FROM DART WHERE DART_SIF = ?", {art}).toDouble();
  };
  auto receipt = TmpRs991();
  line(*receipt, 1, "R", "A1", 10, "2");
  line(*receipt, 2, "R", "A2", 1.25, "3");
  ASSERT_EQ(save(header("01", "PRI", 1, D(3, 10)), *receipt), 1);
  auto other = TmpRs991();
  line(*other, 1, "R", "A1", 2.5, "2");
  ASSERT_EQ(save(header("05", "PRI", 1, D(3, 10)), *other), 1);
  auto issue = TmpRs991();
  line(*issue, 1, "R", "A1", 4);
  ASSERT_EQ(save(header("01", "IZD", 1, D(3, 11)), *issue), 1);
  EXPECT_DOUBLE_EQ(summary("A1"), 8.5);
  EXPECT_DOUBLE_EQ(summary("A1"), d->stock("A1", "01") + d->stock("A1", "05"));
  EXPECT_DOUBLE_EQ(summary("A2"), 1.25);
  EXPECT_DOUBLE_EQ(summary("V1"), 0);

  Recordset& l = list();
  l.Requery();
  ASSERT_TRUE(l.Find("ZDOK_ISP = 'IZD'"));
  ASSERT_TRUE(Obrisi(l));
  EXPECT_DOUBLE_EQ(summary("A1"), 12.5);
  EXPECT_TRUE(shown().isEmpty());
}
