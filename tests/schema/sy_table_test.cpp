#include "schema/sy_table.h"

#include <algorithm>
#include <functional>

#include "schema/sy_util_settings.h"
#include "schematestdb.h"

using namespace sy_table;

namespace {

const QString kChanged =
    QStringLiteral("Došlo je do promjene strukture tabele u bazi podataka!\nNaziv tabele: ");
const QString kCreateFailed = QStringLiteral("Nije uspjelo kreiranje tabele!");

const DbColumn* column(const QVector<DbColumn>& cols, const QString& name) {
  for (const auto& c : cols)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const DbIndex* index(const QVector<DbIndex>& ixs, const QString& name) {
  for (const auto& i : ixs)
    if (i.name.compare(name, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

QStringList upper(const QStringList& l) {
  QStringList u;
  for (const auto& s : l) u << s.toUpper();
  return u;
}

}  // namespace

// Every definition creates its table with its columns in order, their types, text sizes
// and nullability, and its index; compared afterwards, each table matches its definition.
TEST_P(SchemaTest, EveryDefinitionCreatesItsTableAsDefined) {
  ctx().CheckTableExist = 1;
  // The period the login gives a year; the forms of the year are made for it.
  d->company.CompanyGodROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
  for (const TableDef& def : Definitions()) {
    const QString table = TableName(def, QString());
    SCOPED_TRACE(table.toStdString());
    ASSERT_TRUE(TableByNumber(db(), def.number, QString(), true));
    ASSERT_TRUE(db().DatabaseTable_Exist(table));

    const QVector<DbColumn> cols = d->conn().tableColumns(table);
    ASSERT_EQ(cols.size(), qsizetype(def.columns.size()));
    QStringList primaryKey;
    for (const IndexDef& ix : def.indexes)
      if (ix.primary) primaryKey << upper(QString::fromLatin1(ix.columns).split(QLatin1Char('+')));
    int i = 0;
    for (const ColumnDef& c : def.columns) {
      const DbColumn& got = cols[i++];
      SCOPED_TRACE(c.name);
      EXPECT_EQ(got.name.toUpper(), QString::fromLatin1(c.name).toUpper());
      EXPECT_EQ(got.adoType, c.type == kDate       ? db().DateType()
                             : c.type == kStockQty ? int(AdoType::Single)
                                                   : c.type);
      EXPECT_EQ(got.wide, c.type == kStockQty);
      // A text column defined without a size (GSST_IBAN) gets the 255 characters of Jet.
      if (c.type == AdoType::VarWChar) EXPECT_EQ(got.definedSize, c.size ? c.size : 255);
      // Key columns of a primary index are required on both engines.
      EXPECT_EQ(got.nullable, c.nullable && !primaryKey.contains(got.name.toUpper()));
      EXPECT_EQ(got.autoIncrement, got.name == QLatin1String("AUTOID"));
    }

    const QVector<DbIndex> ixs = d->conn().tableIndexes(table);
    for (const DbIndexDef& want : IndexList(def, table)) {
      const DbIndex* ix = index(ixs, want.name);
      if (!ix && want.primaryKey) {  // a table without AUTOID has the key as its primary key
        for (const auto& candidate : ixs)
          if (candidate.primaryKey) ix = &candidate;
      }
      ASSERT_TRUE(ix) << want.name.toStdString();
      EXPECT_EQ(upper(ix->columns), upper(want.columns.split(QLatin1Char('+'))));
      EXPECT_EQ(ix->unique, want.unique);
    }
    // The server leaves room on the pages of the tables rewritten in bulk, and only there.
    if (d->conn().dialect().isServer()) {
      DbResult r;
      ASSERT_TRUE(d->conn().query(QStringLiteral("SELECT array_to_string(reloptions, ',') FROM "
                                                 "pg_class WHERE relname = lower(?)"),
                                  {table}, r));
      EXPECT_EQ(r.rows.value(0).value(0).toString(),
                def.fillFactor ? QStringLiteral("fillfactor=%1").arg(def.fillFactor) : QString());
    }
  }
  ctx().CheckTableStructure = 1;
  for (const TableDef& def : Definitions())
    EXPECT_TRUE(TableByNumber(db(), def.number, QString(), true)) << def.code;
  EXPECT_TRUE(d->t.messages.empty()) << d->t.prompts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(d->t.errorLog().isEmpty());
}

// With CheckTableExist off only the ungated procedures look at the database.
TEST_P(SchemaTest, CheckTableExistOffGatesAllButAlwaysAndForced) {
  ctx().CheckTableExist = 0;
  EXPECT_TRUE(Table103(db()));
  EXPECT_TRUE(Table004(db()));
  EXPECT_TRUE(Table134(db(), false));
  EXPECT_TRUE(Table214(db(), QString(), false));
  EXPECT_TRUE(Table178(db()));
  for (const char* t : {"PART", "SFRM", "ECIJ", "PDVN2024", "DIMG"})
    EXPECT_FALSE(db().DatabaseTable_Exist(QLatin1String(t))) << t;

  EXPECT_TRUE(Table001(db()));
  EXPECT_TRUE(Table009(db()));
  EXPECT_TRUE(Table956(db()));
  EXPECT_TRUE(Table134(db(), true));
  EXPECT_TRUE(Table214(db(), QString(), true));
  for (const char* t : {"SUSR", "SYSL2024", "GDPRKOOP", "ECIJ", "PDVN2024"})
    EXPECT_TRUE(db().DatabaseTable_Exist(QLatin1String(t))) << t;

  // The pictures table runs also when its own database is switched on.
  ctx().session.settings.KVDATDIMG = 1;
  EXPECT_TRUE(Table178(db()));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("DIMG")));
  EXPECT_TRUE(d->t.messages.empty());
}

// An existing table is compared by column names and types and by its indexes; a difference
// warns and fails (only warns for RISP), and the table and its rows stay as they were.
TEST_P(SchemaTest, StructureDifferenceWarnsAndChangesNothing) {
  using Mutation = std::function<void(DbTableStruct&)>;
  struct Case {
    int number;
    const char* table;
    Mutation change;
    bool result;
    bool warned;
    bool indexed = true;  // made with the definition's indexes
  };
  const Mutation retype = [](DbTableStruct& f) { f[2].type = AdoType::Integer; };
  const Mutation drop = [](DbTableStruct& f) { f.removeAt(2); };
  const Mutation same = [](DbTableStruct&) {};
  const Case cases[] = {
      {114, "DFBL", retype, false, true},
      {114, "DFBL", drop, false, true},
      {121, "RISP", drop, true, true},
      {9, "SYSL2024", drop, false, true},
      {253, "KPRC2024", drop, false, true},
      {114, "DFBL", same, false, true, false},
      {9, "SYSL2024", same, false, true, false},
      {114, "DFBL", [](DbTableStruct& f) { f[1].size += 20; }, true, false},
      {114, "DFBL", [](DbTableStruct& f) { f[0].attributes = 2; }, true, false},
      {114, "DFBL",
       [](DbTableStruct& f) {
         f.append({QStringLiteral("DFBL_EXTRA"), AdoType::Integer, 0, 2});
       },
       true, false},
  };
  ctx().CheckTableExist = 1;
  ctx().CheckTableStructure = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const TableDef& def = *Definition(c.number);
    const QString table = QLatin1String(c.table);
    DbTableStruct fields = FieldList(def, db());
    c.change(fields);
    // The definition's indexes over the columns the table keeps.
    DbIndexStruct indexes;
    for (const DbIndexDef& ix : c.indexed ? IndexList(def, table) : DbIndexStruct{}) {
      bool kept = true;
      for (const QString& col : ix.columns.split(QLatin1Char('+')))
        kept = kept && std::any_of(fields.begin(), fields.end(),
                                   [&](const DbFieldDef& f) { return f.name == col; });
      if (kept) indexes << ix;
    }
    ASSERT_TRUE(db().DatabaseTable_Create(table, fields, indexes));
    const auto text = std::find_if(fields.begin(), fields.end(),
                                   [](const DbFieldDef& f) { return f.type == AdoType::VarWChar; });
    ASSERT_TRUE(
        d->conn().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, text->name),
                       {QStringLiteral("X")}));
    const auto before = d->conn().tableColumns(table);
    d->t.messages.clear();

