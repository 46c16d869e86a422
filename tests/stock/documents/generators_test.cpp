#include <QDateTime>
#include <cmath>
#include "stock/generators/copydocuments.h"
#include "stock/generators/returndocument.h"
#include "stock/generators/shrinkagedocument.h"
#include "stockdoctestdb.h"

using namespace stockgen;
using stockdoc::TmpRs991;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

class StockGenerators : public StockDocTest {
 protected:
  // A new document of the unit and kind as a tool starts it.
  NewDocument doc(const char* isp, const QDate& dat, qint32 rbr = 1) {
    NewDocument n;
    n.jed = "01";
    n.isp = isp;
    n.rbr = rbr;
    n.dat = dat;
    n.time = "08:00:00";
    n.smjer = stockdoc::IspravaPodaci(n.isp).tip;
    return n;
  }
  QString lineOf(const char* isp, qint32 rbr, const char* columns) {
    return d
        ->scalar(QStringLiteral("SELECT %1 FROM PDOK2024 WHERE PDOK_ISP = ? AND PDOK_RBR = ?")
                     .arg(QLatin1String(columns)),
                 {isp, rbr})
        .toString();
  }
};

}  // namespace

// A return of a receipt brings the returnable article's stock to zero at its last input price,
// moves the price-list stock and lowers the unit's cost-of-goods mark, all in one save; the
// sign of the lines follows the kind's direction.
TEST_P(StockGenerators, ReturnOfAReceiptRestoresStockAndValue) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_POVRAT = 1 WHERE DART_SIF IN ('A1', 'V1')"));
  auto in = TmpRs991();
  line(*in, 1, "R", "A1", 10, "2", "2.5", "3.125");
  line(*in, 2, "R", "A2", 5, "3");
  line(*in, 3, "V", "V1", 2, "1");
  ASSERT_EQ(save(header("01", "PRI", 1, D(3, 10)), *in), 1);
  auto out = TmpRs991();
  line(*out, 1, "R", "A1", 4);
  ASSERT_EQ(save(header("01", "IZD", 1, D(3, 11)), *out), 1);
  auto later = TmpRs991();
  line(*later, 1, "R", "A1", 100, "9");
  ASSERT_EQ(save(header("01", "PRI", 2, D(4, 1)), *later), 2);
  ASSERT_TRUE(d->setMark(D(12, 31)));
  // A stray line under number 1 of the return kind: that key is not free.
  ASSERT_TRUE(d->insert("PDOK2024", {{"PDOK_JED", "01"},
                                     {"PDOK_ISP", "STU"},
                                     {"PDOK_RBR", 1},
                                     {"PDOK_ART", "A2"},
                                     {"PDOK_KOL", 1.0}}));

  NewDocument r = doc("STU", D(3, 20));
  ASSERT_EQ(Povrat_Stavke(r, {}, nullptr), Rezultat::Gotovo);
  ASSERT_EQ(r.lines.size(), 1u);  // A2 is not for return, V1 is a value line
  // As an input kind the same return has negative quantities and values.
  NewDocument neg = doc("PRI", D(3, 20));
  ASSERT_EQ(Povrat_Stavke(neg, {}, nullptr), Rezultat::Gotovo);
  ASSERT_EQ(neg.lines.size(), 1u);
  EXPECT_EQ(neg.lines[0].kol, -6);
  EXPECT_EQ(Zbroj(neg).nv, money("-12"));

  ASSERT_TRUE(Isprava_Spremi(r, "rk_k_isp_povrat"));
  EXPECT_EQ(r.rbr, 2);
  EXPECT_EQ(lineOf("STU", 2, "PDOK_ART || ':' || PDOK_POZ || ':' || PDOK_XX"), "A1:1:3");
  EXPECT_EQ(
      d->scalar("SELECT PDOK_KOL FROM PDOK2024 WHERE PDOK_ISP = 'STU' AND PDOK_RBR = 2").toDouble(),
      6);
  EXPECT_EQ(d->scalar("SELECT PDOK_NV FROM PDOK2024 WHERE PDOK_ISP = 'STU' AND PDOK_RBR = 2")
                .value<Currency>(),
            money("12"));
  EXPECT_EQ(d->scalar("SELECT PDOK_CSP FROM PDOK2024 WHERE PDOK_ISP = 'STU' AND PDOK_RBR = 2")
                .value<Currency>(),
            money("3.12"));  // half to even
  EXPECT_EQ(d->scalar("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_ISP = 'STU'").value<Currency>(),
            money("12"));
  EXPECT_EQ(d->stock("A1"), 100);  // 10 - 4 + 100 - 6
  EXPECT_EQ(d->mark(), D(3, 19));
  EXPECT_EQ(d->rowCount("PDOK2024"), 7);  // the stray line stays as it was

  // A second run the same day finds nothing left to return.
  NewDocument again = doc("STU", D(3, 20));
  ASSERT_EQ(Povrat_Stavke(again, {}, nullptr), Rezultat::Gotovo);
  EXPECT_TRUE(again.lines.empty());
}

