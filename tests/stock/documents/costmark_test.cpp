#include <QDateTime>
#include <functional>
#include "stock/documents/stocksave.h"
#include "stock/forms/rk_o_onv_logic.h"
#include "stock/generators/copydocuments.h"
#include "stock/generators/returndocument.h"
#include "stock/generators/shrinkagedocument.h"
#include "stock/valuation/obracunnv.h"
#include "stockdoctestdb.h"

using namespace stockdoc;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

// After a cost-of-goods run up to 17.12. every writer of a document dated 17.12. leaves the
// mark on 16.12., so the run the form proposes next starts on 17.12. and values that document.
class CostMarkTest : public StockDocTest {
 protected:
  void SetUp() override {
    StockDocTest::SetUp();
    ASSERT_TRUE(d->exec("UPDATE DART SET DART_POVRAT = 1, DART_KALO = 10 WHERE DART_SIF = 'A1'"));
    auto first = TmpRs991();
    line(*first, 1, "R", "A1", 10, "2");
    ASSERT_EQ(save(header("01", "PRI", 1, D(12, 1)), *first), 1);
    auto second = TmpRs991();
    line(*second, 1, "R", "A1", 10, "4");
    ASSERT_EQ(save(header("01", "PRI", 2, D(12, 17)), *second), 2);
    ASSERT_EQ(run(D(1, 1)), stock::RunEnd::Completed);
    ASSERT_EQ(d->mark(), D(12, 17));
  }
  stock::RunEnd run(const QDate& from) {
    stock::RunCriteria c;
    c.unit = QStringLiteral("01");
    c.periodFrom = from;
    c.periodTo = D(12, 17);
    c.methodText = QStringLiteral("PROS");
    c.linkedDocuments = false;
    stock::QuietRunView view;
    stock::ObracunNV r(conn(), 2024, view);
    return r.ObracunNabavneVrijednosti(c);
  }
  // The run as the form proposes it from the unit's mark.
  stock::RunEnd next() {
    const rk_o_onv_logic::Period p =
        rk_o_onv_logic::ProposePeriod(d->mark(), D(12, 17), D(1, 1), D(12, 31), 2024);
    EXPECT_EQ(p.from, D(12, 17));
    return run(p.from);
  }
  QString reference() {
    return d->scalar("SELECT PJED_ONV2 FROM PJED WHERE PJED_SIF = '01'").toString();
  }
  // The document's line as "price/value".
  QString value(const char* isp, qint32 rbr) {
    const QVariantMap r = d->row(
        "SELECT PDOK_NC, PDOK_NV FROM PDOK2024 WHERE PDOK_ISP = ? AND PDOK_RBR = ?", {isp, rbr});
    return stock::CurrencyOf(r.value("PDOK_NC")).toPlainString() + QLatin1Char('/') +
           stock::CurrencyOf(r.value("PDOK_NV")).toPlainString();
  }
  stockgen::NewDocument generated(const char* isp) {
    stockgen::NewDocument n;
    n.jed = "01";
    n.isp = isp;
    n.rbr = 1;
    n.dat = D(12, 17);
    n.time = "08:00:00";
    n.smjer = IspravaPodaci(n.isp).tip;
    return n;
  }
};

}  // namespace

// The average on 17.12. is (20 + 40) / 20 = 3.00 for every document of that day. Each writer
// is followed by the proposed run, which must give its document that price.
TEST_P(CostMarkTest, EveryWriterOnTheMarksDayLeavesItsDocumentToTheNextRun) {
  struct Writer {
    const char* name;
    std::function<qint32()> write;  // the number of the document written
    const char* isp;
    const char* before;  // the document's price/value as written
    const char* after;   // as the next run values it
  };
  const Writer writers[] = {
      {"save",
       [&] {
         auto lines = TmpRs991();
         line(*lines, 1, "R", "A1", 5);
         return save(header("01", "IZD", 1, D(12, 17)), *lines);
       },
       "IZD", "0/0", "3/15"},
      {"copy",
       [&] {
         std::vector<stockgen::IzvornaIsprava> sources;
         EXPECT_TRUE(
             stockgen::Kopija_Izvori({"01", "PRI", 1, 1, D(1, 1), D(12, 31)}, &sources, nullptr));
         qint32 used = 0;
         EXPECT_EQ(stockgen::Kopija_Kreiraj(sources.at(0), {"01", "IZD", 2, D(12, 17), "09:00:00"},
                                            &used, "t"),
                   stockgen::Ishod::Kreirana);
         return used;
       },
       "IZD", "2/20", "3/30"},
      {"shrinkage",  // 10 % of the day's input of 10 at 4.00
       [&] {
         stockgen::NewDocument k = generated("IZD");
         k.rbr = 3;
         EXPECT_EQ(
             stockgen::Kalo_Stavke(k, D(12, 17), D(12, 17), stockgen::Promet::Ulaz, {}, nullptr),
             stockgen::Rezultat::Gotovo);
         EXPECT_TRUE(stockgen::Isprava_Spremi(k, "rk_k_isp_kalo"));
         return k.rbr;
       },
       "IZD", "4/4", "3/3"},
      {"return",  // the 4 left, at the last input price
       [&] {
         stockgen::NewDocument r = generated("STU");
         EXPECT_EQ(stockgen::Povrat_Stavke(r, {}, nullptr), stockgen::Rezultat::Gotovo);
         EXPECT_TRUE(stockgen::Isprava_Spremi(r, "rk_k_isp_povrat"));
         return r.rbr;
       },
       "STU", "4/16", "3/12"},
  };
  for (const Writer& w : writers) {
    const qint32 rbr = w.write();
    ASSERT_GT(rbr, 0) << w.name;
    EXPECT_EQ(d->mark(), D(12, 16)) << w.name;
    EXPECT_EQ(reference(), QStringLiteral("01/%1/%2").arg(w.isp).arg(rbr)) << w.name;
    EXPECT_EQ(value(w.isp, rbr), QLatin1String(w.before)) << w.name;
    ASSERT_EQ(next(), stock::RunEnd::Completed) << w.name;
    EXPECT_EQ(value(w.isp, rbr), QLatin1String(w.after)) << w.name;
    EXPECT_EQ(d->mark(), D(12, 17)) << w.name;
  }
  EXPECT_EQ(d->stock("A1"), 0);
}

// Deleting the receipt of 17.12. leaves the issue of that day to the next run, which then
// prices it from the receipt of 1.12. alone.
TEST_P(CostMarkTest, ADeleteOnTheMarksDayLeavesTheDayToTheNextRun) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 5);
  ASSERT_EQ(save(header("01", "IZD", 1, D(12, 17)), *lines), 1);
  ASSERT_EQ(next(), stock::RunEnd::Completed);
  ASSERT_EQ(value("IZD", 1), "3/15");

  Recordset& l = list();
  l.Requery();
  for (l.MoveFirst(); !l.Eof(); l.MoveNext())
    if (l.Fields("ZDOK_ISP").Value().toString().trimmed() == "PRI" &&
        l.Fields("ZDOK_RBR").Value().toInt() == 2)
      break;
  ASSERT_FALSE(l.Eof());
  ASSERT_TRUE(Obrisi(l));
  EXPECT_EQ(d->mark(), D(12, 16));
  EXPECT_EQ(reference(), "01/PRI/2");
  ASSERT_EQ(next(), stock::RunEnd::Completed);
  EXPECT_EQ(value("IZD", 1), "2/10");
}

INSTANTIATE_TEST_SUITE_P(Engines, CostMarkTest, ::testing::ValuesIn(testProviders()), providerName);
