#include <QDateTime>

#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"
#include "schematestdb.h"

using namespace sy_table;

namespace {

bool hasIndex(DbConnection& c, const QString& table, const QString& index) {
  for (const DbIndex& ix : c.tableIndexes(table))
    if (ix.name.compare(index, Qt::CaseInsensitive) == 0) return true;
  return false;
}

std::string day(const QVariant& v) {
  return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

}  // namespace

// The table a procedure works on and its index: the year, the year before, a passed name
// for the rules that take one, and the digital registry of each year with an index of its own.
TEST_P(SchemaTest, FinanceTableNames) {
  ctx().CheckTableExist = 1;
  struct Case {
    int number;
    const char* name;
    const char* table;
    const char* index;
  };
  const Case cases[] = {
      {201, "", "FZGP2024", "FZGP20241"},
      {203, "", "FZGP2023", "FZGP20231"},
      {204, "FPGP2020", "FPGP2020", "FPGP20201"},
      {209, "", "KPID2024", "KPID20241"},
      {205, "", "DREG2024", "DREG20241"},
      {205, "DREG2023", "DREG2023", "DREG20231"},
      {751, "", "EDOK", "EDOK1"},
      {751, "EDOKARH", "EDOKARH", "EDOKARH1"},
      {822, "GRPRNLM", "GRPRNLM", "GRPRNLM1"},
      {222, "XYZ", "PNZP", "PNZP1"},
      {761, "OTPADONTO2024", "OTPADTKBO", "OTPADTKBO1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    ASSERT_TRUE(TableByNumber(db(), c.number, QLatin1String(c.name)));
    ASSERT_TRUE(db().DatabaseTable_Exist(QLatin1String(c.table)));
    EXPECT_TRUE(hasIndex(conn(), QLatin1String(c.table), QLatin1String(c.index)));
  }
  for (const char* absent : {"XYZ", "OTPADONTO2024", "EDOKARH1"})
    EXPECT_FALSE(db().DatabaseTable_Exist(QLatin1String(absent))) << absent;
  // The additional book keeps the columns of the main one.
  EXPECT_EQ(conn().tableColumns(QStringLiteral("KPID2024")).at(1).name.toUpper(),
            QStringLiteral("KPII_ISP"));
  EXPECT_TRUE(d->t.errorLog().isEmpty()) << d->t.errorLog().toStdString();
}

// The year before is reckoned even when a name is passed: without a valid business year the
// procedure fails, logged under its own name, and makes nothing.
TEST_P(SchemaTest, PreviousYearNeedsTheBusinessYear) {
  ctx().CheckTableExist = 1;
  const QStringList before = conn().tables();
  for (const char* year : {"", "20x4"}) {
    d->company.CompanyGod = QLatin1String(year);
    EXPECT_FALSE(Table203(db(), QStringLiteral("FZGP2020"))) << year;
    EXPECT_FALSE(TableByCode(db(), QStringLiteral("TABLE204"), QStringLiteral("FPGP2020")));
  }
  EXPECT_EQ(conn().tables(), before);
  const QString log = d->t.errorLog();
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table203 in sy_table.")), 2);
  EXPECT_EQ(log.count(QStringLiteral("The executing procedure was Table204 in sy_table.")), 2);
}

// Which procedures look at the database while the table check is off: the digital registry
// when it is kept in a database of its own, the partner status work tables always.
TEST_P(SchemaTest, FinanceTablesUnderTheTableCheckSwitch) {
  ctx().CheckTableExist = 0;
  EXPECT_TRUE(Table205(db()));
  EXPECT_TRUE(Table201(db()));
  EXPECT_TRUE(Table801(db()));
  for (const char* t : {"DREG2024", "FZGP2024", "ISNOME"})
    EXPECT_FALSE(db().DatabaseTable_Exist(QLatin1String(t))) << t;

  ctx().session.settings.KVDATDREG = 1;
  EXPECT_TRUE(Table205(db()));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("DREG2024")));
  EXPECT_TRUE(TableByCode(db(), QStringLiteral("TABLE901"), QString()));
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("T901")));

  // A registry that cannot be made is told to the user.
  ASSERT_TRUE(conn().exec(QStringLiteral("CREATE VIEW DREG2023 AS SELECT 1 AS X")));
  EXPECT_FALSE(Table205(db(), QStringLiteral("DREG2023")));
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Nije uspjelo kreiranje tabele!")});
}

