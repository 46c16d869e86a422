#include "trade/openitems.h"

#include <QDateTime>
#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "core/sy_util_text.h"
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

QDate mar(int d) {
  return QDate(2024, 3, d);
}

// A lot slot as the document forms write it.
QString slot(const char* lot, double qty) {
  return sy_util::FixLen(QString::fromLatin1(lot), 20) + QString::number(qRound64(qty * 1000));
}

// The rows of a list in its order: the key field, then the quantity fields.
std::vector<std::vector<QVariant>> rows(Recordset& rs, std::initializer_list<const char*> fields) {
  std::vector<std::vector<QVariant>> out;
  for (int r = 0; r < rs.VisibleRowCount(); ++r) {
    std::vector<QVariant> row;
    for (const char* f : fields) row.push_back(rs.ValueAt(r, rs.FieldIndex(QLatin1String(f))));
    out.push_back(row);
  }
  return out;
}

}  // namespace

class OpenItems : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"PDOK", "RISP", "PART"}));
    ASSERT_TRUE(d->defineAs("PDOK", "PDOK2023"));
    ASSERT_TRUE(d->exec("INSERT INTO RISP (RISP_SIF, RISP_VRS) VALUES ('PS', 110), ('PRI', 1)"));
    ASSERT_TRUE(d->exec("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES ('P1', 'Agro d.o.o.')"));
  }
  bool line(const char* isp, int rbr, const QDate& day, int xx, double kol,
            QVector<QPair<QString, QVariant>> more = {}, const char* art = "A",
            const char* table = "PDOK2024", const char* jed = "01") {
    return d->ledger(isp, rbr, day, xx, art, kol, more, table, jed);
  }
  std::unique_ptr<Recordset> list(std::unique_ptr<Recordset> (*make)()) {
    auto rs = make();
    EXPECT_TRUE(rs && rs->Open());
    return rs;
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, OpenItems, ::testing::ValuesIn(testProviders()), providerName);

TEST_P(OpenItems, TransactionsFromThePreviousYearUntilTheOpeningBalance) {
  ASSERT_TRUE(line("PRI", 1, QDate(2023, 6, 1), 1, 10, {{"PDOK_TRID", "T1"}, {"PDOK_PAR", "P1"}},
                   "A", "PDOK2023"));
  ASSERT_TRUE(line("OTP", 1, QDate(2023, 7, 1), 2, 4, {{"PDOK_TRID", "T1"}}, "A", "PDOK2023"));
  ASSERT_TRUE(line("PRI", 2, mar(1), 1, 5,
                   {{"PDOK_TRID", "T2"}, {"PDOK_NC", m("10")}, {"PDOK_PAR", "NEMA"}}));
  ASSERT_TRUE(line("PRI", 3, mar(2), 1, 2, {{"PDOK_TRID", "T2"}, {"PDOK_NC", m("12")}}));
  ASSERT_TRUE(line("SU", 1, mar(3), 3, 5, {{"PDOK_TRID", "T2"}}));   // storno of a receipt
  ASSERT_TRUE(line("OTP", 2, mar(4), 2, 3, {{"PDOK_TRID", "T3"}}));  // no receipt
  ASSERT_TRUE(line("PRI", 4, mar(5), 1, 1, {{"PDOK_TRID", "T4"}}));
  ASSERT_TRUE(line("OTP", 3, mar(5), 2, 1, {{"PDOK_TRID", "T4"}}));
  ASSERT_TRUE(line("PRI", 5, mar(6), 1, 7));                            // no transaction id
  ASSERT_TRUE(line("PRI", 6, mar(20), 1, 100, {{"PDOK_TRID", "T5"}}));  // after the date
  // Another article's opening balance does not open this one's year.
  ASSERT_TRUE(line("PS", 1, QDate(2024, 1, 1), 1, 1, {{"PDOK_TRID", "X"}}, "B"));

  auto rs = list(sy_tmprs::TmpRsROST);
  OtvoreneStavkeRost(*rs, "01", "A", mar(10), QString(), 1, QString(), QString(), 0, nullptr);
  EXPECT_EQ(rows(*rs, {"ROST_TRID", "ROST_UKOL", "ROST_IKOL", "ROST_SKOL"}),
            (std::vector<std::vector<QVariant>>{{"T1", 10.0, 4.0, 6.0},
                                                {"T2", 2.0, 0.0, 2.0},
                                                {"T3", 0.0, 3.0, -3.0},
                                                {"", 7.0, 0.0, 7.0}}));
  ASSERT_EQ(rs->AbsolutePosition(), 1);
  EXPECT_EQ(rs->Fields("ROST_NAP").Value(), "Agro d.o.o.");
  EXPECT_EQ(rs->Fields("ROST_DAT").Value().toDate(), QDate(2023, 6, 1));
  EXPECT_EQ(rs->Fields("ROST_USR").Value(), "");
  ASSERT_TRUE(rs->MoveNext());
  EXPECT_EQ(rs->Fields("ROST_NC").Value().value<Currency>(), m("12").value<Currency>());
  EXPECT_EQ(rs->Fields("ROST_NAP").Value(), "");
  ASSERT_TRUE(rs->MoveNext());
  EXPECT_EQ(rs->Fields("ROST_XX").Value(), 2);
  EXPECT_EQ(rs->Fields("ROST_NC").Value().value<Currency>(), Currency());

  // The article's own opening balance: the previous year no longer counts. Mode 2 keeps the
  // closed transaction, with no remainder worked out.
  ASSERT_TRUE(line("PS", 1, QDate(2024, 1, 1), 1, 6, {{"PDOK_TRID", "T1"}}));
  auto all = list(sy_tmprs::TmpRsROST);
  OtvoreneStavkeRost(*all, "01", "A", mar(10), QString(), 2, QString(), QString(), 0, nullptr);
  EXPECT_EQ(rows(*all, {"ROST_TRID", "ROST_UKOL", "ROST_IKOL", "ROST_SKOL"}),
            (std::vector<std::vector<QVariant>>{{"T1", 6.0, 0.0, 0.0},
                                                {"T2", 2.0, 0.0, 0.0},
                                                {"T3", 0.0, 3.0, 0.0},
                                                {"T4", 1.0, 1.0, 0.0},
                                                {"", 7.0, 0.0, 0.0}}));
  auto one = list(sy_tmprs::TmpRsROST);
  OtvoreneStavkeRost(*one, "01", "A", mar(10), "t2", 1, QString(), QString(), 0, nullptr);
  EXPECT_EQ(rows(*one, {"ROST_TRID", "ROST_SKOL"}),
            (std::vector<std::vector<QVariant>>{{"T2", 2.0}}));
  EXPECT_TRUE(d->t.messages.empty());
}

