#include "core/currency.h"
#include "fillers_testdb.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

using sy_table::TableByNumber;

namespace {

DbFieldDef text(const QString& name, int size, int attr = 2) {
  return {name, AdoType::VarWChar, size, attr};
}
DbFieldDef number(const QString& name, int type) {
  return {name, type, 0, 2};
}

}  // namespace

class PayrollTablesTest : public FillersDbTest {
 protected:
  void SetUp() override {
    FillersDbTest::SetUp();
    ctx().CheckTableExist = 1;
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
  }
  // A VAT-form table of another area: the period key, the headings, an amount and _OBR.
  bool createForm(const QString& table) {
    const QString p = table.left(table.size() - 4);
    const auto c = [&](const char* s) { return p + QLatin1String(s); };
    DbTableStruct f{{QStringLiteral("AUTOID"), AdoType::Integer, 0, 0}};
    if (p == QLatin1String("ZPZO"))
      f << text(c("_RBR"), 2, 0) << DbFieldDef{c("_OD"), AdoType::Date, 0, 2}
        << DbFieldDef{c("_DO"), AdoType::Date, 0, 2} << text(c("_1NAZ"), 40)
        << text(c("_2NAZ"), 40);
    else
      f << text(c("_RBR"), 1, 0) << text(c("_NAZ"), 40);
    f << number(c("_IZN"), AdoType::Currency) << number(c("_OBR"), AdoType::Integer);
    return db().DatabaseTable_Create(table, f,
                                     {{table + QStringLiteral("1"), f[1].name, true, true}});
  }
  QStringList headings(const QString& sql) { return column(sql); }
};

// A sample of the definitions as the created tables read back: position, name, type, text
// size and nullability of columns that the payroll and form layouts single out.
TEST_P(PayrollTablesTest, SampleColumnsAndSizesAsDefined) {
  struct Col {
    int number;
    int position;  // 1-based
    const char* name;
    int type;  // 0: the provider's date type
    int size;  // text columns
    bool nullable;
  };
  const Col cols[] = {
      {300, 8, "ODTJED_JOPPD_OPCRAD", AdoType::VarWChar, 3, true},
      {301, 17, "ODTOPC_TIMESTAMP", AdoType::VarWChar, 20, true},
      {303, 13, "ODTDOP_NZP_PZRN", AdoType::VarWChar, 18, true},
      {305, 16, "ODTPOR_FST", AdoType::Single, 0, true},
      {309, 37, "ODTNZP_DVAL", 0, 0, true},
      {315, 2, "ODNZNI_SIF", AdoType::VarWChar, 4, true},
      {321, 122, "ODTDJE_NAPDAT", 0, 0, true},
      {321, 123, "ODTDJE_NAPTXT", AdoType::LongVarWChar, 0, true},
      {321, 146, "ODTDJE_USR", AdoType::VarWChar, 20, true},
      {329, 3, "ODTDJE_PRE", AdoType::VarWChar, 20, true},
      {329, 31, "ODTDJE_OPBPL", AdoType::Single, 0, true},
      {329, 97, "ODTDJE_SEL", AdoType::SmallInt, 0, true},
      {328, 4, "ODTKPD_SIFKRE", AdoType::VarWChar, 20, true},
      {327, 7, "ODTNPD_IZN", AdoType::Single, 0, true},
      {339, 12, "ODORVD_SZR", AdoType::Single, 0, true},
      {351, 44, "ODOPAR_USR", AdoType::VarWChar, 20, true},
      {353, 20, "ODAPAR_PPIZD", AdoType::Currency, 0, true},
      {361, 21, "ODODJE_DJE_RSBMR", AdoType::Double, 0, true},
      {381, 34, "ODADJE_USR", AdoType::VarWChar, 20, true},
      {349, 38, "ODSNZP_DVAL", 0, 0, true},
      {369, 2, "ODONZP_OBR", AdoType::VarWChar, 7, false},  // a key column is required
      {397, 55, "ODOBIDD_AOP_B8_52", AdoType::Currency, 0, true},
      {399, 18, "ODOBIPP1_AOP_2_5_5", AdoType::Currency, 0, true},
      {852, 2, "JOPPDTSPO_SIF", AdoType::VarWChar, 10, false},
      {857, 16, "JOPPDZOBR_PODIZV_OZNPOD", AdoType::VarWChar, 2, true},
      {392, 17, "ODPORS_RSM3", AdoType::Currency, 0, true},
      {921, 27, "EOSR_OBR_DATUM", 0, 0, false},
      {931, 30, "PPPI_DOD_26", AdoType::Currency, 0, true},
      {932, 74, "ODTOBRR1_PLA_6_VALUTA", AdoType::VarWChar, 3, true},
      {934, 19, "ODTOBRMPP1_GOD", AdoType::Integer, 0, true},
  };
  for (const auto& c : cols) {
    SCOPED_TRACE(c.name);
    const sy_table::TableDef& def = *sy_table::Definition(c.number);
    const QString table = sy_table::TableName(def, QString());
    ASSERT_TRUE(TableByNumber(db(), c.number, QString()));
    const QVector<DbColumn> got = conn().tableColumns(table);
    ASSERT_GE(got.size(), c.position);
    const DbColumn& col = got[c.position - 1];
    EXPECT_EQ(col.name.toUpper(), QLatin1String(c.name));
    EXPECT_EQ(col.adoType, c.type ? c.type : db().DateType());
    if (c.type == AdoType::VarWChar) {
      EXPECT_EQ(col.definedSize, c.size);
    }
    EXPECT_EQ(col.nullable, c.nullable);
  }
  struct Count {
    int number;
    int columns;
  };
  const Count counts[] = {{302, 25}, {307, 18}, {309, 43},  {321, 146}, {329, 99}, {322, 27},
                          {351, 44}, {354, 25}, {361, 100}, {341, 34},  {379, 42}, {362, 30},
                          {857, 73}, {858, 43}, {396, 38},  {397, 79},  {398, 18}, {395, 21},
                          {391, 25}, {921, 29}, {931, 38},  {932, 79},  {933, 43}, {934, 28}};
  for (const auto& c : counts) {
    const QString table = sy_table::TableName(*sy_table::Definition(c.number), QString());
    ASSERT_TRUE(TableByNumber(db(), c.number, QString()));
    EXPECT_EQ(conn().tableColumns(table).size(), c.columns) << table.toStdString();
  }
  EXPECT_TRUE(messages().empty());
}

