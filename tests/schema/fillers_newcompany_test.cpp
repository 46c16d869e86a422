#include "company/recordset.h"
#include "fillers_testdb.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

// A new company database built from nothing, as the year opening builds it: every row of
// the catalogue through the dispatcher, the two definitions the catalogue leaves out, then
// the fillers no definition runs. The company records consumption tax, so the article
// groups get their rows too.
class NewCompanyTest : public FillersDbTest {};

TEST_P(NewCompanyTest, EveryTableAndInitialRowFromTheCatalogue) {
  ctx().CheckTableExist = 1;
  ctx().session.settings.DCFG_TRG_PNP = 1;
  // The period a new company is given; the forms of the year are made for it.
  d->company.CompanyGodROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
  auto list = sy_table_init::TableList(1);
  ASSERT_EQ(list->RecordCount(), 358);
  int rows = 0;
  for (list->MoveFirst(); !list->Eof(); list->MoveNext(), ++rows) {
    const QString code = list->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
    const QString name = list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString();
    EXPECT_TRUE(sy_table::TableByCode(db(), code, name))
        << code.toStdString() << " " << name.toStdString();
  }
  EXPECT_EQ(rows, 358);
  EXPECT_TRUE(sy_table::Table153(db()));
  EXPECT_TRUE(sy_table::Table160(db()));
  // The partner status work tables have dispatcher codes but no catalogue rows.
  for (const char* code : {"TABLE901", "TABLE902", "TABLE903", "TABLE904"})
    EXPECT_TRUE(sy_table::TableByCode(db(), QLatin1String(code), QString())) << code;
  EXPECT_TRUE(sy_table_init::InitRISP(db()));
  EXPECT_TRUE(sy_table_init::InitDOBR(db()));
  EXPECT_TRUE(sy_table_init::InitDCFG(db()));
  EXPECT_TRUE(messages().empty()) << messages().join(QLatin1Char('\n')).toStdString();

  // Every definition made its table, named as the catalogue names it; the point-of-sale day
  // tables are left to the structure tool.
  const QStringList tables = conn().tables();
  for (const sy_table::TableDef& def : sy_table::Definitions()) {
    if (def.rule == sy_table::NameRule::Day) continue;
    const QString name = sy_table::TableName(def, QString());
    EXPECT_TRUE(tables.contains(name, Qt::CaseInsensitive)) << name.toStdString();
  }

  struct Filled {
    const char* table;
    int rows;
  };
  const Filled filled[] = {
      {"SRWD", 33},
      {"DZEM", 33},
      {"DVAL", 15},
      {"TGFI", 1},
      {"DBAN", 21},
      {"DVPL", 9},
      {"DJMJ", 19},
      {"TBMP", 128},
      {"DKEY", 40},
      {"TRDG", 106},
      {"DLOK", 2},
      {"DRTG", 6},
      {"DPRS", 1},
      {"FANA", 1},
      {"GDPRKOOP", 6},
      {"RISP", 26},
      {"DOBR", 8},
      {"DCFG", 1},
      {"DGRU", 8},
      {"DPTT", 0},
      {"FKON", 0},
      {"DZSNKD", 0},
      {"DZSKPD", 0},
      {"SUSR", 0},
      // Payroll: the payment orders come after the contributions in the catalogue, so the
      // contributions find none to complete; a new company has no business units to copy.
      {"ODTPRI", 46},
      {"ODTDOP", 4},
      {"ODTOLA", 14},
      {"ODTNIO", 1},
      {"ODSRVD", 21},
      {"ODTOPC", 1},
      {"ODTJED", 0},
      {"ODTNZP", 0},
      {"ODTDJE", 0},
      {"ODVOBV", 15},
      {"ODVOBR", 14},
      {"ODVOSI", 29},
      {"ODVSTA", 6},
      {"JOPPDTPIZ", 15},
      {"JOPPDTSPO", 112},
      {"JOPPDTPOD", 245},
      {"JOPPDTNPR", 75},
      {"JOPPDTNIO", 8},
      {"ODOBID2024", 12},
      {"ODOBIDIR2024", 12},
      {"ODOBIDPP2024", 12},
      {"ODOBIDVR2024", 12},
      {"ODOBIDD2024", 12},
      {"ODOBIPP2024", 12},
      {"ODOBIPP12024", 12},
      {"ODOSPL2024", 12},
      {"EOSR2024", 1},
      {"PPPI2024", 1},
      {"JOPPDZOBR2024", 0},
      // Finance, fixed-asset and Intrastat lists; a new company has no business units.
      {"PDVO2024", 13},
      {"ZPZO2024", 12},
      {"PPOZ2024", 4},
      {"OPZZ2024", 1},
      {"INODOHZ2024", 1},
      {"TOSI", 11},
      {"TOSJ", 0},
      {"ISNOME", 1},
      {"ISJMJE", 29},
      {"FZGP2024", 0},
      {"TIPL", 10},
      {"VAGADART", 8},
  };
  for (const auto& f : filled) EXPECT_EQ(rowCount(QString::fromLatin1(f.table)), f.rows) << f.table;

  // A sample of tables, column by column as their definitions give them.
  for (int number : {2, 107, 108, 115, 140, 143, 145, 956}) {
    const sy_table::TableDef& def = *sy_table::Definition(number);
    const QString name = sy_table::TableName(def, QString());
    const QVector<DbColumn> cols = conn().tableColumns(name);
    const DbTableStruct fields = sy_table::FieldList(def, db());
    ASSERT_EQ(cols.size(), fields.size()) << name.toStdString();
    for (int i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(fields[i].name.toStdString());
      EXPECT_EQ(cols[i].name.toUpper(), fields[i].name);
      EXPECT_EQ(cols[i].adoType, fields[i].type);
      if (fields[i].type == AdoType::VarWChar) EXPECT_EQ(cols[i].definedSize, fields[i].size);
      // A key column is required whatever its definition says.
      if (fields[i].attributes == 0) EXPECT_FALSE(cols[i].nullable);
    }
  }

  // The structure tool's list of the new company: of the earlier years only the journal of
  // the year before exists, and it follows the year's journal tables.
  EXPECT_EQ(sy_table_init::TableList(2)->RecordCount(), 360);
}

