#include "schema/sy_table.h"
#include "schematestdb.h"

using namespace sy_table;

namespace {

const QString kChanged =
    QStringLiteral("Došlo je do promjene strukture tabele u bazi podataka!\nNaziv tabele: ");

QStringList indexNames(DbConnection& c, const QString& table) {
  QStringList names;
  for (const DbIndex& ix : c.tableIndexes(table)) names << ix.name.toUpper();
  names.sort();
  return names;
}

// One column of a made table as the business rules fix it: position from 1, name, type
// ('T' text, 'M' long text, 'D' date, else the ADO code), text size, nullable.
struct Col {
  int position;
  const char* name;
  int type;
  int size;
  bool nullable;
};

class YearTablesTest : public SchemaTest {};

}  // namespace

// Columns whose place, type or nullability the documents, weighbridge and production
// depend on, checked in the tables as made; the counts catch a column lost or added.
TEST_P(YearTablesTest, YearTablesHoldTheirColumnsInPlace) {
  ctx().CheckTableExist = 1;
  struct Sample {
    int number;
    const char* table;
    int columns;
    std::vector<Col> cols;
  };
  const int T = 'T', M = 'M', D = 'D';
  const Sample samples[] = {
      {241,
       "ZDOK2024",
       26,
       {{1, "AUTOID", AdoType::Integer, 0, false},
        {2, "ZDOK_JED", T, 4, false},
        {3, "ZDOK_ISP", T, 3, false},
        {4, "ZDOK_RBR", AdoType::Integer, 0, false},
        {5, "ZDOK_DAT", D, 0, false},
        {6, "ZDOK_TIME", T, 8, true},
        {7, "ZDOK_PAR", T, 10, true},
        {8, "ZDOK_NPAR", T, 80, true},
        {9, "ZDOK_PRI", T, 10, true},
        {10, "ZDOK_KIK", T, 10, true},
        {11, "ZDOK_BPI", T, 20, true},
        {12, "ZDOK_DPI", D, 0, true},
        {13, "ZDOK_TXT", T, 80, true},
        {14, "ZDOK_RNL", T, 20, true},
        {15, "ZDOK_NAR", T, 40, true},
        {16, "ZDOK_NV", AdoType::Currency, 0, true},
        {20, "ZDOK_MPVSP", AdoType::Currency, 0, true},
        {24, "ZDOK_ADVCOD", T, 20, true},
        {25, "ZDOK_STA", AdoType::SmallInt, 0, true},
        {26, "ZDOK_USR", T, 20, true}}},
      {242, "PDOK2024", 55, {{5, "PDOK_BLR", AdoType::Integer, 0, false}}},
      {233, "ZPRO2024", 107, {{89, "ZPRO_ZTPIZN3", AdoType::Currency, 0, true}}},
      {234,
       "PPRO2024",
       66,
       {{28, "PPRO_PCBP", AdoType::Currency, 0, true},
        {15, "PPRO_NART", M, 800, true},
        {43, "PPRO_MPIP", AdoType::Single, 0, true}}},
      {240, "POTP2024", 66, {{10, "POTP_KIK", T, 10, true}}},
      {244, "PINV2024", 106, {{106, "PINV_M_KOL5", AdoType::Single, 0, true}}},
      {245, "T250314", 80, {{76, "PPOS_JIR", T, 40, true}}},
      {258,
       "PUGO",
       72,
       {{18, "PPOS_NART", T, 120, false},
        {48, "PPOS_TIME", T, 8, true},
        {70, "PPOS_JIR", T, 40, true}}},
      {251, "KPRI2024", 31, {{6, "KPRI_TXT", T, 40, false}}},
      {252, "KPRK2024", 86, {{35, "KPRK_TRANSAKCIJA_F22", T, 108, true}}},
      {266, "SETPPN2024", 11, {{7, "SETPPN_DAN", D, 0, false}}},
      {282, "ZAKPZAK2024", 61, {{12, "ZAKPZAK_KART", T, 40, false}}},
      {294,
       "DOBPNAR",
       34,
       {{15, "DOBPNAR_I01K", AdoType::Single, 0, true},
        {16, "DOBPNAR_I01D", D, 0, true},
        {19, "DOBPNAR_I02K", AdoType::Single, 0, true}}},
      {295, "WEBZNAR", 75, {{18, "WEBZNAR_UPRI", T, 40, true}}},
      {522, "MLJEPROM2024", 105, {{6, "MLJEPROM_TIME", D, 0, false}}},
      {532,
       "DNPRPROM2024",
       108,
       {{39, "DNPRPROM_POZ30_ART", T, 25, true},
        {40, "DNPRPROM_POZ01_KOL", AdoType::Single, 0, true}}},
      {833, "VAGAZOBR2024", 126, {{126, "VAGAZOBR_USR", T, 20, true}}},
      {832, "VAGADODV2024", 46, {{28, "VAGADODV_ODVNETO", AdoType::Double, 0, true}}},
      {861, "PRZZRNL2024", 18, {{4, "PRZZRNL_RBR", AdoType::Single, 0, false}}},
  };
  for (const Sample& s : samples) {
    const QString table = QLatin1String(s.table);
    SCOPED_TRACE(s.table);
    if (s.number == 245) {
      ASSERT_TRUE(Table245(db(), QDate(2025, 3, 14)));
    } else {
      ASSERT_TRUE(TableByNumber(db(), s.number, QString()));
    }
    const QVector<DbColumn> cols = d->conn().tableColumns(table);
    ASSERT_EQ(cols.size(), s.columns);
    for (const Col& c : s.cols) {
      const DbColumn& got = cols[c.position - 1];
      SCOPED_TRACE(c.name);
      EXPECT_EQ(got.name.toUpper(), QLatin1String(c.name));
      const int type = c.type == T   ? AdoType::VarWChar
                       : c.type == M ? AdoType::LongVarWChar
                       : c.type == D ? db().DateType()
                                     : c.type;
      EXPECT_EQ(got.adoType, type);
      if (c.type == T) EXPECT_EQ(got.definedSize, c.size);
      EXPECT_EQ(got.nullable, c.nullable);
    }
  }
  EXPECT_TRUE(d->t.errorLog().isEmpty());
}