// A document being edited: its saved lines give way to the lines on screen, whatever their
// date; a document with the same number but another kind still counts.
TEST_P(OpenItems, TheEditedDocumentCountsAsOnScreen) {
  ASSERT_TRUE(line("PS", 1, QDate(2024, 1, 1), 1, 20, {{"PDOK_TRID", "T"}}));
  ASSERT_TRUE(line("OTP", 7, mar(2), 2, 10, {{"PDOK_TRID", "T"}}));
  ASSERT_TRUE(line("RAC", 7, mar(2), 2, 1, {{"PDOK_TRID", "T"}}));
  ASSERT_TRUE(line("OTP", 7, mar(2), 2, 1, {{"PDOK_TRID", "T"}}, "A", "PDOK2024", "02"));
  Recordset screen;
  for (const auto& [f, t, s] :
       {std::tuple{"PDOK_JED", AdoType::VarWChar, 4}, std::tuple{"PDOK_ISP", AdoType::VarWChar, 3},
        std::tuple{"PDOK_RBR", AdoType::Integer, 0}, std::tuple{"PDOK_DAT", AdoType::Date, 0},
        std::tuple{"PDOK_PAR", AdoType::VarWChar, 10}, std::tuple{"PDOK_XX", AdoType::SmallInt, 0},
        std::tuple{"PDOK_POZ", AdoType::Integer, 0}, std::tuple{"PDOK_ART", AdoType::VarWChar, 25},
        std::tuple{"PDOK_TRID", AdoType::VarWChar, 40},
        std::tuple{"PDOK_JOB", AdoType::VarWChar, 20}, std::tuple{"PDOK_KOL", AdoType::Single, 0},
        std::tuple{"PDOK_USR", AdoType::VarWChar, 20}})
    screen.Fields().Append(f, t, s);
  ASSERT_TRUE(screen.Open());
  for (const auto& [art, kol] : {std::pair{"A", 4.0f}, std::pair{"B", 9.0f}}) {
    ASSERT_TRUE(screen.AddNew());
    screen.Fields("PDOK_JED").SetValue("01");
    screen.Fields("PDOK_ISP").SetValue("OTP");
    screen.Fields("PDOK_RBR").SetValue(7);
    screen.Fields("PDOK_DAT").SetValue(QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    screen.Fields("PDOK_XX").SetValue(2);
    screen.Fields("PDOK_ART").SetValue(art);
    screen.Fields("PDOK_TRID").SetValue("T");
    screen.Fields("PDOK_KOL").SetValue(kol);
    screen.Fields("PDOK_USR").SetValue("ana");
    ASSERT_TRUE(screen.Update());
  }
  auto rs = list(sy_tmprs::TmpRsROST);
  OtvoreneStavkeRost(*rs, "01", "A", mar(10), QString(), 1, "01", "OTP", 7, &screen);
  EXPECT_EQ(rows(*rs, {"ROST_TRID", "ROST_IKOL", "ROST_SKOL", "ROST_USR"}),
            (std::vector<std::vector<QVariant>>{{"T", 5.0, 15.0, "ana"}}));
}

TEST_P(OpenItems, Lots) {
  settings().DCFG_KOR = 2;
  ASSERT_TRUE(
      line("PRI", 1, mar(1), 1, 4,
           {{"PDOK_A01", slot("A", 2.5)}, {"PDOK_A02", slot("B", 1.5)}, {"PDOK_PAR", "P1"}}));
  ASSERT_TRUE(line("PRI", 2, mar(2), 1, 4));  // no lots: one lot without a number
  ASSERT_TRUE(line("OTP", 1, mar(3), 2, 4));
  ASSERT_TRUE(line("PRI", 3, mar(4), 1, 1, {{"PDOK_A01", sy_util::FixLen("C", 20) + "x"}}));
  ASSERT_TRUE(line("OTP", 2, mar(5), 2, 1, {{"PDOK_A01", slot("D", 1)}}));  // no receipt
  ASSERT_TRUE(line("PRI", 4, mar(6), 1, 0.3, {{"PDOK_A01", slot("E", 0.3)}}));
  ASSERT_TRUE(line("OTP", 3, mar(7), 2, 0.1, {{"PDOK_A01", slot("E", 0.1)}}));
  ASSERT_TRUE(line("OTP", 4, mar(7), 2, 0.2, {{"PDOK_A01", slot("E", 0.2)}}));
  ASSERT_TRUE(line("OTP", 5, mar(8), 2, 1, {{"PDOK_A01", slot("B", 1)}}));
  auto rs = list(sy_tmprs::TmpRsLOST);
  OtvoreneStavkePlotOdPocetnog(*rs, "01", "A", mar(10), 1, QString(), QString(), 0, nullptr);
  EXPECT_EQ(rows(*rs, {"LOST_LOT", "LOST_UKOL", "LOST_IKOL", "LOST_SKOL"}),
            (std::vector<std::vector<QVariant>>{
                {"A", 2.5, 0.0, 2.5}, {"B", 1.5, 1.0, 0.5}, {"D", 0.0, 1.0, -1.0}}));
  EXPECT_EQ(rs->Fields("LOST_NAP").Value(), "Agro d.o.o.");
  auto kept = list(sy_tmprs::TmpRsLOST);
  OtvoreneStavkePlotOdPocetnog(*kept, "01", "A", mar(10), 2, QString(), QString(), 0, nullptr);
  // The empty slots of the first line opened the lot without a number on its date.
  EXPECT_EQ(rows(*kept, {"LOST_LOT"}),
            (std::vector<std::vector<QVariant>>{{""}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}}));
}