// Columns of a few tables as they come out of the database, cell by cell as their definitions
// give them: the journal header, the label table without AUTOID, and the sending group in
// which the fiscalisation header differs from the e-report headers.
TEST_P(SchemaTest, FinanceColumnsAsDefined) {
  ctx().CheckTableExist = 1;
  struct Column {
    const char* name;
    int type;  // 0: the date type of the engine
    int size;  // text only
    bool nullable;
  };
  using Columns = std::vector<Column>;
  const int vc = AdoType::VarWChar, in = AdoType::Integer, cy = AdoType::Currency,
            si = AdoType::SmallInt, lb = AdoType::LongVarBinary;
  const struct {
    int number;
    const char* table;
    int from;  // first column compared, 1-based
    Columns columns;
  } tables[] = {
      {201, "FZGP2024", 1,
       Columns{{"AUTOID", in, 0, false},
               {"FZGP_ISP", vc, 3, false},
               {"FZGP_RBR", in, 0, false},
               {"FZGP_DAT", 0, 0, false},
               {"FZGP_TXT", vc, 40, true},
               {"FZGP_DUG", cy, 0, true},
               {"FZGP_POT", cy, 0, true},
               {"FZGP_SAL", cy, 0, true},
               {"FZGP_DDUG", cy, 0, true},
               {"FZGP_DPOT", cy, 0, true},
               {"FZGP_DSAL", cy, 0, true},
               {"FZGP_KANAL", vc, 20, true},
               {"FZGP_DREG", si, 0, true},
               {"FZGP_STA", si, 0, true},
               {"FZGP_USR", vc, 20, true},
               {"FZGP_TIMESTAMP", vc, 20, true}}},
      {404, "TOSE", 1,
       Columns{{"TOSE_SIF", vc, 20, false},
               {"TOSE_NAZ", vc, 60, true},
               {"TOSE_BCX", lb, 0, true},
               {"TOSE_AKT", si, 0, true},
               {"TOSE_USR", vc, 20, true}}},
      {752, "EFISZRAC2024", 7,
       Columns{{"EFISZRAC_FISKALIZACIJA_DATUMSLANJA", vc, 30, true},
               {"EFISZRAC_FISKALIZACIJA_PRIHVACENO", vc, 20, true},
               {"EFISZRAC_FISKALIZACIJA_ID", vc, 40, true},
               {"EFISZRAC_FISKALIZACIJA_GRESKA", vc, 125, true}}},
      {754, "EIZVZNAP2024", 7,
       Columns{{"EIZVZNAP_EIZVJESTAVANJE_DATUMSLANJA", vc, 30, true},
               {"EIZVZNAP_EIZVJESTAVANJE_ID", vc, 40, true},
               {"EIZVZNAP_EIZVJESTAVANJE_PRIHVACENO", vc, 20, true},
               {"EIZVZNAP_EIZVJESTAVANJE_GRESKA", vc, 255, true}}},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.table);
    ASSERT_TRUE(TableByNumber(db(), t.number, QString()));
    const QVector<DbColumn> cols = conn().tableColumns(QLatin1String(t.table));
    ASSERT_GE(cols.size(), t.from - 1 + qsizetype(t.columns.size()));
    for (size_t i = 0; i < t.columns.size(); ++i) {
      const Column& want = t.columns[i];
      const DbColumn& got = cols[t.from - 1 + int(i)];
      EXPECT_EQ(got.name.toUpper().toStdString(), want.name);
      EXPECT_EQ(got.adoType, want.type ? want.type : db().DateType()) << want.name;
      if (want.type == vc) {
        EXPECT_EQ(got.definedSize, want.size) << want.name;
      }
      EXPECT_EQ(got.nullable, want.nullable) << want.name;
    }
  }
}