// Year tables take the business year or the name given; the fixed-name tables keep their
// name whatever is passed, unless they accept one; every index is named after the table.
TEST_P(YearTablesTest, YearAndFixedTableNames) {
  ctx().CheckTableExist = 1;
  struct Case {
    int number;
    const char* name;
    const char* table;
    QStringList indexes;
  };
  const Case cases[] = {
      {241, "", "ZDOK2024", {"ZDOK20241"}},
      {242, "", "PDOK2024", {"PDOK20241", "PDOK20242"}},
      {241, "ZDOK2023", "ZDOK2023", {"ZDOK20231"}},
      {831, "VAGA", "VAGADVAG", {"VAGADVAG1"}},
      {521, "DNPRRCPT", "MLJERCPT", {"MLJERCPT1"}},
      {260, "MINVTEST", "MINVTEST", {"MINVTEST1"}},
      {293, "", "DOBZNAR", {"DOBZNAR1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    ASSERT_TRUE(TableByNumber(db(), c.number, QLatin1String(c.name)));
    const QString table = QLatin1String(c.table);
    ASSERT_TRUE(db().DatabaseTable_Exist(table));
    const QStringList names = indexNames(d->conn(), table);
    for (const QString& ix : c.indexes) EXPECT_TRUE(names.contains(ix)) << ix.toStdString();
  }
  for (const char* t : {"VAGA", "DNPRRCPT", "MINV"})
    EXPECT_FALSE(db().DatabaseTable_Exist(QLatin1String(t))) << t;
}

// A year that is not four digits, a name that is no identifier or a name of spaces: logged
// under the procedure's name and shown, False, and no table made.
TEST_P(YearTablesTest, YearTableNamesFromBadInputAreRefused) {
  ctx().CheckTableExist = 1;
  const QStringList before = d->conn().tables();
  for (const char* year : {"", "24", "20x4", "20245"}) {
    d->company.CompanyGod = QLatin1String(year);
    EXPECT_FALSE(Table241(db())) << year;
  }
  d->company.CompanyGod = QStringLiteral("2024");
  EXPECT_FALSE(Table241(db(), QStringLiteral("ZDOK 2024")));
  EXPECT_FALSE(Table241(db(), QStringLiteral("ZDOK2024; DROP TABLE SUSR")));
  EXPECT_FALSE(Table260(db(), QStringLiteral("   ")));
  EXPECT_FALSE(Table245(db(), QDate()));
  EXPECT_EQ(d->conn().tables(), before);
  const QString log = d->t.errorLog();
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table241 in sy_table.")), 6);
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table260 in sy_table.")), 1);
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table245 in sy_table.")), 1);
  EXPECT_EQ(d->t.messages.size(), 8u);
}

// The day tables and the orders of the point of sale are made also with CheckTableExist off;
// the other tables of the year are not.
TEST_P(YearTablesTest, PointOfSaleTablesIgnoreTheExistenceSwitch) {
  ctx().CheckTableExist = 0;
  EXPECT_TRUE(Table245(db(), QDate(2030, 1, 1)));
  EXPECT_TRUE(Table258(db(), QStringLiteral("XYZ")));
  EXPECT_TRUE(Table241(db()));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("T300101")));
  EXPECT_TRUE(
      indexNames(d->conn(), QStringLiteral("T300101")).contains(QStringLiteral("T3001011")));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("PUGO")));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("XYZ")));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("ZDOK2024")));
}