// Names follow the rule of each table, and indexes the name actually used; the monthly forms
// of two years stand side by side.
TEST_P(PayrollTablesTest, TableAndIndexNamesByNameRule) {
  const auto hasIndex = [&](const char* table, const char* index) {
    for (const DbIndex& ix : conn().tableIndexes(QLatin1String(table)))
      if (ix.name.compare(QLatin1String(index), Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  EXPECT_TRUE(TableByNumber(db(), 336, QStringLiteral("ODHZZOZZNRX")));
  EXPECT_TRUE(hasIndex("ODHZZOZZNRX", "ODHZZOZZNRX1"));
  EXPECT_TRUE(TableByNumber(db(), 338, QStringLiteral("NEKATABELA")));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("ODTRVD")));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("NEKATABELA")));
  EXPECT_TRUE(TableByNumber(db(), 858, QStringLiteral("JOPPDPOBR2023")));
  EXPECT_TRUE(hasIndex("JOPPDPOBR2023", "JOPPDPOBR20231"));
  EXPECT_TRUE(TableByNumber(db(), 932, QString()));
  EXPECT_TRUE(hasIndex("ODTOBRR1", "ODTOBRR11"));
  for (const char* name : {"ODOBIPP2023", "ODOBIPP2024", "ODOBIPP12024"})
    EXPECT_TRUE(TableByNumber(db(),
                              QLatin1String(name).startsWith(QLatin1String("ODOBIPP1")) ? 399 : 398,
                              QLatin1String(name)))
        << name;
  EXPECT_TRUE(hasIndex("ODOBIPP2023", "ODOBIPP20231"));
  EXPECT_TRUE(hasIndex("ODOBIPP2024", "ODOBIPP20241"));
  EXPECT_TRUE(hasIndex("ODOBIPP12024", "ODOBIPP120241"));
  EXPECT_TRUE(messages().empty()) << messages().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(d->errors.empty()) << d->errors.front().toStdString();
}