TEST_P(OpenItems, LotsOfProfileOneStartAtTheFifthLastReceipt) {
  settings().DCFG_KOR = 1;
  for (int i = 1; i <= 6; ++i)
    ASSERT_TRUE(line("PRI", i, mar(i), 1, 1, {{"PDOK_A01", slot(QByteArray::number(i), 1)}}));
  ASSERT_TRUE(line("OTP", 1, mar(7), 2, 1, {{"PDOK_A01", slot("2", 1)}}));
  auto rs = list(sy_tmprs::TmpRsLOST);
  OtvoreneStavkePlot(*rs, "01", "A", mar(10), 1, QString(), QString(), 0, nullptr);
  // Lot 1 lies before the window; lot 2 is issued; the newest lot comes first.
  EXPECT_EQ(rows(*rs, {"LOST_LOT"}),
            (std::vector<std::vector<QVariant>>{{"6"}, {"5"}, {"4"}, {"3"}}));
}

TEST_P(OpenItems, LotsFromThePreviousYearAndTheLotEditor) {
  settings().DCFG_KOR = 2;
  ASSERT_TRUE(
      line("PRI", 1, QDate(2023, 5, 1), 1, 3, {{"PDOK_A01", slot("S", 3)}}, "A", "PDOK2023"));
  ASSERT_TRUE(line("OTP", 9, mar(2), 2, 2, {{"PDOK_A01", slot("S", 2)}}));
  Recordset lots;
  for (const auto& [f, t, s] :
       {std::tuple{"PDOK_JED", AdoType::VarWChar, 4}, std::tuple{"PDOK_ISP", AdoType::VarWChar, 3},
        std::tuple{"PDOK_RBR", AdoType::Integer, 0}, std::tuple{"PDOK_XX", AdoType::SmallInt, 0},
        std::tuple{"PDOK_ART", AdoType::VarWChar, 25},
        std::tuple{"PDOK_LOT", AdoType::VarWChar, 20}, std::tuple{"PDOK_KOL", AdoType::Single, 0}})
    lots.Fields().Append(f, t, s);
  ASSERT_TRUE(lots.Open());
  ASSERT_TRUE(lots.AddNew());
  lots.Fields("PDOK_JED").SetValue("01");
  lots.Fields("PDOK_ISP").SetValue("OTP");
  lots.Fields("PDOK_RBR").SetValue(9);
  lots.Fields("PDOK_XX").SetValue(2);
  lots.Fields("PDOK_ART").SetValue("A");
  lots.Fields("PDOK_LOT").SetValue("S  ");
  lots.Fields("PDOK_KOL").SetValue(0.5f);
  ASSERT_TRUE(lots.Update());
  auto rs = list(sy_tmprs::TmpRsLOST);
  OtvoreneStavkePlotOdPocetnog(*rs, "01", "A", mar(10), 1, "01", "OTP", 9, &lots);
  EXPECT_EQ(rows(*rs, {"LOST_LOT", "LOST_UKOL", "LOST_IKOL", "LOST_SKOL"}),
            (std::vector<std::vector<QVariant>>{{"S", 3.0, 0.5, 2.5}}));
}