// The payment instruments and the weighed goods get their initial rows when they are made,
// and only then.
TEST_P(YearTablesTest, CodeListsOfTheYearAreasFilledOnCreation) {
  ctx().CheckTableExist = 1;
  struct Case {
    int number;
    const char* table;
    int rows;
  };
  for (const Case& c : {Case{274, "TIPL", 10}, Case{837, "VAGADART", 8}}) {
    const QString table = QLatin1String(c.table);
    ASSERT_TRUE(TableByNumber(db(), c.number, QStringLiteral("OTHER")));
    EXPECT_EQ(d->rowCount(table), c.rows) << c.table;
    ASSERT_TRUE(d->conn().exec(QStringLiteral("DELETE FROM %1").arg(table)));
    ASSERT_TRUE(TableByNumber(db(), c.number, QString()));
    EXPECT_EQ(d->rowCount(table), 0) << c.table;
  }
}

// With prices of six decimals a new invoice line table keeps the list price as a double;
// a table made under the other setting then differs, and the delivery notes never change.
TEST_P(YearTablesTest, ListPriceOfInvoiceLinesFollowsThePriceDecimals) {
  ctx().CheckTableExist = 1;
  ctx().session.settings.DCFG_TRG_BRDECMJE = 6;
  ASSERT_TRUE(Table234(db()));
  ASSERT_TRUE(Table240(db()));
  const auto typeOf = [&](const char* table, const char* column) {
    for (const DbColumn& c : d->conn().tableColumns(QLatin1String(table)))
      if (c.name.compare(QLatin1String(column), Qt::CaseInsensitive) == 0) return c.adoType;
    return -1;
  };
  EXPECT_EQ(typeOf("PPRO2024", "PPRO_PCBP"), AdoType::Double);
  EXPECT_EQ(typeOf("POTP2024", "POTP_PCBP"), AdoType::Currency);

  ctx().CheckTableStructure = 1;
  EXPECT_TRUE(Table234(db()));
  ctx().session.settings.DCFG_TRG_BRDECMJE = 4;
  EXPECT_TRUE(Table240(db()));
  EXPECT_FALSE(Table234(db()));
  EXPECT_EQ(d->t.prompts(), QStringList{kChanged + QStringLiteral("PPRO2024")});
}

INSTANTIATE_TEST_SUITE_P(Engines, YearTablesTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