// The monthly forms get their twelve months when created, with the year of their name, and
// keep them as they are afterwards.
TEST_P(PayrollTablesTest, MonthlyFormsGetTwelveMonthsOfTheirYear) {
  struct Form {
    int number;
    const char* table;
    const char* prefix;
    const char* title;
    const char* amount;
  };
  const Form forms[] = {
      {331, "ODOBIDIR2024", "ODOBID", "OBRAZAC ID ZA ", "ODOBID_AOP_3_5"},
      {332, "ODOBIDPP2024", "ODOBID", "OBRAZAC ID ZA ", "ODOBID_AOP_2_1"},
      {333, "ODOBIDVR2024", "ODOBID", "OBRAZAC ID ZA ", "ODOBID_AOP_2_8"},
      {396, "ODOBID2024", "ODOBID", "OBRAZAC ID ZA ", "ODOBID_AOP_2_213"},
      {397, "ODOBIDD2024", "ODOBIDD", "OBRAZAC IDD ZA ", "ODOBIDD_AOP_B9_10"},
      {398, "ODOBIPP2024", "ODOBIPP", "OBRAZAC IPP ZA ", "ODOBIPP_AOP_2_4_5"},
      {399, "ODOBIPP12024", "ODOBIPP1", "OBRAZAC IPP-1 ZA ", "ODOBIPP1_AOP_2_5_3"},
      {395, "ODOSPL2024", "ODOSPL", "OBRAZAC SPL ZA ", "ODOSPL_AOP15"},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.table);
    const QString p = QLatin1String(f.prefix);
    ASSERT_TRUE(TableByNumber(db(), f.number, QString()));
    const QStringList titles = column(
        QStringLiteral("SELECT %1_NAZ FROM %2 ORDER BY %1_RBR").arg(p, QLatin1String(f.table)));
    ASSERT_EQ(titles.size(), 12);
    EXPECT_EQ(titles.first(), QLatin1String(f.title) + QStringLiteral(" 1/2024"));
    EXPECT_EQ(titles.last(), QLatin1String(f.title) + QStringLiteral("12/2024"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 0 AND %3_OBR = 0 AND "
                                    "%3_NAP = '' AND %3_STA = 0")
                         .arg(QLatin1String(f.table), QLatin1String(f.amount), p))
                  .toInt(),
              12);
    exec(QStringLiteral("DELETE FROM %1 WHERE %2_RBR > 6").arg(QLatin1String(f.table), p));
    EXPECT_TRUE(TableByNumber(db(), f.number, QString()));
    EXPECT_EQ(rowCount(QLatin1String(f.table)), 6);
  }
  // A name of another year gives that year's headings.
  ASSERT_TRUE(TableByNumber(db(), 333, QStringLiteral("ODOBIDVR2023")));
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT ODOBID_NAZ FROM ODOBIDVR2023 WHERE ODOBID_RBR = 3")).toString(),
      QStringLiteral("OBRAZAC ID ZA  3/2023"));
  EXPECT_TRUE(messages().empty());
}