// A returnable article below zero stops the return before anything is computed or written;
// a break-off leaves nothing behind.
TEST_P(StockGenerators, ReturnRefusesNegativeStockAndStopsWhenBroken) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_POVRAT = 1 WHERE DART_SIF = 'A1'"));
  auto out = TmpRs991();
  line(*out, 1, "R", "A1", 4);
  line(*out, 2, "R", "A2", 4);
  ASSERT_EQ(save(header("01", "IZD", 1, D(3, 11)), *out), 1);
  NewDocument r = doc("STU", D(3, 20));
  EXPECT_EQ(Povrat_Stavke(r, {}, nullptr), Rezultat::NegativnaZaliha);
  EXPECT_EQ(Povrat_Stavke(
                r, [](int) { return false; }, nullptr),
            Rezultat::Prekinuto);
  EXPECT_EQ(d->rowCount("ZDOK2024"), 1);
}

// Shrinkage of an input: rate 10 on 250 units worth 500.00 gives 25 units at 2.00; an output
// kind takes them off the stock, the mark moves back before the document's date, and the line
// keeps the period, the movement and the base. Only the chosen direction counts.
TEST_P(StockGenerators, ShrinkageOfAnInputLowersStockAndValue) {
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_KALO = 10 WHERE DART_SIF = 'A1'"));
  ASSERT_TRUE(d->exec("UPDATE DART SET DART_KALO = 0.01 WHERE DART_SIF = 'A2'"));
  auto in = TmpRs991();
  line(*in, 1, "R", "A1", 250, "2");
  line(*in, 2, "R", "A2", 3, "1");  // 0.0003 rounds to nothing
  ASSERT_EQ(save(header("01", "PRI", 1, D(2, 1)), *in), 1);
  auto out = TmpRs991();
  line(*out, 1, "R", "A1", 30, "2");
  ASSERT_EQ(save(header("01", "IZD", 1, D(2, 2)), *out), 1);
  ASSERT_TRUE(d->setMark(D(12, 31)));

  NewDocument k = doc("IZD", D(6, 30));
  ASSERT_EQ(Kalo_Stavke(k, D(1, 1), D(6, 30), Promet::Ulaz, {}, nullptr), Rezultat::Gotovo);
  ASSERT_EQ(k.lines.size(), 1u);
  ASSERT_TRUE(Isprava_Spremi(k, "rk_k_isp_kalo"));
  EXPECT_EQ(k.rbr, 2);
  EXPECT_EQ(lineOf("IZD", 2,
                   "PDOK_ART || ':' || PDOK_XX || ':' || PDOK_A01 || ':' || PDOK_A02 || ':' || "
                   "PDOK_A03 || ':' || PDOK_POR"),
            "A1:2:01.01.2024:30.06.2024:1-Ulaz:P25");
  EXPECT_EQ(d->scalar("SELECT PDOK_KOL FROM PDOK2024 WHERE PDOK_RBR = 2").toDouble(), 25);
  EXPECT_EQ(d->scalar("SELECT PDOK_NV FROM PDOK2024 WHERE PDOK_RBR = 2").value<Currency>(),
            money("50"));
  EXPECT_EQ(d->scalar("SELECT PDOK_NC FROM PDOK2024 WHERE PDOK_RBR = 2").value<Currency>(),
            money("2"));
  EXPECT_EQ(d->scalar("SELECT PDOK_V02 FROM PDOK2024 WHERE PDOK_RBR = 2").toDouble(), 250);
  EXPECT_EQ(d->stock("A1"), 195);  // 250 - 30 - 25
  EXPECT_EQ(d->mark(), D(6, 29));
  EXPECT_EQ(d->scalar("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_RBR = 2").value<Currency>(),
            money("50"));

  // On outputs only the issue counts (3 units), not the earlier shrinkage (direction 2 too,
  // but dated after the period's end).
  NewDocument o = doc("IZD", D(6, 30));
  ASSERT_EQ(Kalo_Stavke(o, D(1, 1), D(6, 29), Promet::Izlaz, {}, nullptr), Rezultat::Gotovo);
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_EQ(o.lines[0].kol, 3);
}