TEST_P(OpenItems, StockPerAttributeValue) {
  ASSERT_TRUE(line("PRI", 1, mar(1), 1, 10, {{"PDOK_A02", "X"}, {"PDOK_A01", "stari"}}));
  ASSERT_TRUE(line("PRI", 2, mar(5), 1, 6, {{"PDOK_A02", "X"}, {"PDOK_A01", "novi"}}));
  ASSERT_TRUE(line("OTP", 1, mar(6), 2, 4, {{"PDOK_A02", "X"}}));
  ASSERT_TRUE(line("OTP", 2, mar(2), 2, 2, {{"PDOK_A02", "Y"}}));  // no receipt
  ASSERT_TRUE(line("PRI", 3, mar(3), 1, 1));                       // empty value
  ASSERT_TRUE(line("PRI", 4, mar(3), 1, 2));
  ASSERT_TRUE(line("PRI", 5, mar(4), 1, 3, {{"PDOK_A02", "Z"}}));
  ASSERT_TRUE(line("OTP", 3, mar(4), 2, 3, {{"PDOK_A02", "Z"}}));
  ASSERT_TRUE(line("X", 1, mar(4), 7, 9, {{"PDOK_A02", "W"}}));  // no direction
  ASSERT_TRUE(line("X", 2, mar(4), 7, 9, {{"PDOK_A02", "Z"}}));
  ASSERT_TRUE(line("OTP", 4, mar(20), 2, 1, {{"PDOK_A02", "X"}}));  // after the date
  ASSERT_TRUE(line("PRI", 1, QDate(2023, 3, 1), 1, 50, {{"PDOK_A02", "X"}}, "A", "PDOK2023"));
  auto rs = list(sy_tmprs::TmpRsROAT);
  sy_rk_atrib(*rs, "01", "A", mar(10), 2, QString(), QString(), 0);
  EXPECT_EQ(
      rows(*rs, {"ROAT_A02", "ROAT_ULAZ", "ROAT_IZLAZ", "ROAT_STANJE", "ROAT_DAT"}),
      (std::vector<std::vector<QVariant>>{{"Y", 0.0, 2.0, -2.0, QDateTime(mar(2), QTime(0, 0))},
                                          {"", 3.0, 0.0, 3.0, QDateTime(mar(3), QTime(0, 0))},
                                          {"Z", 3.0, 3.0, 0.0, QDateTime(mar(4), QTime(0, 0))},
                                          {"W", 0.0, 0.0, 0.0, QDateTime(mar(4), QTime(0, 0))},
                                          {"X", 16.0, 4.0, 12.0, QDateTime(mar(5), QTime(0, 0))}}));
  ASSERT_TRUE(rs->SetAbsolutePosition(5));
  EXPECT_EQ(rs->Fields("ROAT_A01").Value(), "novi");
  EXPECT_EQ(rs->Fields("ROAT_RBR").Value(), 2);
}