// The forms SR and P-PPI get their first form of the year, covering the whole year.
TEST_P(PayrollTablesTest, StatisticalFormsGetTheirFirstRowOnce) {
  ASSERT_TRUE(TableByNumber(db(), 921, QString()));
  ASSERT_EQ(rowCount(QStringLiteral("EOSR2024")), 1);
  const auto sr = row(QStringLiteral("SELECT * FROM EOSR2024"));
  expectRow(sr, {{"EOSR_RBR", 1},
                 {"EOSR_OBV_NAZIV", ""},
                 {"EOSR_OBR_MJESTO", ""},
                 {"EOSR_STA", 0},
                 {"EOSR_USR", ""}});
  EXPECT_EQ(sr.value(QStringLiteral("EOSR_OBR_RAZ_OD")).toDate(), QDate(2024, 1, 1));
  EXPECT_EQ(sr.value(QStringLiteral("EOSR_OBR_RAZ_DO")).toDate(), QDate(2024, 12, 31));
  EXPECT_EQ(sr.value(QStringLiteral("EOSR_OBR_DATUM")).toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(sr.value(QStringLiteral("EOSR_OBR_AOP_02")).value<Currency>(), Currency::fromRaw(500));
  EXPECT_EQ(sr.value(QStringLiteral("EOSR_OBR_AOP_01")).value<Currency>(), Currency());
  EXPECT_FLOAT_EQ(sr.value(QStringLiteral("EOSR_OBR_BRMJE")).toFloat(), 12.0f);

  ASSERT_TRUE(TableByNumber(db(), 931, QStringLiteral("PPPI2023")));
  const auto ppi = row(QStringLiteral("SELECT * FROM PPPI2023"));
  expectRow(ppi, {{"PPPI_RBR", 1}, {"PPPI_OBR_GOD", "2023"}, {"PPPI_OBR", 0}, {"PPPI_NAP", ""}});
  EXPECT_EQ(ppi.value(QStringLiteral("PPPI_OBR_RAZ_DO")).toDate(), QDate(2023, 12, 31));

  // An existing table, even an empty one, gets no row.
  exec(QStringLiteral("DELETE FROM EOSR2024"));
  EXPECT_TRUE(TableByNumber(db(), 921, QString()));
  EXPECT_EQ(rowCount(QStringLiteral("EOSR2024")), 0);
  EXPECT_TRUE(messages().empty());
}

// A form whose rows carry the year of its name refuses a name without a year before it makes
// anything; so does every year table in a company without a valid business year.
TEST_P(PayrollTablesTest, NameWithoutAYearIsRefusedBeforeAnythingIsMade) {
  for (int number : {931, 396, 399}) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(TableByNumber(db(), number, QStringLiteral("OBRAZAC")));
    EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("OBRAZAC")));
  }
  EXPECT_EQ(messages().size(), 3u);
  EXPECT_TRUE(errorLog().contains(QStringLiteral("Table931")));
  EXPECT_TRUE(errorLog().contains(QStringLiteral("Table399")));
  d->company.CompanyGod = QStringLiteral("24");
  EXPECT_FALSE(TableByNumber(db(), 857, QString()));
  EXPECT_TRUE(conn().tables().filter(QStringLiteral("JOPPDZOBR"), Qt::CaseInsensitive).isEmpty());
}