// A copy takes every line one to one, all eight lot slots included, into the first key that
// neither a header nor stray lines hold; its kind's direction moves the stock, and a kind that
// is not posted makes no document.
TEST_P(StockGenerators, CopyTakesEightLotsAndAFreeKey) {
  auto in = TmpRs991();
  line(*in, 1, "R", "A1", 8, "2");
  line(*in, 2, "R", "A2", 1, "3");
  ASSERT_EQ(save(header("01", "PRI", 1, D(3, 10)), *in), 1);
  QStringList slots;
  for (int i = 1; i <= 8; ++i)
    slots << QStringLiteral("LOT%1").arg(i).leftJustified(20) + QStringLiteral("1000");
  for (int i = 1; i <= 8; ++i)
    ASSERT_TRUE(
        d->exec(QStringLiteral("UPDATE PDOK2024 SET PDOK_A0%1 = ? WHERE PDOK_ART = 'A1'").arg(i),
                {slots[i - 1]}));
  ASSERT_TRUE(d->exec("UPDATE ZDOK2024 SET ZDOK_PAR = '1', ZDOK_NPAR = 'Kupac d.o.o.'"));
  ASSERT_TRUE(d->insert("ZDOK2024", {{"ZDOK_JED", "01"}, {"ZDOK_ISP", "IZD"}, {"ZDOK_RBR", 5}}));
  ASSERT_TRUE(d->insert("PDOK2024", {{"PDOK_JED", "01"},
                                     {"PDOK_ISP", "IZD"},
                                     {"PDOK_RBR", 6},
                                     {"PDOK_ART", "A2"},
                                     {"PDOK_KOL", 1.0}}));
  ASSERT_TRUE(d->setMark(D(12, 31)));

  std::vector<IzvornaIsprava> sources;
  ASSERT_TRUE(Kopija_Izvori({"01", "PRI", 1, 999999, D(1, 1), D(12, 31)}, &sources, nullptr));
  ASSERT_EQ(sources.size(), 1u);
  qint32 used = 0;
  ASSERT_EQ(Kopija_Kreiraj(sources[0], {"01", "IZD", 5, D(5, 5), "10:00:00"}, &used, "t"),
            Ishod::Kreirana);
  EXPECT_EQ(used, 7);
  QStringList copied;
  for (int i = 1; i <= 8; ++i)
    copied << lineOf("IZD", 7, QStringLiteral("PDOK_A0%1").arg(i).toLatin1().constData());
  EXPECT_EQ(copied, slots);
  EXPECT_EQ(d->column("SELECT PDOK_POZ || ':' || PDOK_ART || ':' || PDOK_XX || ':' || PDOK_PAR "
                      "FROM PDOK2024 WHERE PDOK_ISP = 'IZD' AND PDOK_RBR = 7 ORDER BY PDOK_POZ"),
            (QStringList{"1:A1:2:1", "2:A2:2:1"}));
  EXPECT_EQ(d->scalar("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_ISP = 'IZD' AND ZDOK_RBR = 7")
                .value<Currency>(),
            money("19"));
  EXPECT_EQ(
      d->scalar("SELECT ZDOK_TXT FROM ZDOK2024 WHERE ZDOK_ISP = 'IZD' AND ZDOK_RBR = 7").toString(),
      "Kupac d.o.o.");
  EXPECT_EQ(d->stock("A1"), 0);
  EXPECT_EQ(d->stock("A2"), 0);
  EXPECT_EQ(d->mark(), D(5, 4));

  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_NOKUR = 1 WHERE RISP_SIF = 'STU'"));
  EXPECT_EQ(Kopija_Kreiraj(sources[0], {"01", "STU", 1, D(5, 5), "10:00:00"}, &used, "t"),
            Ishod::Preskocena);
  EXPECT_EQ(d->rowCount("ZDOK2024"), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, StockGenerators, ::testing::ValuesIn(testProviders()),
                         providerName);