// A new VAT return table gets the periods of the company's VAT period: quarters, the months
// of the calendar year or of a business year from July, in the year of the table's name,
// and the whole year "KO"; an unknown VAT period gives none.
TEST_P(SchemaTest, VatReturnTableGetsThePeriodsOfItsYear) {
  ctx().CheckTableExist = 1;
  struct Period {
    const char* code;
    const char* from;
    const char* to;
  };
  const struct {
    const char* pdv;
    const char* start;
    const char* end;
    const char* name;
    int rows;
    std::vector<Period> sample;
  } cases[] = {
      {"2",
       "01.01.2024",
       "31.12.2024",
       "",
       5,
       {{"01", "01.01.2024", "31.03.2024"},
        {"04", "01.10.2024", "31.12.2024"},
        {"KO", "01.01.2024", "31.12.2024"}}},
      {"1",
       "01.01.2024",
       "31.12.2024",
       "",
       13,
       {{"02", "01.02.2024", "29.02.2024"},
        {"12", "01.12.2024", "31.12.2024"},
        {"KO", "01.01.2024", "31.12.2024"}}},
      {"1",
       "01.07.2024",
       "30.06.2025",
       "",
       13,
       {{"01", "01.07.2024", "31.07.2024"},
        {"06", "01.12.2024", "31.12.2024"},
        {"07", "01.01.2025", "31.01.2025"},
        {"12", "01.06.2025", "30.06.2025"},
        {"KO", "01.07.2024", "30.06.2025"}}},
      {"",
       "",
       "",
       "PDVO2023",
       13,
       {{"02", "01.02.2023", "28.02.2023"}, {"KO", "01.01.2023", "31.12.2023"}}},
      {"3", "01.01.2024", "31.12.2024", "", 0, {}},
  };
  for (const auto& c : cases) {
    const QString table = *c.name ? QLatin1String(c.name) : QStringLiteral("PDVO2024");
    SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                     .arg(QLatin1String(c.pdv), QLatin1String(c.start), table)
                     .toStdString());
    d->company.CompanyPdv = QLatin1String(c.pdv);
    d->company.CompanyGodROd = QLatin1String(c.start);
    d->company.CompanyGodRDo = QLatin1String(c.end);
    ASSERT_TRUE(Table211(db(), QLatin1String(c.name)));
    EXPECT_EQ(d->rowCount(table), c.rows);
    for (const Period& p : c.sample) {
      const QVariantMap r = d->row(QStringLiteral("SELECT * FROM %1 WHERE PDVO_RBR = ?").arg(table),
                                   {QLatin1String(p.code)});
      EXPECT_EQ(day(r.value(QStringLiteral("PDVO_OD"))), p.from) << p.code;
      EXPECT_EQ(day(r.value(QStringLiteral("PDVO_DO"))), p.to) << p.code;
      EXPECT_EQ(r.value(QStringLiteral("PDVO_OBR")).toInt(), 0);
      EXPECT_EQ(r.value(QStringLiteral("PDVO_P_4")).toDouble(), 0.0);
      EXPECT_EQ(r.value(QStringLiteral("PDVO_I_76")).toString(), QString());
    }
    ASSERT_TRUE(db().DatabaseTable_Delete(table));
  }

  // Run again, the periods are written anew, once each, and a row the user added stays.
  d->company.CompanyPdv = QStringLiteral("1");
  ASSERT_TRUE(Table211(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PDVO2024 SET PDVO_OBR = 1 WHERE PDVO_RBR = '01'")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO PDVO2024 (PDVO_RBR, PDVO_OD, PDVO_DO, PDVO_OBR, "
                     "PDVO_I_76) VALUES ('XX', ?, ?, 0, '')"),
      {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 31), QTime(0, 0))}));
  ASSERT_TRUE(sy_table_init::InitPDVO(db(), QStringLiteral("PDVO2024")));
  EXPECT_EQ(d->rowCount(QStringLiteral("PDVO2024")), 14);
  EXPECT_EQ(d->column(QStringLiteral("SELECT PDVO_RBR FROM PDVO2024 WHERE PDVO_OBR = 1")),
            QStringList());
  EXPECT_EQ(
      d->scalar(QStringLiteral("SELECT COUNT(*) FROM PDVO2024 WHERE PDVO_RBR = 'XX'")).toInt(), 1);
  ASSERT_TRUE(db().DatabaseTable_Delete(QStringLiteral("PDVO2024")));

  // A table that exists is never filled again, even an empty one.
  d->company.CompanyPdv = QStringLiteral("2");
  ASSERT_TRUE(Table211(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM PDVO2024")));
  ASSERT_TRUE(Table211(db()));
  EXPECT_EQ(d->rowCount(QStringLiteral("PDVO2024")), 0);
  EXPECT_TRUE(d->t.messages.empty());

  // A name without a year has no periods: the failure is logged and shown, and no table is
  // made.
  EXPECT_FALSE(Table211(db(), QStringLiteral("PDVOX")));
  EXPECT_FALSE(db().DatabaseTable_Exist(QStringLiteral("PDVOX")));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("Table211")));
  EXPECT_EQ(d->t.messages.size(), 1u);
}

// Every code of the catalogue in the ranges of these tables has its definition, under the
// catalogue's table name and with the catalogue's kind of name; the partner status work
// tables, which the catalogue does not list, are known to the dispatcher all the same.
TEST(FinanceCatalogue, EveryCodeHasItsDefinition) {
  using sy_table_init::CatalogueKind;
  int found = 0;
  for (const auto& e : sy_table_init::CatalogueEntries()) {
    const int n = QString::fromLatin1(e.code).mid(5).toInt();
    if (!((n >= 201 && n <= 230) || (n >= 400 && n < 500) || (n >= 740 && n <= 783) ||
          (n >= 801 && n <= 825) || n == 841 || (n >= 881 && n <= 894)))
      continue;
    SCOPED_TRACE(e.code);
    const TableDef* def = Definition(n);
    ASSERT_NE(def, nullptr);
    EXPECT_STREQ(def->code, e.name);
    const bool year = e.kind == CatalogueKind::Year || e.kind == CatalogueKind::YearNoWalk;
    EXPECT_EQ(def->rule == NameRule::Year, year);
    EXPECT_EQ(def->rule == NameRule::PreviousYear, e.kind == CatalogueKind::PreviousYear);
    ++found;
  }
  EXPECT_EQ(found, 96);
  for (int n = 901; n <= 904; ++n) EXPECT_NE(Definition(n), nullptr) << n;
}