    EXPECT_EQ(TableByNumber(db(), c.number, QString()), c.result);
    if (c.warned) {
      ASSERT_EQ(d->t.prompts(), QStringList{kChanged + table});
    } else {
      EXPECT_TRUE(d->t.messages.empty());
    }
    EXPECT_EQ(d->rowCount(table), 1);
    EXPECT_EQ(d->conn().tableColumns(table).size(), before.size());
    ASSERT_TRUE(db().DatabaseTable_Delete(table));
  }
}

// A definition makes its table, index, initial rows and own row together or not at all;
// the repair of the structure tool brings back the indexes of a table made without them.
TEST_P(SchemaTest, TableIsMadeWholeOrNotAtAll) {
  ctx().CheckTableExist = 1;
  // Without an open company the year's own row cannot be written: no table is left.
  ctx().company = nullptr;
  EXPECT_FALSE(Table214(db(), QStringLiteral("PDVN2030"), true));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("PDVN2030")));
  EXPECT_EQ(d->conn().transactionDepth(), 0);
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("Table214")));
  ctx().company = &d->company;

  // Partners without their unique code index, as a stopped build left them.
  const TableDef& part = *Definition(103);
  ASSERT_TRUE(db().DatabaseTable_Create(QStringLiteral("PART"), FieldList(part, db()), {}));
  ctx().CheckTableStructure = 1;
  d->t.messages.clear();
  EXPECT_FALSE(Table103(db()));
  EXPECT_EQ(d->t.prompts(), QStringList{kChanged + QStringLiteral("PART")});
  ASSERT_TRUE(RepairIndexes(db(), QStringLiteral("TABLE103"), QStringLiteral("PART")));
  d->t.messages.clear();
  EXPECT_TRUE(Table103(db()));
  EXPECT_TRUE(d->t.messages.empty());
  for (const DbIndexDef& want : IndexList(part, QStringLiteral("PART")))
    EXPECT_TRUE(index(d->conn().tableIndexes(QStringLiteral("PART")), want.name))
        << want.name.toStdString();
  EXPECT_TRUE(RepairIndexes(db(), QStringLiteral("TABLE245"), QString()));
  EXPECT_FALSE(RepairIndexes(db(), QStringLiteral("TABLE104"), QString()));  // no such table
}