// The VAT, PPO, OPZ-STAT and INO-DOH forms of another area, by their year and the open
// company's business year.
TEST_P(PayrollTablesTest, OtherAreaFormsGetThePeriodsOfTheirYear) {
  using sy_table_init::TableFillerByName;
  for (const char* t :
       {"ZPZO2024", "ZPZO2025", "PPOZ2014", "PPOZ2015", "OPZZ2019", "OPZZ2020", "INODOHZ2023"})
    ASSERT_TRUE(createForm(QString::fromLatin1(t))) << t;
  const auto fill = [&](const char* filler, const char* table) {
    return TableFillerByName(QString::fromLatin1(filler))(db(), QString::fromLatin1(table));
  };

  ASSERT_TRUE(fill("InitZPZO", "ZPZO2024"));
  const auto feb = row(QStringLiteral("SELECT * FROM ZPZO2024 WHERE ZPZO_RBR = '02'"));
  expectRow(feb, {{"ZPZO_1NAZ", "OBRAZAC PDV-S ZA 02/2024"},
                  {"ZPZO_2NAZ", "OBRAZAC ZP ZA 02/2024"},
                  {"ZPZO_OBR", 0}});
  EXPECT_EQ(feb.value(QStringLiteral("ZPZO_OD")).toDate(), QDate(2024, 2, 1));
  EXPECT_EQ(feb.value(QStringLiteral("ZPZO_DO")).toDate(), QDate(2024, 2, 29));
  EXPECT_EQ(rowCount(QStringLiteral("ZPZO2024")), 12);

  // A business year from July: July 2024 to June 2025, each headed with its own year.
  d->company.CompanyGodROd = QStringLiteral("01.07.2024");
  d->company.CompanyGodRDo = QStringLiteral("30.06.2025");
  ASSERT_TRUE(fill("InitZPZO", "ZPZO2025"));
  EXPECT_EQ(column(QStringLiteral("SELECT ZPZO_2NAZ FROM ZPZO2025 WHERE ZPZO_RBR IN ('01', '06', "
                                  "'07', '12') ORDER BY ZPZO_RBR")),
            QStringList({"OBRAZAC ZP ZA 07/2024", "OBRAZAC ZP ZA 12/2024", "OBRAZAC ZP ZA 01/2025",
                         "OBRAZAC ZP ZA 06/2025"}));
  EXPECT_EQ(
      row(QStringLiteral("SELECT * FROM ZPZO2025 WHERE ZPZO_RBR = '12'")).value("ZPZO_DO").toDate(),
      QDate(2025, 6, 30));

  ASSERT_TRUE(fill("InitPPOZ", "PPOZ2014"));
  ASSERT_TRUE(fill("InitPPOZ", "PPOZ2015"));
  EXPECT_EQ(column(QStringLiteral("SELECT PPOZ_NAZ FROM PPOZ2014 ORDER BY PPOZ_RBR")),
            QStringList({"OBRAZAC PPO OD 01.01.2014 DO 30.06.2014",
                         "OBRAZAC PPO OD 01.07.2014 DO 31.12.2014"}));
  EXPECT_EQ(column(QStringLiteral("SELECT PPOZ_NAZ FROM PPOZ2015 ORDER BY PPOZ_RBR")).at(2),
            QStringLiteral("OBRAZAC PPO OD 01.07.2015 DO 30.09.2015"));
  EXPECT_EQ(rowCount(QStringLiteral("PPOZ2015")), 4);

  ASSERT_TRUE(fill("InitOPZZ", "OPZZ2019"));
  ASSERT_TRUE(fill("InitOPZZ", "OPZZ2020"));
  EXPECT_EQ(
      column(QStringLiteral("SELECT OPZZ_NAZ FROM OPZZ2019 ORDER BY OPZZ_RBR")),
      QStringList(
          {"OBRAZAC OPZ - STANJE NA DAN 31.12.2018", "OBRAZAC OPZ - STANJE NA DAN 31.03.2019",
           "OBRAZAC OPZ - STANJE NA DAN 30.06.2019", "OBRAZAC OPZ - STANJE NA DAN 30.09.2019"}));
  EXPECT_EQ(column(QStringLiteral("SELECT OPZZ_NAZ FROM OPZZ2020")),
            QStringList({"OBRAZAC OPZ - STANJE NA DAN 31.12.2019"}));

  // INO-DOH takes the business year of the company, whatever year its name carries.
  ASSERT_TRUE(fill("InitINODOHZ", "INODOHZ2023"));
  EXPECT_EQ(column(QStringLiteral("SELECT INODOHZ_NAZ FROM INODOHZ2023")),
            QStringList({"OBRAZAC INO-DOH 01.07.2024-30.06.2025"}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT INODOHZ_OBR FROM INODOHZ2023")).toInt(), 0);

  // Twice gives the same periods; a user's extra row stays.
  exec(QStringLiteral("INSERT INTO PPOZ2015 (PPOZ_RBR, PPOZ_NAZ) VALUES ('9', 'MOJ')"));
  ASSERT_TRUE(fill("InitPPOZ", "PPOZ2015"));
  EXPECT_EQ(rowCount(QStringLiteral("PPOZ2015")), 5);
  EXPECT_TRUE(messages().empty()) << messages().join(QLatin1Char('\n')).toStdString();

  // No year in the name, or no business year of the company: reported, nothing written.
  EXPECT_FALSE(fill("InitOPZZ", "OPZZ"));
  d->company.CompanyGodROd.clear();
  EXPECT_FALSE(fill("InitINODOHZ", "INODOHZ2023"));
  EXPECT_EQ(rowCount(QStringLiteral("INODOHZ2023")), 1);
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(TableFillerByName(QStringLiteral("InitXXXX")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, PayrollTablesTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

// Every payroll, JOPPD and form code of the catalogue has its definition, under the
// catalogue's table name and with the catalogue's kind of name.
TEST(PayrollCatalogue, EveryCodeHasItsDefinition) {
  int found = 0;
  for (const auto& e : sy_table_init::CatalogueEntries()) {
    const int number = QString::fromLatin1(e.code).mid(5).toInt();
    if (!((number >= 300 && number < 400) || (number >= 850 && number < 860) ||
          (number >= 920 && number < 935)))
      continue;
    SCOPED_TRACE(e.code);
    const sy_table::TableDef* def = sy_table::Definition(number);
    ASSERT_NE(def, nullptr);
    EXPECT_STREQ(def->code, e.name);
    EXPECT_EQ(def->rule == sy_table::NameRule::Year, e.kind == sy_table_init::CatalogueKind::Year);
    ++found;
  }
  EXPECT_EQ(found, 73);
}
