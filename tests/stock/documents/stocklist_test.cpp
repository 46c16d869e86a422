#include "stock/documents/stocklist.h"
#include <QDateTime>
#include "stock/documents/stocksave.h"
#include "stockdoctestdb.h"

using namespace stockdoc;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

}  // namespace

// The number proposal: the kind's start when nothing is stored, the highest number + 1 after;
// customer profile 51 numbers the kind PR over all units.
TEST_P(StockDocTest, TheNumberProposal) {
  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_PRBR = 1000 WHERE RISP_SIF = 'PRI'"));
  ASSERT_TRUE(d->exec("UPDATE RISP SET RISP_PRBR = 1 WHERE RISP_SIF = 'IZD'"));
  ASSERT_TRUE(d->insert("RISP", {{"RISP_SIF", "PR"}, {"RISP_NAZ", "PR"}, {"RISP_TIP", 1}}));
  EXPECT_EQ(SljedeciBroj("01", "PRI"), 1001);
  EXPECT_EQ(SljedeciBroj("01", "IZD"), 1);
  EXPECT_EQ(SljedeciBroj("", ""), 1);
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  ASSERT_EQ(save(header("05", "PR", 40, D(1, 2)), *lines), 40);
  ASSERT_EQ(save(header("01", "PRI", 1001, D(1, 2)), *lines), 1001);
  EXPECT_EQ(SljedeciBroj("01", "PRI"), 1002);
  EXPECT_EQ(SljedeciBroj("01", "PR"), 1);
  settings().DCFG_KOR = 51;
  EXPECT_EQ(SljedeciBroj("01", "PR"), 41);
  EXPECT_TRUE(BrojPostoji("01", "PR", 40));
}

// The filters of the list narrow by unit, kind and period (the months of the business year,
// February ending on the 29th in 2024); the numbers run downwards within a unit and kind with
// ISPSORTDESC.
TEST_P(StockDocTest, TheListQueryNarrowsByTheFilters) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  for (const auto& [jed, isp, rbr, dat] : {std::tuple{"01", "PRI", 1, D(2, 29)},
                                           {"01", "PRI", 2, D(3, 1)},
                                           {"01", "IZD", 1, D(2, 1)},
                                           {"05", "PRI", 1, D(1, 31)},
                                           {"01", "PRI", 3, QDate::currentDate()}})
    ASSERT_EQ(save(header(jed, isp, rbr, dat), *lines), rbr);
  struct Case {
    stocklist::Filter f;
    int sortDesc;
    const char* expected;
  };
  const Case cases[] = {
      {{}, 0, "01/IZD/1 01/PRI/1 01/PRI/2 01/PRI/3 05/PRI/1"},
      {{"01", "PRI", 0}, 1, "01/PRI/3 01/PRI/2 01/PRI/1"},
      {{"", "", 5}, 0, "01/IZD/1 01/PRI/1"},
      {{"05", "", 4}, 0, "05/PRI/1"},
      {{"", "", 2}, 0, "01/PRI/3"},
      {{"", "", 1}, 0, ""},
  };
  for (const Case& c : cases) {
    settings().ISPSORTDESC = qint16(c.sortDesc);
    const stocklist::Query q = stocklist::Upit(c.f);
    Recordset rs;
    ASSERT_TRUE(rs.Open(q.sql, db(), q.params)) << q.sql.toStdString();
    QStringList got;
    for (int i = 0; i < rs.VisibleRowCount(); ++i)
      got << QStringLiteral("%1/%2/%3")
                 .arg(rs.ValueAt(i, rs.FieldIndex("ZDOK_JED")).toString(),
                      rs.ValueAt(i, rs.FieldIndex("ZDOK_ISP")).toString())
                 .arg(rs.ValueAt(i, rs.FieldIndex("ZDOK_RBR")).toInt());
    EXPECT_EQ(got.join(' '), QLatin1String(c.expected)) << q.sql.toStdString();
  }
  const QStringList periods = stocklist::RazdobljaFiltera();
  ASSERT_EQ(periods.size(), 16);
  EXPECT_EQ(periods[0], QStringLiteral("<Sve>"));
  EXPECT_EQ(periods[15], QStringLiteral("Mjesec (12/2024)"));
  EXPECT_EQ(stocklist::JediniceFiltera(),
            (QStringList{"<Sve>", "01   - Veleprodaja", "05   - Trgovina"}));
}

// The time correction writes a changed time into the header and every line in one transaction;
// amounts and code alone leave the lines as they are.
TEST_P(StockDocTest, TheTimeCorrection) {
  auto lines = TmpRs991();
  line(*lines, 1, "R", "A1", 1);
  line(*lines, 2, "R", "A2", 1);
  Header h = header("01", "PRI", 1, D(3, 1));
  h.time = QStringLiteral("08:00:00");
  ASSERT_EQ(save(h, *lines), 1);
  ASSERT_TRUE(d->exec("UPDATE PDOK2024 SET PDOK_TIME = '07:15:00' WHERE PDOK_POZ = 2"));
  Recordset& l = list();
  l.Requery();
  stocklist::Korekcija k{money("12.5"), money("3"), QStringLiteral("KPR-1"), "08:00:00"};
  ASSERT_TRUE(stocklist::Korekcija_Pohrani(l, k));
  EXPECT_EQ(d->column("SELECT PDOK_TIME FROM PDOK2024 ORDER BY PDOK_POZ"),
            (QStringList{"08:00:00", "07:15:00"}));
  EXPECT_EQ(d->scalar("SELECT ZDOK_ADVCOD FROM ZDOK2024").toString(), "KPR-1");
  k.time = QStringLiteral("09:30:00");
  ASSERT_TRUE(stocklist::Korekcija_Pohrani(l, k));
  EXPECT_EQ(d->column("SELECT PDOK_TIME FROM PDOK2024 ORDER BY PDOK_POZ"),
            (QStringList{"09:30:00", "09:30:00"}));
  EXPECT_EQ(d->scalar("SELECT ZDOK_TIME FROM ZDOK2024").toString(), "09:30:00");
  EXPECT_EQ(l.Fields("ZDOK_ADVZKP").Value().value<Currency>(), money("12.5"));
}