TEST_P(NewCompanyTest, TheStructureListWalksEarlierYearsOfTheCompanyDatabase) {
  ctx().CheckTableExist = 1;
  for (const char* year : {"2022", "2023"}) {
    d->company.CompanyGod = QString::fromLatin1(year);
    ASSERT_TRUE(sy_table::TableByCode(db(), QStringLiteral("TABLE009"), QString()));
  }
  d->company.CompanyGod = QStringLiteral("2024");
  const auto list = sy_table_init::TableList(2);
  EXPECT_EQ(list->RecordCount(), 360);
  ASSERT_TRUE(list->Find(QStringLiteral("TMP_NAZTAB = 'SYSL2024'")));
  list->MoveNext();
  EXPECT_EQ(list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString(),
            QStringLiteral("SYSL2023"));
  list->MoveNext();
  EXPECT_EQ(list->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString(),
            QStringLiteral("SYSL2022"));
  EXPECT_EQ(list->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(),
            QStringLiteral("TABLE009"));
  EXPECT_EQ(sy_table_init::TableList(1)->RecordCount(), 358);

  // With the new chart of accounts from 2023 the chart of the year follows the plain one.
  ctx().session.settings.FINFKON16 = 2023;
  const auto charted = sy_table_init::TableList(1);
  EXPECT_EQ(charted->RecordCount(), 359);
  ASSERT_TRUE(charted->Find(QStringLiteral("TMP_NAZTAB = 'FKON'")));
  charted->MoveNext();
  EXPECT_EQ(charted->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString(),
            QStringLiteral("FKON2023"));
  EXPECT_EQ(charted->Fields(QStringLiteral("TMP_OPITAB")).Value().toString(),
            QStringLiteral("Kontni plan(2023)"));
}

INSTANTIATE_TEST_SUITE_P(Engines, NewCompanyTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);