// Year tables take the business year unless a name is given; the index follows the name,
// except for the two classification tables, whose index names are fixed.
TEST_P(SchemaTest, TableAndIndexNames) {
  ctx().CheckTableExist = 1;
  ASSERT_TRUE(Table009(db()));
  ASSERT_TRUE(Table009(db(), QStringLiteral("SYSL2023")));
  ASSERT_TRUE(Table011(db(), QStringLiteral("SROKUSR")));
  ASSERT_TRUE(Table190(db(), QStringLiteral("DZSNKD2007")));
  ASSERT_TRUE(Table001(db(), QStringLiteral("IGNORED")));
  struct Expect {
    const char* table;
    const char* index;
  };
  for (const Expect& e : {Expect{"SYSL2024", "SYSL20241"}, Expect{"SYSL2023", "SYSL20231"},
                          Expect{"SROKUSR", "SROKUSR1"}, Expect{"DZSNKD2007", "DZSNKD1"}}) {
    ASSERT_TRUE(db().DatabaseTable_Exist(QLatin1String(e.table))) << e.table;
    EXPECT_TRUE(index(d->conn().tableIndexes(QLatin1String(e.table)), QLatin1String(e.index)))
        << e.index;
  }
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("SUSR")));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("IGNORED")));

  // The chart of accounts of a year from the first year of the new chart on.
  ASSERT_TRUE(Table102(db()));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("FKON")));
  ctx().session.settings.FINFKON16 = 2017;
  ASSERT_TRUE(Table102(db()));
  EXPECT_TRUE(
      index(d->conn().tableIndexes(QStringLiteral("FKON2017")), QStringLiteral("FKON20171")));
  d->company.CompanyGod = QStringLiteral("2016");
  EXPECT_EQ(TableName(*Definition(102), QString()), QStringLiteral("FKON"));
}

