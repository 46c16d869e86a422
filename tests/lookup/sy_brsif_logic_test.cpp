#include "lookup/sy_brsif_logic.h"

#include "company/recordset.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookupcompany.h"
#include "ui/sy_gridutil.h"

#include <gtest/gtest.h>
#include <QDate>

using namespace sy_brsif_logic;

namespace {

class BrowserLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(c.create({103, 105}));
    const char* partners[][3] = {{"1", "Zrno d.o.o.", "Osijek"},
                                 {"2", "Agro O'Brien", "Vukovar"},
                                 {"3", "Zlatno polje", "Osijek"},
                                 {"4", "Mlin Banovac", "Đakovo"},
                                 {"5", "Žitar j.d.o.o.", "Vinkovci"}};
    for (auto& p : partners)
      c.exec("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE) VALUES (?, ?, ?)",
             {p[0], p[1], p[2]});
    ASSERT_TRUE(rs.Open("SELECT * FROM PART ORDER BY PART_SIF", c.conn()));
  }
  QString code() { return rs.Fields("PART_SIF").Value().toString(); }

  LookupCompany c;
  Recordset rs;
};

}  // namespace

// A lookup's "SELECT * FROM <table> ..." reads AUTOID and the wanted fields the table has, in
// the table's order; every other query stays as given.
TEST(BrowserLogicColumns, StarQueriesReadTheWantedColumns) {
  const QVector<DbColumn> part = {
      {"AUTOID"}, {"PART_SIF"}, {"PART_NAZ"}, {"PART_MJE"}, {"PART_TXT"}};
  struct Case {
    const char* sql;
    QStringList wanted;
    const char* expected;
  };
  const Case cases[] = {
      {"SELECT * FROM PART ORDER BY PART_SIF",
       {"part_mje", "PART_SIF", "PART_XYZ"},
       "SELECT AUTOID,PART_SIF,PART_MJE FROM PART ORDER BY PART_SIF"},
      {"select *  from PART WHERE PART_AKT <> 1 ORDER BY PART_SIF",
       {"PART_NAZ"},
       "SELECT AUTOID,PART_NAZ FROM PART WHERE PART_AKT <> 1 ORDER BY PART_SIF"},
      {"SELECT * FROM PART", {"PART_NAZ"}, "SELECT AUTOID,PART_NAZ FROM PART"},
      // Nothing wanted that the table has, another select list, a join: as given.
      {"SELECT * FROM PART ORDER BY PART_SIF", {"X"}, "SELECT * FROM PART ORDER BY PART_SIF"},
      {"SELECT PART_SIF FROM PART", {"PART_NAZ"}, "SELECT PART_SIF FROM PART"},
      {"SELECT * FROM(PART)", {"PART_NAZ"}, "SELECT * FROM(PART)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownColumnsSql(c.sql, c.wanted, part), c.expected) << c.sql;
  EXPECT_EQ(StarQueryTable("SELECT * FROM PART ORDER BY PART_SIF"), "PART");
  EXPECT_EQ(StarQueryTable("SELECT PART_SIF FROM PART"), "");
}

// The filter bar's texts run by the database pick the rows the list's own filter picks, with
// "*" and "%" as wildcards and "_", "!" and quotes as plain characters; a typed text in a
// field that is not text, or in no plain column, is left to the list.
TEST_F(BrowserLogic, TheDatabaseRunsTheFilterBarAsTheListDoes) {
  c.exec("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE) VALUES (?, ?, ?)",
         {"6", "Silos_1 !novi", "Osijek"});
  ASSERT_TRUE(rs.Requery());
  struct Case {
    const char* naz;
    const char* mje;
    int mode;  // 0 contains, 1 begins with
  };
  const Case cases[] = {{"z", "", 0},       {"Z", "", 1},     {"zl*po", "", 0}, {"o%e", "osi", 0},
                        {"_", "", 0},       {"s_1 !", "", 0}, {"o'b", "", 0},   {"", "ovci", 0},
                        {"mlin", "Đak", 1}, {"agro", "", 1},  {" !n", "", 0},   {"%", "", 1}};
  const auto type = [&](const QString& f) {
    return rs.FieldIndex(f) < 0 ? -1 : rs.Fields(f).Type();
  };
  for (const Case& k : cases) {
    const QString what = QStringLiteral("%1 / %2 / %3").arg(k.naz, k.mje).arg(k.mode);
    QVector<SyGridColumn> columns = {{"Naziv", "PART_NAZ"}, {"Mjesto", "PART_MJE"}};
    columns[0].filterText = QString::fromUtf8(k.naz);
    columns[1].filterText = QString::fromUtf8(k.mje);
    ASSERT_TRUE(rs.SetFilter(sy_util::FilterCriteria(columns, type, k.mode))) << what.toStdString();
    QStringList listed;
    for (int r = 0; r < rs.VisibleRowCount(); ++r)
      listed << rs.ValueAt(r, rs.FieldIndex("PART_SIF")).toString();

    QString condition;
    QVariantList values;
    ASSERT_TRUE(DatabaseCondition(
        {{"PART_NAZ", columns[0].filterText}, {"PART_MJE", columns[1].filterText}}, type, k.mode,
        &condition, &values));
    DbResult found;
    ASSERT_TRUE(c.conn().query(
        "SELECT PART_SIF FROM PART WHERE " + condition + " ORDER BY PART_SIF", values, found))
        << condition.toStdString();
    QStringList fromDb;
    for (const auto& row : found.rows) fromDb << row[0].toString();
    EXPECT_EQ(fromDb, listed) << what.toStdString();
    EXPECT_FALSE(listed.isEmpty()) << what.toStdString();
  }
  QString condition;
  QVariantList values;
  EXPECT_FALSE(DatabaseCondition({{"AUTOID", "1"}}, type, 0, &condition, &values));
  EXPECT_FALSE(DatabaseCondition({{"PART_NAZ OR 1=1", "a"}}, type, 0, &condition, &values));
  EXPECT_FALSE(DatabaseCondition({{"NEMA", "a"}}, type, 0, &condition, &values));
}

TEST(BrowserLogicCriteria, FindConditionsByFieldType) {
  struct Case {
    int type;
    const char* op;
    const char* text;
    const char* criteria;
  };
  const Case cases[] = {
      {AdoType::VarWChar, "LIKE", "polj", "F LIKE '%polj%'"},
      {AdoType::VarWChar, ">=", "O'B", "F >= 'O''B'"},
      {AdoType::LongVarWChar, "=", "zrn", "F = '%zrn%'"},
      {AdoType::Date, ">", "01.03.2024", "F > #01.03.2024#"},
      {AdoType::DBTimeStamp, "=", "2024-03-01", "F = #01.03.2024#"},
      {AdoType::Date, "=", "01.03.2024# OR G = #1.1.2024", "F = '01.03.2024# OR G = #1.1.2024'"},
      {AdoType::Integer, "<>", "12abc", "F<>12"},
      {AdoType::Integer, "=", "5) OR (G = 1", "F=5"},
      {AdoType::Currency, ">=", "12.5", "F>=12.5"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(FindCriteria("F", k.type, k.op, k.text), k.criteria) << k.criteria;
}

TEST_F(BrowserLogic, FindStepsThroughMatchesAndKeepsTheRowWhenNothingIsFound) {
  rs.SetSort("PART_NAZ ASC");
  // ">=" on a text column: the first row in the list's order at or after the text.
  ASSERT_TRUE(FindRow(rs, FindCriteria("PART_NAZ", AdoType::VarWChar, ">=", "Mlin"), FindFirst));
  EXPECT_EQ(code(), "4");
  const QString osijek = FindCriteria("PART_MJE", AdoType::VarWChar, "=", "Osijek");
  ASSERT_TRUE(FindRow(rs, osijek, FindFirst));
  EXPECT_EQ(code(), "3");  // Zlatno before Zrno by name
  ASSERT_TRUE(FindRow(rs, osijek, FindNext));
  EXPECT_EQ(code(), "1");
  EXPECT_FALSE(FindRow(rs, osijek, FindNext));
  EXPECT_EQ(code(), "1");
  ASSERT_TRUE(FindRow(rs, osijek, FindPrevious));
  EXPECT_EQ(code(), "3");
  ASSERT_TRUE(FindRow(rs, osijek, FindLast));
  EXPECT_EQ(code(), "1");
  // A quote is part of the text; a date that does not read is a search that found nothing.
  ASSERT_TRUE(
      FindRow(rs, FindCriteria("PART_NAZ", AdoType::VarWChar, "LIKE", "O'Brien"), FindFirst));
  EXPECT_EQ(code(), "2");
  EXPECT_FALSE(FindRow(rs, FindCriteria("PART_NAZ", AdoType::Date, "=", "nije datum"), FindFirst));
  EXPECT_EQ(code(), "2");
}

TEST_F(BrowserLogic, SortTogglesAndKeepsTheCurrentRow) {
  rs.MoveLast();
  EXPECT_FALSE(SortByField(rs, "PART_NAZ"));
  EXPECT_EQ(rs.Sort(), "PART_NAZ ASC");
  EXPECT_EQ(code(), "5");
  EXPECT_TRUE(SortByField(rs, "PART_NAZ"));
  EXPECT_EQ(rs.Sort(), "PART_NAZ DESC");
  rs.MoveFirst();
  EXPECT_EQ(code(), "5");  // Žitar last in Croatian order, first descending
  EXPECT_FALSE(SortByField(rs, "PART_NAZ"));
  EXPECT_FALSE(SortByField(rs, ""));
  EXPECT_EQ(rs.Sort(), "PART_NAZ ASC");
}

TEST_F(BrowserLogic, QuickSearchAndTheCallersValue) {
  rs.SetSort("PART_NAZ ASC");
  rs.MoveFirst();  // Agro
  ASSERT_TRUE(QuickSearch(rs, "PART_NAZ", "z"));
  EXPECT_EQ(code(), "3");  // Zlatno
  // The current row begins with a typed letter: the search goes on from the next row.
  ASSERT_TRUE(QuickSearch(rs, "PART_NAZ", "z"));
  EXPECT_EQ(code(), "1");
  EXPECT_FALSE(QuickSearch(rs, "PART_NAZ", "xy"));
  EXPECT_EQ(code(), "1");

  GoToValue(rs, "PART_NAZ", "Mh");
  EXPECT_EQ(code(), "4");
  GoToValue(rs, "PART_NAZ", "Žz");
  EXPECT_EQ(code(), "5");  // nothing at or after it: the last row
}

TEST_F(BrowserLogic, RefreshKeepsTheRowThatIsStillThere) {
  rs.MoveFirst();
  rs.MoveNext();
  c.exec("INSERT INTO PART (PART_SIF, PART_NAZ) VALUES ('0', 'Novi')");
  ASSERT_TRUE(Refresh(rs));
  EXPECT_EQ(rs.RecordCount(), 6);
  EXPECT_EQ(code(), "2");
  c.exec("DELETE FROM PART WHERE PART_SIF = '2'");
  ASSERT_TRUE(Refresh(rs));
  EXPECT_EQ(code(), "0");
}

TEST_F(BrowserLogic, MarksAreSaved) {
  c.exec(
      "INSERT INTO KOME (KOME_SIF, KOME_NAZ, SLOG_SEL) VALUES ('01', 'Ana', 0), ('02', 'Ivo', 0)");
  Recordset kome;
  ASSERT_TRUE(kome.Open("SELECT * FROM KOME ORDER BY KOME_SIF", c.conn()));
  kome.MoveLast();
  ASSERT_TRUE(Mark(kome, true));
  ASSERT_TRUE(MarkAll(kome, true));
  EXPECT_EQ(kome.Fields("KOME_SIF").Value().toString(), "02");
  Recordset check;
  ASSERT_TRUE(check.Open("SELECT COUNT(*) AS N FROM KOME WHERE SLOG_SEL = 1", c.conn(), {},
                         RsLock::ReadOnly));
  EXPECT_EQ(check.Fields("N").Value().toInt(), 2);
}

TEST(BrowserLogicCells, ArticlePriceListComputesItsCells) {
  LookupCompany c;
  ASSERT_TRUE(c.create({124, 125}));
  c.exec("INSERT INTO DART (DART_SIF, DART_NAZ) VALUES ('A1', 'Kukuruz'), ('A2', 'Pšenica')");
  c.exec(
      "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL, DCIJ_REZ, DCIJ_NC, DCIJ_CBP, DCIJ_CSP) "
      "VALUES "
      "('001', 'A1', 0, 0, 100, 120, 10), ('001', 'A2', 12.5, 3, 0, 50, 62.5)");
  Recordset rs;
  ASSERT_TRUE(
      rs.Open("SELECT * FROM DART LEFT JOIN DCIJ ON DCIJ_ART = DART_SIF AND DCIJ_JED = '001' "
              "ORDER BY DART_SIF",
              c.conn(), {}, RsLock::ReadOnly));
  LayoutSettings s;
  s.Set("DCFG_KOR", 14);
  GridLayout g = GridLayout::Build("DARTDCIJ", s);
  g.Adjust(s);
  GridColumn marza;
  marza.caption = "Marža";
  marza.format = GridLayout::FormatEventText;
  auto cell = [&](const GridColumn& col) {
    const QVariant v = col.field.isEmpty() ? QVariant() : rs.Fields(col.field).Value();
    return DartDcijCellText(
        col, v, [&](const QString& f) { return rs.Fields(f).Value(); }, s);
  };
  const GridColumn& zal = g.columns[g.ColumnOfField("DCIJ_ZAL")];
  const GridColumn& rez = g.columns[g.ColumnOfField("DCIJ_REZ")];
  const GridColumn& mpc = g.columns[g.ColumnOfCaption("MPC-5%")];
  rs.MoveFirst();
  EXPECT_EQ(cell(zal), "");
  EXPECT_EQ(cell(marza), "20,00");
  EXPECT_EQ(cell(mpc), "9,50");
  EXPECT_EQ(cell(rez), "0");  // reserved quantities are not kept: the value as it is
  rs.MoveNext();
  EXPECT_EQ(cell(zal), "12,5");
  EXPECT_EQ(cell(marza), "");  // no purchase price
  EXPECT_EQ(cell(mpc), "59,38");
}

TEST(BrowserLogicCells, StoredColoursAndTheExchangeListCaption) {
  struct Case {
    QVariant value;
    qint64 colour;
  };
  for (const Case& k : {Case{255, 255}, Case{0, -1}, Case{qint64(0x80000005), -1},
                        Case{QVariant(), -1}, Case{"abc", -1}, Case{"65280", 65280}})
    EXPECT_EQ(StoredColour(k.value), k.colour) << k.value.toString().toStdString();

  Recordset dval;
  dval.Fields().Append("DVAL_DAT", AdoType::VarWChar, 8);
  ASSERT_TRUE(dval.Open());
  QString caption = "staro";
  EXPECT_FALSE(DvalCaption(dval, &caption));
  dval.AddNew();
  dval.Fields("DVAL_DAT").SetValue("20240105");
  dval.Update();
  ASSERT_TRUE(DvalCaption(dval, &caption));
  EXPECT_EQ(caption, "TEČAJNA LISTA HNB - PRIMJENJUJE SE OD: 05.01.2024");
  dval.Fields("DVAL_DAT").SetValue("");
  dval.Update();
  ASSERT_TRUE(DvalCaption(dval, &caption));
  EXPECT_EQ(caption, "#");
}

TEST(BrowserLogicBalances, ChartBalancesFromTheYearsJournal) {
  LookupCompany c;
  ASSERT_TRUE(c.create({102}));
  c.exec(
      "INSERT INTO FKON (FKON_SIF, FKON_NAZ, FKON_ANA, FKON_DUG, FKON_DDUG) VALUES "
      "('1200', 'Kupci', 1, 999, 5), ('2200', 'Dobavljači', 1, 0, 0), ('7000', 'Prihodi', 0, 0, "
      "0)");
  // The journal of the year as the finance tables keep it.
  c.exec(
      "CREATE TABLE FPGP2024 (AUTOID INTEGER PRIMARY KEY, FPGP_KON TEXT, FPGP_DUG REAL, FPGP_POT "
      "REAL)");
  c.exec(
      "INSERT INTO FPGP2024 (FPGP_KON, FPGP_DUG, FPGP_POT) VALUES ('1200', 100.25, 0), ('1200', 0, "
      "40), "
      "('2200', 0, 70.5), ('9999', 5, 0)");
  QString error;
  auto rs = FkonBalances(c.conn(), "2024", &error);
  ASSERT_TRUE(rs) << error.toStdString();
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->Fields("FKON_SIF").Value().toString(), "1200");
  auto money = [&](const char* f) { return rs->Fields(f).Value().value<Currency>(); };
  EXPECT_EQ(money("FKON_DUG"), Currency::fromDouble(100.25));
  EXPECT_EQ(money("FKON_POT"), Currency::fromDouble(40));
  EXPECT_EQ(money("FKON_SAL"), Currency::fromDouble(60.25));
  EXPECT_EQ(money("FKON_DDUG"), Currency());
  rs->MoveNext();
  EXPECT_EQ(money("FKON_SAL"), Currency::fromDouble(-70.5));
  rs->MoveNext();
  EXPECT_EQ(money("FKON_DUG"), Currency());
  // The balances are stored in the chart for every workstation.
  Recordset stored;
  ASSERT_TRUE(stored.Open("SELECT FKON_SAL FROM FKON WHERE FKON_SIF = '1200'", c.conn(), {},
                          RsLock::ReadOnly));
  EXPECT_EQ(stored.Fields("FKON_SAL").Value().value<Currency>(), Currency::fromDouble(60.25));
  // Without the year's journal the refresh reports and gives no list.
  EXPECT_FALSE(FkonBalances(c.conn(), "2023", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(BrowserLogicWindow, PlaceAndSize) {
  struct Case {
    Geometry natural;
    int view;
    Geometry expected;
  };
  // A screen of 19200 x 14400 twips.
  const Case cases[] = {
      {{1000, 2000, 9000, 6000}, 1, {1000, 2000, 18200, 11920}},   // stretched right and down
      {{15000, 2000, 9000, 6000}, 1, {10200, 2000, 9000, 11920}},  // pushed left
      {{1000, 12000, 9000, 6000}, 1, {1000, 0, 18200, 13920}},     // moved to the top
      {{1000, 2000, 9000, 6000}, 3, {7680, 0, 11520, 13920}},      // the right 60 %
      {{1000, 2000, 9000, 6000}, 2, {960, 0, 18240, 13920}},
  };
  for (const Case& c : cases) {
    const Geometry g = WindowGeometry(c.natural, 19200, 14400, c.view);
    EXPECT_EQ(g, c.expected) << g.left << " " << g.top << " " << g.width << " " << g.height;
  }
}