// The chart-of-accounts suffix of a year follows the first year of the new chart.
TEST(SyUtilFkon, SuffixFromTheFirstYearOfTheNewChart) {
  TestContext t;
  SyLibClsCompany company;
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.company = &company;
  struct Case {
    int setting;
    const char* year;
    const char* suffix;
  };
  for (const Case& c :
       {Case{2024, "2023", ""}, Case{2024, "2024", "2024"}, Case{2024, "2025", "2024"},
        Case{2024, "", "2024"}, Case{2016, "2030", ""}, Case{0, "2030", ""}}) {
    t.ctx.session.settings.FINFKON16 = static_cast<qint16>(c.setting);
    EXPECT_EQ(sy_util::FkonSufiks(QLatin1String(c.year)), QLatin1String(c.suffix))
        << c.setting << " " << c.year;
  }
}

// A table name that cannot be built is an error of the procedure: logged under its own
// name, shown, False, and nothing created.
TEST_P(SchemaTest, NameThatCannotBeBuiltIsLoggedAndFails) {
  ctx().CheckTableExist = 1;
  const QStringList before = d->conn().tables();
  for (const char* year : {"", "24", "20x4"}) {
    d->company.CompanyGod = QLatin1String(year);
    EXPECT_FALSE(Table009(db())) << year;
  }
  d->company.CompanyGod = QStringLiteral("2024");
  EXPECT_FALSE(Table011(db(), QStringLiteral("SROK; DROP TABLE X")));
  EXPECT_EQ(d->conn().tables(), before);
  const QString log = d->t.errorLog();
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table009 in sy_table.")), 3);
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table011 in sy_table.")), 1);
  EXPECT_EQ(d->t.messages.size(), 4u);
}

// A failed creation answers False; the message variants also tell the user.
TEST_P(SchemaTest, FailedCreation) {
  ctx().CheckTableExist = 1;
  struct Case {
    int number;
    const char* table;
    bool message;
  };
  for (const Case& c :
       {Case{131, "DAOT", true}, Case{178, "DIMG", true}, Case{125, "DCIJ", false},
        Case{103, "PART", false}, Case{107, "DZEM", false}, Case{861, "PRZZRNL2024", true},
        Case{701, "COMMZUG", false}, Case{832, "VAGADODV2024", false}, Case{274, "TIPL", false}}) {
    SCOPED_TRACE(c.table);
    // A view of that name is no table, and takes the name from the new table.
    ASSERT_TRUE(d->conn().exec(
        QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS X").arg(QLatin1String(c.table))));
    d->t.messages.clear();
    EXPECT_FALSE(TableByNumber(db(), c.number, QString()));
    EXPECT_EQ(d->t.prompts(), c.message ? QStringList{kCreateFailed} : QStringList{});
    if (c.message) EXPECT_EQ(d->t.messages.front().buttons, 48);
  }
}

// A filler runs in the call that creates its table, never for a table that exists; the
// article groups only when the company records consumption tax.
TEST_P(SchemaTest, FillerRunsOnlyWhenItsTableIsCreated) {
  ctx().CheckTableExist = 1;
  ASSERT_TRUE(Table002(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("SRWD")), 33);
  ASSERT_TRUE(d->conn().exec(QStringLiteral("DELETE FROM SRWD")));
  ASSERT_TRUE(Table002(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("SRWD")), 0);

  ASSERT_TRUE(Table163(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("FANA")), 1);

  ctx().session.settings.DCFG_TRG_PNP = 0;
  ASSERT_TRUE(Table122(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("DGRU")), 0);
  ASSERT_TRUE(db().DatabaseTable_Delete(QStringLiteral("DGRU")));
  ctx().session.settings.DCFG_TRG_PNP = 1;
  ASSERT_TRUE(Table122(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("DGRU")), 8);
  EXPECT_TRUE(d->t.messages.empty());
}

// PDVN and FGOD get the company's values of the moment as their single row, only when
// they are created; a name gives the table of another year.
TEST_P(SchemaTest, YearSettingTablesWriteTheirRowOnce) {
  ctx().CheckTableExist = 0;
  d->company.CompanyOrac = QStringLiteral("1");
  d->company.CompanyGodROd = QStringLiteral("01.07.2024");
  d->company.CompanyGodRDo = QStringLiteral("30.06.2025");
  ASSERT_TRUE(Table214(db(), QString(), true));
  ASSERT_TRUE(Table219(db(), QStringLiteral("FGOD2025"), true));
  ASSERT_TRUE(Table219(db(), QString(), true));
  d->company.CompanyOrac = QStringLiteral("2");
  ASSERT_TRUE(Table214(db(), QString(), true));

  DbResult r;
  ASSERT_TRUE(d->conn().query(QStringLiteral("SELECT PDVN_ORAC FROM PDVN2024"), {}, r));
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("1"));
  for (const char* t : {"FGOD2025", "FGOD2024"}) {
    ASSERT_TRUE(d->conn().query(
        QStringLiteral("SELECT FGOD_GODROD, FGOD_GODRDO FROM %1").arg(QLatin1String(t)), {}, r));
    ASSERT_EQ(r.rows.size(), 1) << t;
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("01.07.2024"));
    EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("30.06.2025"));
  }
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("FGOD")));
}

// Catalogue codes: "TABLE" and three digits, "Table" for 953 to 956, nothing else.
TEST_P(SchemaTest, DispatcherRunsTheProcedureOfItsCode) {
  ctx().CheckTableExist = 1;
  const QStringList empty = d->conn().tables();
  for (const char* code :
       {"TABLE953", "table953", "table001", "Table001", "TABLE245", "", "TABLE0011", "TABLE 01"})
    EXPECT_TRUE(TableByCode(db(), QLatin1String(code), QString())) << code;
  EXPECT_EQ(d->conn().tables(), empty);

  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE001"), QString()));
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("Table953"), QStringLiteral("GDPRIZV")));
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE009"), QStringLiteral("SYSL2019")));
  ctx().CheckTableExist = 0;
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE103"), QStringLiteral("PART")));
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE134"), QStringLiteral("XYZ")));
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE219"), QStringLiteral("FGOD2023")));
  for (const char* t : {"SUSR", "GDPRIZV", "SYSL2019", "ECIJ", "FGOD2023"})
    EXPECT_TRUE(db().DatabaseTable_Exist(QLatin1String(t))) << t;
  for (const char* t : {"PART", "XYZ", "SYSL2024"})
    EXPECT_FALSE(db().DatabaseTable_Exist(QLatin1String(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(Providers, SchemaTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

// A date column is 135 for a database whose provider is exactly "MSSQL", else 7.
TEST(SyTableLists, DateCodeFollowsTheProvider) {
  const TableDef& part = *Definition(103);
  for (const auto& [provider, code] :
       {std::pair{"MSSQL", 135}, {"ACCESS", 7}, {"mssql", 7}, {"", 7}}) {
    SyLibClsDataBase db;
    db.DatabaseProvider = QLatin1String(provider);
    const DbTableStruct fields = FieldList(part, db);
    int dates = 0;
    for (const auto& f : fields)
      if (f.name == QLatin1String("PART_DSTA") || f.name == QLatin1String("PART_OTPAD_DROD")) {
        EXPECT_EQ(f.type, code) << provider;
        ++dates;
      }
    EXPECT_EQ(dates, 2);
  }
}
